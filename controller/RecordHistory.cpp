// Undo and redo of saved record and line-name changes, and the names of the changes in the user's words.
#include "controller/RecordHistory.h"

#include "budget/Pictures.h"
#include "labels/LineNames.h"

#include <QStringList>

#include <array>
#include <utility>

namespace tfx {

namespace {

// The kind settles two things: how fieldName words the field and how shownValue formats it. A Need
// has a name but no value to show.
enum class FieldKind { Income, Amount, Need, Balance, Rate };

struct NamedField
{
    const FieldDef *field;
    int label; // 1..40; 0 for the income
    FieldKind kind;
};

// The fields a user edits on the sheet, in the order a change of several names them.
std::vector<NamedField> buildNamedFields()
{
    // The list holds 81 entries: the income, an amount and a need for each of 30 expense lines,
    // and a balance and a rate for each of ten debts.
    std::vector<NamedField> fields;
    fields.push_back({findField("INCOME"), 0, FieldKind::Income});
    for (const Column column : {Column::Left, Column::Right}) {
        for (int line = 1; line <= 15; ++line) {
            const int label = column == Column::Left ? line : 15 + line;
            fields.push_back(
                {findField(BudgetRecord::expenseFieldName(column, line)), label, FieldKind::Amount});
            fields.push_back({findField(BudgetRecord::needFieldName(column, line)), label, FieldKind::Need});
        }
    }
    for (int debt = 1; debt <= 10; ++debt) {
        const std::string dt = "DT" + std::to_string(debt);
        const std::string dr = "DR" + std::to_string(debt);
        fields.push_back({findField(dt), 30 + debt, FieldKind::Balance});
        fields.push_back({findField(dr), 30 + debt, FieldKind::Rate});
    }
    return fields;
}

const std::vector<NamedField> &namedFields()
{
    // Built at the first call and left unchanged from then on, so the pointers describeChange
    // keeps into it stay valid.
    static const std::vector<NamedField> fields = buildNamedFields();
    return fields;
}

// Compares the field's stored bytes, not its value, so two encodings of one amount would count as
// a change.
bool differs(const BudgetRecord &a, const BudgetRecord &b, const FieldDef &field)
{
    const auto from = std::size_t(field.offset);
    const auto to = from + std::size_t(field.width);
    return !std::equal(a.bytes().begin() + from, a.bytes().begin() + to, b.bytes().begin() + from);
}

// The line's label as the sheet shows it; a label left blank is named by its place.
QString lineName(const Labels &labels, int label)
{
    QString text = labels.text[std::size_t(label)].trimmed();
    if (!text.isEmpty())
        return text;
    // A blank label 17 reads "Expense 17" and a blank label 33 reads "Debt 3". Label 0 doesn't get
    // here, because fieldName answers for the income itself.
    return label <= 30 ? RecordHistory::tr("Expense %1").arg(label)
                       : RecordHistory::tr("Debt %1").arg(label - 30);
}

QString fieldName(const NamedField &named, const Labels &labels)
{
    switch (named.kind) {
    case FieldKind::Income:
        return RecordHistory::tr("Income");
    case FieldKind::Amount:
        return lineName(labels, named.label);
    case FieldKind::Need:
        return RecordHistory::tr("%1 need").arg(lineName(labels, named.label));
    case FieldKind::Balance:
        return RecordHistory::tr("%1 balance").arg(lineName(labels, named.label));
    case FieldKind::Rate:
        return RecordHistory::tr("%1 rate").arg(lineName(labels, named.label));
    }
    return QString();
}

// The value as the field's entry shows it, in the sheet's number format.
QString shownValue(const NamedField &named, const BudgetRecord &record, const NumberFormat &format)
{
    switch (named.kind) {
    case FieldKind::Income:
        return formatWhole(Picture::Money15, record.income(), format).trimmed();
    case FieldKind::Amount:
    case FieldKind::Balance:
        return formatMoney(Picture::Money15, record.decimal(*named.field), format).trimmed();
    case FieldKind::Rate:
        return formatRate(record.decimal(*named.field), format).trimmed();
    case FieldKind::Need:
        break;
    }
    return QString();
}

constexpr int kNamesOfSeveral = 3;

} // namespace

// Compares the two records field by field over namedFields. One changed field is told with its old
// and new value, several by count and first names.
QString describeChange(const BudgetRecord &before, const BudgetRecord &after, const Labels &labels)
{
    std::vector<const NamedField *> changed;
    for (const NamedField &named : namedFields())
        if (differs(before, after, *named.field))
            changed.push_back(&named);
    // The records may still differ in bytes that belong to no named field, or not at all; both get
    // the general word.
    if (changed.empty())
        return RecordHistory::tr("change");
    if (changed.size() == 1) {
        const NamedField &named = *changed.front();
        // shownValue returns an empty string for a need, so the arrow would stand between two
        // blanks.
        if (named.kind == FieldKind::Need)
            return fieldName(named, labels);
        // The labels hold the number format the sheet shows ("fcurr").
        const NumberFormat format = NumberFormat::fromSetting(labels.currency);
        return fieldName(named, labels) + QStringLiteral(": ") + shownValue(named, before, format)
            + QStringLiteral(" → ") + shownValue(named, after, format);
    }
    QStringList names;
    for (std::size_t i = 0; i < changed.size() && i < kNamesOfSeveral; ++i)
        names << fieldName(*changed[i], labels);
    if (changed.size() > kNamesOfSeveral)
        names << QStringLiteral("…");
    // Five changed fields give "5 changes (A, B, C, …)". The names go in last, so a label
    // containing "%1" is not taken for a placeholder.
    return RecordHistory::tr("%1 changes (%2)").arg(changed.size()).arg(names.join(QStringLiteral(", ")));
}

namespace {

// A run's header: its offset and length, two bytes each, low byte first (a record is under 64 KiB).
constexpr std::size_t kRunHeader = 4;
// Unchanged bytes up to this many between two changed ones stay inside one run: cheaper than a header.
constexpr std::size_t kJoinedGap = kRunHeader;

// Splits 300 (0x012C) into 0x2C, 0x01. A value above 0xFFFF would lose its upper bits, which the
// static_assert in stepBetween rules out for offsets and lengths.
void putShort(std::vector<std::uint8_t> &out, std::size_t value)
{
    out.push_back(std::uint8_t(value & 0xFF));
    out.push_back(std::uint8_t(value >> 8));
}

std::size_t getShort(const std::uint8_t *p)
{
    return std::size_t(p[0]) | (std::size_t(p[1]) << 8);
}

} // namespace

// Stores the XOR of the two records where they differ, so one step turns a into b and b into a.
// Equal records give an empty step.
std::vector<std::uint8_t> RecordHistory::stepBetween(const BudgetRecord &a, const BudgetRecord &b)
{
    static_assert(kRecordSize <= 0xFFFF, "a run's offset and length are two bytes");
    const auto &x = a.bytes();
    const auto &y = b.bytes();
    // The runs as [begin, end) of changed bytes, first found, then written out at their exact size.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < kRecordSize; ++i) {
        if (x[i] == y[i])
            continue;
        // A run's end is exclusive, so the difference is the number of unchanged bytes between.
        // With changes at 10 and 15 the run [10, 11) grows to [10, 16); a change at 16 instead
        // would start a run of its own. Unchanged bytes taken in become XOR 0 and alter nothing.
        if (!runs.empty() && i - runs.back().second <= kJoinedGap)
            runs.back().second = i + 1;
        else
            runs.emplace_back(i, i + 1);
    }
    std::size_t size = 0;
    for (const auto &[begin, end] : runs)
        size += kRunHeader + (end - begin);
    std::vector<std::uint8_t> step;
    step.reserve(size);
    for (const auto &[begin, end] : runs) {
        putShort(step, begin);
        putShort(step, end - begin);
        for (std::size_t i = begin; i < end; ++i)
            step.push_back(std::uint8_t(x[i] ^ y[i]));
    }
    return step;
}

// Works on a copy, and gives a meaningful record only when `record` is one of the two states the
// step was made from.
BudgetRecord RecordHistory::applied(const Step &step, const BudgetRecord &record)
{
    std::array<std::uint8_t, kRecordSize> bytes = record.bytes();
    const std::vector<std::uint8_t> &runs = step.runs;
    for (std::size_t at = 0; at + kRunHeader <= runs.size();) {
        const std::size_t offset = getShort(&runs[at]);
        const std::size_t length = getShort(&runs[at + 2]);
        at += kRunHeader;
        for (std::size_t i = 0; i < length; ++i)
            bytes[offset + i] ^= runs[at + i];
        at += length;
    }
    BudgetRecord result;
    // fromRawData does not copy, so `bytes` has to outlive the setImage call.
    result.setImage(QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.data()), kRecordSize));
    return result;
}

void RecordHistory::reset(const BudgetRecord &saved, const QByteArray &names)
{
    m_saved = saved;
    m_savedNames = names;
    m_undo.clear();
    m_redo.clear();
}

bool RecordHistory::recordSaved(const BudgetRecord &saved)
{
    if (saved == m_saved)
        return false;
    // Made before m_saved moves on, since the step needs both states.
    m_undo.push_back({stepBetween(m_saved, saved), false, {}});
    // The oldest step can go without harm: the others are applied from m_saved backwards and never
    // need it.
    if (m_undo.size() > kMaxSteps)
        m_undo.pop_front();
    // The redo steps start from the state just left; applied to the new one they would flip the
    // wrong bytes.
    m_redo.clear();
    m_saved = saved;
    return true;
}

// A record read back unchanged keeps its history. A different one makes the stored steps useless,
// so both stacks are emptied.
void RecordHistory::reread(const BudgetRecord &read)
{
    if (read != m_saved)
        reset(read, m_savedNames); // the names were not what changed
}

bool RecordHistory::namesSaved(const QByteArray &names)
{
    if (names == m_savedNames)
        return false;
    // A names step holds the whole former names instead of runs.
    m_undo.push_back({{}, true, m_savedNames});
    if (m_undo.size() > kMaxSteps)
        m_undo.pop_front();
    m_redo.clear();
    m_savedNames = names;
    return true;
}

// Moves the newest step from one stack to the other and returns the state it leads to, or nothing
// when the stack is empty. As m_saved already holds that state, passing the same record to
// recordSaved afterwards adds no step and keeps the redo stack.
std::optional<BudgetRecord> RecordHistory::take(Steps &from, Steps &to)
{
    if (from.empty())
        return std::nullopt;
    // The swap leaves in the step the names to return to, so it serves the opposite direction
    // next. A record step needs no such change, being its own inverse. After a names step the
    // record returned is the unchanged m_saved.
    if (from.back().names)
        std::swap(m_savedNames, from.back().otherNames);
    else
        m_saved = applied(from.back(), m_saved);
    to.push_back(std::move(from.back()));
    from.pop_back();
    return m_saved;
}

std::optional<BudgetRecord> RecordHistory::undo()
{
    return take(m_undo, m_redo);
}

std::optional<BudgetRecord> RecordHistory::redo()
{
    return take(m_redo, m_undo);
}

// Expects a non-empty stack, which undoText and redoText check first. Undo and redo both describe
// the change in its original direction: an amount raised from 500 to 600 reads 500 → 600 in either
// text.
QString RecordHistory::nextChange(const Steps &steps, bool forward, const Labels &labels) const
{
    if (steps.back().names) {
        const QByteArray &other = steps.back().otherNames;
        return forward ? describeNamesChange(m_savedNames, other) : describeNamesChange(other, m_savedNames);
    }
    const BudgetRecord other = applied(steps.back(), m_saved);
    return forward ? describeChange(m_saved, other, labels) : describeChange(other, m_saved, labels);
}

QString RecordHistory::undoText(const Labels &labels) const
{
    if (m_undo.empty())
        return tr("Undo");
    return tr("Undo %1").arg(nextChange(m_undo, false, labels));
}

QString RecordHistory::redoText(const Labels &labels) const
{
    if (m_redo.empty())
        return tr("Redo");
    return tr("Redo %1").arg(nextChange(m_redo, true, labels));
}

// Counts capacity rather than size, as that is what is allocated. The containers' own overhead and
// the bytes of m_savedNames are left out.
std::size_t RecordHistory::bytesHeld() const
{
    std::size_t bytes = sizeof(RecordHistory);
    for (const Steps *steps : {&m_undo, &m_redo})
        for (const Step &step : *steps)
            bytes += sizeof(Step) + step.runs.capacity() + std::size_t(step.otherNames.capacity());
    return bytes;
}

} // namespace tfx
