// The budget record's layout table, its packed-decimal encoding and typed access by name and line.
#include "budget/BudgetRecord.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <cstring>

namespace tfx {

namespace {

// The stored layout, in record order; groups occupy no bytes of their own.
constexpr FieldDef kFields[] = {
    {"TITLE", FieldType::Decimal, 0, 4},
    {"INCOME", FieldType::Long, 4, 4},
    {"DT1", FieldType::Decimal, 8, 8},
    {"DT2", FieldType::Decimal, 16, 8},
    {"DT3", FieldType::Decimal, 24, 8},
    {"DT4", FieldType::Decimal, 32, 8},
    {"DT5", FieldType::Decimal, 40, 8},
    {"DT6", FieldType::Decimal, 48, 8},
    {"DT7", FieldType::Decimal, 56, 8},
    {"DT8", FieldType::Decimal, 64, 8},
    {"DT9", FieldType::Decimal, 72, 8},
    {"DT10", FieldType::Decimal, 80, 8},
    {"DR1", FieldType::Decimal, 88, 4},
    {"DR2", FieldType::Decimal, 92, 4},
    {"DR3", FieldType::Decimal, 96, 4},
    {"DR4", FieldType::Decimal, 100, 4},
    {"DR5", FieldType::Decimal, 104, 4},
    {"DR6", FieldType::Decimal, 108, 4},
    {"DR7", FieldType::Decimal, 112, 4},
    {"DR8", FieldType::Decimal, 116, 4},
    {"DR9", FieldType::Decimal, 120, 4},
    {"DR10", FieldType::Decimal, 124, 4},
    {"C1", FieldType::Byte, 128, 1},
    {"C2", FieldType::Byte, 129, 1},
    {"C3", FieldType::Byte, 130, 1},
    {"C4", FieldType::Byte, 131, 1},
    {"C5", FieldType::Byte, 132, 1},
    {"C6", FieldType::Byte, 133, 1},
    {"C7", FieldType::Byte, 134, 1},
    {"C8", FieldType::Byte, 135, 1},
    {"C9", FieldType::Byte, 136, 1},
    {"C10", FieldType::Byte, 137, 1},
    {"C11", FieldType::Byte, 138, 1},
    {"C12", FieldType::Byte, 139, 1},
    {"C13", FieldType::Byte, 140, 1},
    {"C14", FieldType::Byte, 141, 1},
    {"C15", FieldType::Byte, 142, 1},
    {"C21", FieldType::Byte, 143, 1},
    {"C22", FieldType::Byte, 144, 1},
    {"C23", FieldType::Byte, 145, 1},
    {"C24", FieldType::Byte, 146, 1},
    {"C25", FieldType::Byte, 147, 1},
    {"C26", FieldType::Byte, 148, 1},
    {"C27", FieldType::Byte, 149, 1},
    {"C28", FieldType::Byte, 150, 1},
    {"C29", FieldType::Byte, 151, 1},
    {"C210", FieldType::Byte, 152, 1},
    {"C211", FieldType::Byte, 153, 1},
    {"C212", FieldType::Byte, 154, 1},
    {"C213", FieldType::Byte, 155, 1},
    {"C214", FieldType::Byte, 156, 1},
    {"C215", FieldType::Byte, 157, 1},
    {"E1", FieldType::Decimal, 158, 7},
    {"E21", FieldType::Decimal, 165, 7},
    {"E22", FieldType::Decimal, 172, 7},
    {"E23", FieldType::Decimal, 179, 7},
    {"E24", FieldType::Decimal, 186, 7},
    {"E25", FieldType::Decimal, 193, 7},
    {"E26", FieldType::Decimal, 200, 7},
    {"E27", FieldType::Decimal, 207, 7},
    {"E28", FieldType::Decimal, 214, 7},
    {"E29", FieldType::Decimal, 221, 7},
    {"E210", FieldType::Decimal, 228, 7},
    {"E211", FieldType::Decimal, 235, 7},
    {"E212", FieldType::Decimal, 242, 7},
    {"E213", FieldType::Decimal, 249, 7},
    {"E214", FieldType::Decimal, 256, 7},
    {"E215", FieldType::Decimal, 263, 7},
    {"E2", FieldType::Decimal, 270, 7},
    {"E3", FieldType::Decimal, 277, 7},
    {"E4", FieldType::Decimal, 284, 7},
    {"E5", FieldType::Decimal, 291, 7},
    {"E6", FieldType::Decimal, 298, 7},
    {"E7", FieldType::Decimal, 305, 7},
    {"E8", FieldType::Decimal, 312, 7},
    {"E9", FieldType::Decimal, 319, 7},
    {"E10", FieldType::Decimal, 326, 7},
    {"E11", FieldType::Decimal, 333, 7},
    {"E12", FieldType::Decimal, 340, 7},
    {"E13", FieldType::Decimal, 347, 7},
    {"E14", FieldType::Decimal, 354, 7},
    {"E15", FieldType::Decimal, 361, 7},
    {"BUYDATE", FieldType::Decimal, 368, 4},
    {"BUYPRICE", FieldType::Decimal, 372, 4},
    {"GIVENTO", FieldType::Decimal, 376, 4},
    {"DATEGIVEN", FieldType::Decimal, 380, 4},
    {"CATEGORY", FieldType::Decimal, 384, 4},
    {"AUTHOR", FieldType::Decimal, 388, 4},
    {"REVIEW", FieldType::Decimal, 392, 4},
    {"LOCATION", FieldType::Decimal, 396, 4},
    {"LENGTH", FieldType::Decimal, 400, 4},
    {"EDITION", FieldType::Decimal, 404, 4},
    {"VALUE", FieldType::Decimal, 408, 4},
    {"ISBN", FieldType::Decimal, 412, 4},
    {"COPYDATE", FieldType::Decimal, 416, 4},
    {"PRINTDATE", FieldType::Decimal, 420, 4},
    {"CUSTOM1", FieldType::Decimal, 424, 4},
    {"PUBLISHER", FieldType::Decimal, 428, 4},
    {"CUSTOM2", FieldType::Decimal, 432, 4},
    {"CONDITION", FieldType::Decimal, 436, 4},
    {"RATING", FieldType::Decimal, 440, 4},
    {"LENTTO", FieldType::String, 444, 80},
    {"DATELENT", FieldType::String, 524, 30},
    {"GRAPHICFILE", FieldType::String, 554, 120},
    {"DELETED", FieldType::Byte, 674, 1},
    {"CREATED", FieldType::Group, 675, 8},
    {"CREATEDDATE", FieldType::Long, 675, 4},
    {"CREATEDTIME", FieldType::Long, 679, 4},
    {"CHANGED", FieldType::Group, 683, 8},
    {"CHANGEDDATE", FieldType::Long, 683, 4},
    {"CHANGEDTIME", FieldType::Long, 687, 4},
    {"AUTHORKEY", FieldType::String, 691, 80},
    {"STAR2KEY", FieldType::String, 771, 80},
    {"STAR3KEY", FieldType::String, 851, 80},
    {"TITLEKEY", FieldType::String, 931, 50},
    {"LISTBYSTARS", FieldType::Byte, 981, 1},
    {"CONTENTS", FieldType::String, 982, 5000},
    {"CAST", FieldType::String, 5982, 8000},
};

static_assert(std::size(kFields) == 118);
static_assert(kFields[std::size(kFields) - 1].offset + kFields[std::size(kFields) - 1].width == kRecordSize);

constexpr std::string_view kLeftExpense[15]
    = {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "E10", "E11", "E12", "E13", "E14", "E15"};
constexpr std::string_view kRightExpense[15] = {"E21", "E22", "E23", "E24", "E25", "E26", "E27", "E28", "E29",
    "E210", "E211", "E212", "E213", "E214", "E215"};
constexpr std::string_view kLeftNeed[15]
    = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11", "C12", "C13", "C14", "C15"};
constexpr std::string_view kRightNeed[15] = {"C21", "C22", "C23", "C24", "C25", "C26", "C27", "C28", "C29",
    "C210", "C211", "C212", "C213", "C214", "C215"};
constexpr std::string_view kBalance[10]
    = {"DT1", "DT2", "DT3", "DT4", "DT5", "DT6", "DT7", "DT8", "DT9", "DT10"};
constexpr std::string_view kRate[10]
    = {"DR1", "DR2", "DR3", "DR4", "DR5", "DR6", "DR7", "DR8", "DR9", "DR10"};

// Field indices sorted by name, for lookups by name without a linear search.
struct NameIndex
{
    std::array<int, std::size(kFields)> order {};
    NameIndex()
    {
        for (int i = 0; i < int(order.size()); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [](int a, int b) { return kFields[a].name < kFields[b].name; });
    }
};

const NameIndex &nameIndex()
{
    static const NameIndex index;
    return index;
}

// The fields of every expense line and debt, looked up once from the table.
struct LineFields
{
    const FieldDef *expense[2][15] {};
    const FieldDef *need[2][15] {};
    const FieldDef *balance[10] {};
    const FieldDef *rate[10] {};
    LineFields()
    {
        for (int n = 0; n < 15; ++n) {
            expense[0][n] = findField(kLeftExpense[n]);
            expense[1][n] = findField(kRightExpense[n]);
            need[0][n] = findField(kLeftNeed[n]);
            need[1][n] = findField(kRightNeed[n]);
        }
        for (int i = 0; i < 10; ++i) {
            balance[i] = findField(kBalance[i]);
            rate[i] = findField(kRate[i]);
        }
    }
};

const LineFields &lineFields()
{
    static const LineFields fields;
    return fields;
}

int columnIndex(Column column)
{
    return column == Column::Left ? 0 : 1;
}
bool validLine(int line)
{
    return line >= 1 && line <= 15;
}
bool validDebt(int debt)
{
    return debt >= 1 && debt <= 10;
}

const FieldDef *typedField(std::string_view name, FieldType type)
{
    const FieldDef *field = findField(name);
    return field && field->type == type ? field : nullptr;
}

} // namespace

std::span<const FieldDef> recordFields()
{
    return kFields;
}

const FieldDef *findField(std::string_view name)
{
    const auto &order = nameIndex().order;
    const auto it = std::lower_bound(
        order.begin(), order.end(), name, [](int i, std::string_view n) { return kFields[i].name < n; });
    if (it == order.end() || kFields[*it].name != name)
        return nullptr;
    return &kFields[*it];
}

// Packed decimals. A damaged digit nibble (0xA..0xF, never written by this program) makes the whole
// field read as 0: a field that cannot be trusted contributes nothing rather than an invented amount.
// The sign nibble cannot be damaged: any non-zero sign means negative.
namespace {
namespace packed {

bool isValid(const std::uint8_t *p, int width)
{
    for (int i = 0; i < 2 * width - 1; ++i) {
        const int nibble = (i % 2 == 0) ? (p[(i + 1) / 2] & 0x0F) : (p[(i + 1) / 2] >> 4);
        if (nibble > 9)
            return false;
    }
    return true;
}

std::int64_t decode(const std::uint8_t *p, int width)
{
    if (!isValid(p, width))
        return 0;
    std::int64_t value = p[0] & 0x0F;
    for (int i = 1; i < width; ++i)
        value = value * 100 + (p[i] >> 4) * 10 + (p[i] & 0x0F);
    return (p[0] >> 4) != 0 ? -value : value;
}

bool encode(std::uint8_t *p, int width, std::int64_t cents)
{
    if (!Money::fromCents(cents).fitsDigits(2 * width - 1))
        return false;
    std::uint64_t magnitude = cents < 0 ? std::uint64_t(0) - std::uint64_t(cents) : std::uint64_t(cents);
    for (int i = width - 1; i >= 1; --i) {
        const int low = int(magnitude % 10);
        magnitude /= 10;
        const int high = int(magnitude % 10);
        magnitude /= 10;
        p[i] = std::uint8_t((high << 4) | low);
    }
    p[0] = std::uint8_t(((cents < 0 ? 0xF : 0x0) << 4) | int(magnitude % 10));
    return true;
}

} // namespace packed

std::int32_t readLong(const std::uint8_t *p)
{
    const std::uint32_t u = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
        | (std::uint32_t(p[3]) << 24);
    return std::int32_t(u); // two's complement, defined since C++20
}

void writeLong(std::uint8_t *p, std::int32_t value)
{
    const std::uint32_t u = std::uint32_t(value);
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(u >> (8 * i));
}

} // namespace

BudgetRecord::BudgetRecord()
{
    clear();
}

void BudgetRecord::clear()
{
    for (const FieldDef &field : kFields) {
        if (field.type == FieldType::Group)
            continue;
        const std::uint8_t fill = field.type == FieldType::String ? ' ' : 0;
        std::memset(m_bytes.data() + field.offset, fill, std::size_t(field.width));
    }
}

void BudgetRecord::stampAsNew(const QDateTime &now)
{
    static const QDate dayZero(1800, 12, 28);
    const QDateTime local = now.toLocalTime();
    setLong("CREATEDDATE", std::int32_t(dayZero.daysTo(local.date())));
    setLong("CREATEDTIME", std::int32_t(local.time().msecsSinceStartOfDay() / 10 + 1));
    const FieldDef *created = findField("CREATED");
    const FieldDef *changed = findField("CHANGED");
    std::memcpy(
        m_bytes.data() + changed->offset, m_bytes.data() + created->offset, std::size_t(created->width));
}

QByteArray BudgetRecord::image() const
{
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data()), kRecordSize);
}

bool BudgetRecord::setImage(const QByteArray &image)
{
    if (image.size() != kRecordSize)
        return false;
    std::memcpy(m_bytes.data(), image.constData(), kRecordSize);
    return true;
}

Money BudgetRecord::decimal(std::string_view name) const
{
    const FieldDef *field = typedField(name, FieldType::Decimal);
    if (!field)
        return {};
    return Money::fromCents(packed::decode(m_bytes.data() + field->offset, field->width));
}

bool BudgetRecord::setDecimal(std::string_view name, Money value)
{
    const FieldDef *field = typedField(name, FieldType::Decimal);
    return field && packed::encode(m_bytes.data() + field->offset, field->width, value.cents());
}

bool BudgetRecord::isValidDecimal(std::string_view name) const
{
    const FieldDef *field = typedField(name, FieldType::Decimal);
    return field && packed::isValid(m_bytes.data() + field->offset, field->width);
}

std::int32_t BudgetRecord::longValue(std::string_view name) const
{
    const FieldDef *field = typedField(name, FieldType::Long);
    return field ? readLong(m_bytes.data() + field->offset) : 0;
}

void BudgetRecord::setLong(std::string_view name, std::int32_t value)
{
    if (const FieldDef *field = typedField(name, FieldType::Long))
        writeLong(m_bytes.data() + field->offset, value);
}

std::uint8_t BudgetRecord::byteValue(std::string_view name) const
{
    const FieldDef *field = typedField(name, FieldType::Byte);
    return field ? m_bytes[std::size_t(field->offset)] : 0;
}

void BudgetRecord::setByte(std::string_view name, std::uint8_t value)
{
    if (const FieldDef *field = typedField(name, FieldType::Byte))
        m_bytes[std::size_t(field->offset)] = value;
}

QByteArray BudgetRecord::string(std::string_view name) const
{
    const FieldDef *field = typedField(name, FieldType::String);
    if (!field)
        return {};
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data() + field->offset), field->width);
}

void BudgetRecord::setString(std::string_view name, const QByteArray &value)
{
    const FieldDef *field = typedField(name, FieldType::String);
    if (!field)
        return;
    const int n = std::min<int>(int(value.size()), field->width);
    std::memcpy(m_bytes.data() + field->offset, value.constData(), std::size_t(n));
    std::memset(m_bytes.data() + field->offset + n, ' ', std::size_t(field->width - n));
}

std::string_view BudgetRecord::expenseFieldName(Column column, int line)
{
    if (!validLine(line))
        return {};
    return column == Column::Left ? kLeftExpense[line - 1] : kRightExpense[line - 1];
}

std::string_view BudgetRecord::needFieldName(Column column, int line)
{
    if (!validLine(line))
        return {};
    return column == Column::Left ? kLeftNeed[line - 1] : kRightNeed[line - 1];
}

Money BudgetRecord::expense(Column column, int line) const
{
    if (!validLine(line))
        return {};
    const FieldDef *field = lineFields().expense[columnIndex(column)][line - 1];
    return Money::fromCents(packed::decode(m_bytes.data() + field->offset, field->width));
}

bool BudgetRecord::setExpense(Column column, int line, Money value)
{
    if (!validLine(line))
        return false;
    const FieldDef *field = lineFields().expense[columnIndex(column)][line - 1];
    return packed::encode(m_bytes.data() + field->offset, field->width, value.cents());
}

std::uint8_t BudgetRecord::need(Column column, int line) const
{
    if (!validLine(line))
        return 0;
    return m_bytes[std::size_t(lineFields().need[columnIndex(column)][line - 1]->offset)];
}

void BudgetRecord::setNeed(Column column, int line, std::uint8_t flag)
{
    if (validLine(line))
        m_bytes[std::size_t(lineFields().need[columnIndex(column)][line - 1]->offset)] = flag;
}

Money BudgetRecord::balance(int debt) const
{
    if (!validDebt(debt))
        return {};
    const FieldDef *field = lineFields().balance[debt - 1];
    return Money::fromCents(packed::decode(m_bytes.data() + field->offset, field->width));
}

bool BudgetRecord::setBalance(int debt, Money value)
{
    if (!validDebt(debt))
        return false;
    const FieldDef *field = lineFields().balance[debt - 1];
    return packed::encode(m_bytes.data() + field->offset, field->width, value.cents());
}

Money BudgetRecord::rate(int debt) const
{
    if (!validDebt(debt))
        return {};
    const FieldDef *field = lineFields().rate[debt - 1];
    return Money::fromCents(packed::decode(m_bytes.data() + field->offset, field->width));
}

bool BudgetRecord::setRate(int debt, Money value)
{
    if (!validDebt(debt))
        return false;
    const FieldDef *field = lineFields().rate[debt - 1];
    return packed::encode(m_bytes.data() + field->offset, field->width, value.cents());
}

std::int32_t BudgetRecord::income() const
{
    return longValue("INCOME");
}

void BudgetRecord::setIncome(std::int32_t units)
{
    setLong("INCOME", units);
}

RecordSnapshot::RecordSnapshot()
    : m_bytes(kRecordSize, ' ')
{ }

void RecordSnapshot::take(const BudgetRecord &record)
{
    m_bytes = record.image();
}

void RecordSnapshot::restoreInto(BudgetRecord &record) const
{
    record.setImage(m_bytes);
}

} // namespace tfx
