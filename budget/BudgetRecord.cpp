// The budget record: clearing, stamping and typed access to its fields by name and by line.
#include "budget/BudgetRecord.h"

#include "budget/PackedDecimal.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <cstring>

namespace tfx {

namespace {

// Keeps a budget as one fixed-size byte image and converts fields to and from it on each access.
// Calls by name look up a layout entry and pass it to the overload taking a FieldDef, where
// holds() checks type and bounds before a byte is touched. Calls by line or debt number check only
// the number, then use a pointer table built at compile time. figures() decodes all the budget
// fields in one pass for the calculations. The only state is m_bytes, so a value set one way is
// seen by every other way of reading it.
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

// The fields of every expense line and debt, looked up from the table at compile time.
struct LineFields
{
    // Indexed [column][line - 1], with 0 for the left column as columnIndex() gives it.
    const FieldDef *expense[2][15] {};
    const FieldDef *need[2][15] {};
    const FieldDef *balance[10] {};
    const FieldDef *rate[10] {};
    constexpr LineFields()
    {
        for (int n = 0; n < 15; ++n) {
            expense[0][n] = layoutField(kLeftExpense[n]);
            expense[1][n] = layoutField(kRightExpense[n]);
            need[0][n] = layoutField(kLeftNeed[n]);
            need[1][n] = layoutField(kRightNeed[n]);
        }
        for (int i = 0; i < 10; ++i) {
            balance[i] = layoutField(kBalance[i]);
            rate[i] = layoutField(kRate[i]);
        }
    }
};

// Being constexpr, the table is filled by the compiler, so access by line costs no name lookup at
// run time.
constexpr LineFields kLineFields;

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

// A DECIMAL field of the image, by a layout entry known to be one.
Money readDecimal(const std::uint8_t *bytes, const FieldDef &field)
{
    return Money::fromCents(packed::decode(bytes + field.offset, field.width));
}

// Passes on the encoder's verdict, which the setters return to their callers as success or
// failure.
bool writeDecimal(std::uint8_t *bytes, const FieldDef &field, Money value)
{
    return packed::encode(bytes + field.offset, field.width, value.cents());
}

std::int32_t readLong(const std::uint8_t *p)
{
    // Least significant byte first, whatever the host's byte order or the field's alignment: bytes
    // 50 14 00 00 (hex) give 0x1450, which is 5200. Each byte is widened to unsigned before its
    // shift, so the top one never shifts into an int's sign bit.
    const std::uint32_t u = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
        | (std::uint32_t(p[3]) << 24);
    return std::int32_t(u); // two's complement, defined since C++20
}

void writeLong(std::uint8_t *p, std::int32_t value)
{
    // Unsigned, so the shifts below work on the plain bit pattern: -1 is stored as four FF bytes.
    const std::uint32_t u = std::uint32_t(value);
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(u >> (8 * i));
}

} // namespace

BudgetRecord::BudgetRecord()
{
    // The member initializer leaves zero bytes everywhere, but string fields must start as blanks.
    clear();
}

void BudgetRecord::clear()
{
    for (const FieldDef &field : kRecordLayout) {
        // A group has no fill value of its own; bytes that no other entry covers keep what they
        // held.
        if (field.type == FieldType::Group)
            continue;
        const std::uint8_t fill = field.type == FieldType::String ? ' ' : 0;
        std::memset(m_bytes.data() + field.offset, fill, std::size_t(field.width));
    }
}

void BudgetRecord::stampAsNew(const QDateTime &now)
{
    // Dates are stored as days counted from this one, so 1 January 1801 is day 4.
    static const QDate dayZero(1800, 12, 28);
    // Date and time both come from this one converted value, so they cannot fall on different
    // sides of midnight.
    const QDateTime local = now.toLocalTime();
    setLong("CREATEDDATE", std::int32_t(dayZero.daysTo(local.date())));
    // Hundredths of a second since midnight, plus 1: midnight is 1, and 00:00:01.239 gives 123 + 1
    // = 124. A stamped time is therefore never 0, the value clear() leaves.
    setLong("CREATEDTIME", std::int32_t(local.time().msecsSinceStartOfDay() / 10 + 1));
    const FieldDef *created = findField("CREATED");
    const FieldDef *changed = findField("CHANGED");
    // Copies raw bytes, so it must follow both setLong() calls. It relies on both names being in
    // the layout and on CHANGED being at least as wide as CREATED.
    std::memcpy(
        m_bytes.data() + changed->offset, m_bytes.data() + created->offset, std::size_t(created->width));
}

QByteArray BudgetRecord::image() const
{
    // This QByteArray constructor makes a deep copy, so the result stays unchanged when the record
    // is edited later.
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data()), kRecordSize);
}

bool BudgetRecord::setImage(const QByteArray &image)
{
    if (image.size() != kRecordSize)
        return false;
    // Only the size has been checked; field contents are taken as they are, and isValidDecimal()
    // can test the amounts afterwards.
    std::memcpy(m_bytes.data(), image.constData(), kRecordSize);
    return true;
}

namespace {

// Stands in for an unknown name. No typed accessor asks for a Group, so holds() refuses it: reads
// give 0 or empty, and writes do nothing.
const FieldDef kNoField {{}, FieldType::Group, 0, 0};

const FieldDef &named(std::string_view name)
{
    const FieldDef *field = findField(name);
    return field ? *field : kNoField;
}

bool holds(const FieldDef &field, FieldType type)
{
    // The end test allows a field that finishes on the last byte: in a 13,982-byte image a 4-byte
    // field fits at offset 13,978 but not at 13,979. LONG and BYTE need their exact widths because
    // their accessors move a fixed number of bytes.
    return field.type == type && field.offset >= 0 && field.width > 0
        && field.offset + field.width <= kRecordSize && (type != FieldType::Decimal || field.width <= 8)
        && (type != FieldType::Long || field.width == 4) && (type != FieldType::Byte || field.width == 1);
}

} // namespace

// The overloads by name search the layout on every call; a loop over many fields does better with
// the FieldDef overloads.
Money BudgetRecord::decimal(std::string_view name) const
{
    return decimal(named(name));
}
bool BudgetRecord::setDecimal(std::string_view name, Money value)
{
    return setDecimal(named(name), value);
}
bool BudgetRecord::isValidDecimal(std::string_view name) const
{
    return isValidDecimal(named(name));
}
std::int32_t BudgetRecord::longValue(std::string_view name) const
{
    return longValue(named(name));
}
void BudgetRecord::setLong(std::string_view name, std::int32_t value)
{
    setLong(named(name), value);
}
std::uint8_t BudgetRecord::byteValue(std::string_view name) const
{
    return byteValue(named(name));
}
void BudgetRecord::setByte(std::string_view name, std::uint8_t value)
{
    setByte(named(name), value);
}
QByteArray BudgetRecord::string(std::string_view name) const
{
    return string(named(name));
}
void BudgetRecord::setString(std::string_view name, const QByteArray &value)
{
    setString(named(name), value);
}

Money BudgetRecord::decimal(const FieldDef &field) const
{
    if (!holds(field, FieldType::Decimal))
        return {};
    return readDecimal(m_bytes.data(), field);
}

bool BudgetRecord::setDecimal(const FieldDef &field, Money value)
{
    // False means either a field that is not a usable DECIMAL or a value the encoder refused; in
    // the first case the encoder is not reached.
    return holds(field, FieldType::Decimal) && writeDecimal(m_bytes.data(), field, value);
}

bool BudgetRecord::isValidDecimal(const FieldDef &field) const
{
    return holds(field, FieldType::Decimal) && packed::isValid(m_bytes.data() + field.offset, field.width);
}

std::int32_t BudgetRecord::longValue(const FieldDef &field) const
{
    return holds(field, FieldType::Long) ? readLong(m_bytes.data() + field.offset) : 0;
}

void BudgetRecord::setLong(const FieldDef &field, std::int32_t value)
{
    if (holds(field, FieldType::Long))
        writeLong(m_bytes.data() + field.offset, value);
}

std::uint8_t BudgetRecord::byteValue(const FieldDef &field) const
{
    return holds(field, FieldType::Byte) ? m_bytes[std::size_t(field.offset)] : 0;
}

void BudgetRecord::setByte(const FieldDef &field, std::uint8_t value)
{
    if (holds(field, FieldType::Byte))
        m_bytes[std::size_t(field.offset)] = value;
}

QByteArray BudgetRecord::string(const FieldDef &field) const
{
    if (!holds(field, FieldType::String))
        return {};
    // Returns the full field width, trailing blanks included, so a caller that wants the bare text
    // must trim it.
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data() + field.offset), field.width);
}

void BudgetRecord::setString(const FieldDef &field, const QByteArray &value)
{
    if (!holds(field, FieldType::String))
        return;
    // The cut counts bytes, not characters. In a 10-byte field a 4-byte value is followed by 6
    // blanks, and a 12-byte value loses its last 2 bytes.
    const int n = std::min<int>(int(value.size()), field.width);
    std::memcpy(m_bytes.data() + field.offset, value.constData(), std::size_t(n));
    std::memset(m_bytes.data() + field.offset + n, ' ', std::size_t(field.width - n));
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
    return readDecimal(m_bytes.data(), *kLineFields.expense[columnIndex(column)][line - 1]);
}

bool BudgetRecord::setExpense(Column column, int line, Money value)
{
    if (!validLine(line))
        return false;
    return writeDecimal(m_bytes.data(), *kLineFields.expense[columnIndex(column)][line - 1], value);
}

std::uint8_t BudgetRecord::need(Column column, int line) const
{
    if (!validLine(line))
        return 0;
    // The raw flag byte, not reduced to 0 or 1; calculate() counts any nonzero value as a need.
    return m_bytes[std::size_t(kLineFields.need[columnIndex(column)][line - 1]->offset)];
}

// A line outside 1..15 is silently ignored, whereas setExpense() reports it with false.
void BudgetRecord::setNeed(Column column, int line, std::uint8_t flag)
{
    if (validLine(line))
        m_bytes[std::size_t(kLineFields.need[columnIndex(column)][line - 1]->offset)] = flag;
}

Money BudgetRecord::balance(int debt) const
{
    if (!validDebt(debt))
        return {};
    return readDecimal(m_bytes.data(), *kLineFields.balance[debt - 1]);
}

bool BudgetRecord::setBalance(int debt, Money value)
{
    if (!validDebt(debt))
        return false;
    return writeDecimal(m_bytes.data(), *kLineFields.balance[debt - 1], value);
}

Money BudgetRecord::rate(int debt) const
{
    if (!validDebt(debt))
        return {};
    return readDecimal(m_bytes.data(), *kLineFields.rate[debt - 1]);
}

bool BudgetRecord::setRate(int debt, Money value)
{
    if (!validDebt(debt))
        return false;
    return writeDecimal(m_bytes.data(), *kLineFields.rate[debt - 1], value);
}

std::int32_t BudgetRecord::income() const
{
    // Whole currency units, unlike the amounts, which are held in cents.
    return longValue("INCOME");
}

void BudgetRecord::setIncome(std::int32_t units)
{
    setLong("INCOME", units);
}

BudgetFigures BudgetRecord::figures() const
{
    // The loops below decode with widths fixed at compile time. If the layout changes one of these
    // widths, the build stops here instead of the wrong number of bytes being read.
    static_assert([] {
        bool ok = true;
        for (int c = 0; c < 2; ++c)
            for (int n = 0; n < 15; ++n)
                ok = ok && kLineFields.expense[c][n]->width == 7;
        for (int i = 0; i < 10; ++i)
            ok = ok && kLineFields.balance[i]->width == 8 && kLineFields.rate[i]->width == 4;
        return ok;
    }());
    static constexpr const FieldDef *kIncome = layoutField("INCOME");
    const std::uint8_t *bytes = m_bytes.data();
    BudgetFigures f;
    f.income = readLong(bytes + kIncome->offset);
    for (int c = 0; c < 2; ++c) {
        for (int n = 0; n < 15; ++n) {
            const FieldDef *amount = kLineFields.expense[c][n];
            f.expense[std::size_t(c)][std::size_t(n)]
                = Money::fromCents(packed::decodeFixed<7>(bytes + amount->offset));
            f.need[std::size_t(c)][std::size_t(n)] = bytes[kLineFields.need[c][n]->offset];
        }
    }
    for (int i = 0; i < 10; ++i) {
        const FieldDef *balance = kLineFields.balance[i];
        const FieldDef *rate = kLineFields.rate[i];
        f.balance[std::size_t(i)] = Money::fromCents(packed::decodeFixed<8>(bytes + balance->offset));
        // Rates use the same cents form: 6.90 % is stored as 690 units, so this Money holds 69000
        // cents.
        f.rate[std::size_t(i)] = Money::fromCents(packed::decodeFixed<4>(bytes + rate->offset));
    }
    return f;
}

} // namespace tfx
