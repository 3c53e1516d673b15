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

// Lookup by name through a small open-addressing hash table built at compile time.
constexpr std::uint32_t hashName(std::string_view name)
{
    std::uint32_t h = 2166136261u; // FNV-1a
    for (char c : name)
        h = (h ^ std::uint8_t(c)) * 16777619u;
    return h;
}

constexpr std::size_t kSlots = 512;

// Names are at most 11 characters: comparing inline beats a call to memcmp.
constexpr bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

struct NameTable
{
    std::array<std::int16_t, kSlots> slot {};
    constexpr NameTable()
    {
        for (auto &s : slot)
            s = -1;
        for (std::size_t i = 0; i < std::size(kFields); ++i) {
            std::size_t h = hashName(kFields[i].name) % kSlots;
            while (slot[h] != -1)
                h = (h + 1) % kSlots;
            slot[h] = std::int16_t(i);
        }
    }
    constexpr const FieldDef *find(std::string_view name) const
    {
        for (std::size_t h = hashName(name) % kSlots; slot[h] != -1; h = (h + 1) % kSlots) {
            if (sameName(kFields[slot[h]].name, name))
                return &kFields[slot[h]];
        }
        return nullptr;
    }
};

constexpr NameTable kNameTable;

// The fields of every expense line and debt, looked up from the table at compile time.
struct LineFields
{
    const FieldDef *expense[2][15] {};
    const FieldDef *need[2][15] {};
    const FieldDef *balance[10] {};
    const FieldDef *rate[10] {};
    constexpr LineFields()
    {
        for (int n = 0; n < 15; ++n) {
            expense[0][n] = kNameTable.find(kLeftExpense[n]);
            expense[1][n] = kNameTable.find(kRightExpense[n]);
            need[0][n] = kNameTable.find(kLeftNeed[n]);
            need[1][n] = kNameTable.find(kRightNeed[n]);
        }
        for (int i = 0; i < 10; ++i) {
            balance[i] = kNameTable.find(kBalance[i]);
            rate[i] = kNameTable.find(kRate[i]);
        }
    }
};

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

} // namespace

std::span<const FieldDef> recordFields()
{
    return kFields;
}

const FieldDef *findField(std::string_view name)
{
    return kNameTable.find(name);
}

// Packed decimals. A damaged digit nibble (0xA..0xF, never written by this program) makes the whole
// field read as 0: a field that cannot be trusted contributes nothing rather than an invented amount.
// The sign nibble cannot be damaged: any non-zero sign means negative.
namespace {
namespace packed {

// The two digits of a packed byte as 0..99, or -1 when a nibble is not a digit.
struct DigitPairs
{
    std::array<std::int8_t, 256> value {};
    constexpr DigitPairs()
    {
        for (int b = 0; b < 256; ++b)
            value[std::size_t(b)]
                = (b >> 4) <= 9 && (b & 0x0F) <= 9 ? std::int8_t((b >> 4) * 10 + (b & 0x0F)) : -1;
    }
};
constexpr DigitPairs kDigitPairs;
constexpr std::int64_t kPow100[8]
    = {1, 100, 10000, 1000000, 100000000, 10000000000, 1000000000000, 100000000000000};

// Widths 1..8. Independent products per byte, so that the processor can work on them side by side.
[[gnu::always_inline]] inline std::int64_t decodeWidth(const std::uint8_t *p, int width, bool &valid)
{
    const int first = p[0] & 0x0F;
    valid = first <= 9;
    std::int64_t value = first * kPow100[width - 1];
    for (int i = 1; i < width; ++i) {
        const int pair = kDigitPairs.value[p[i]];
        valid &= pair >= 0;
        value += pair * kPow100[width - 1 - i];
    }
    return (p[0] >> 4) != 0 ? -value : value;
}

bool isValid(const std::uint8_t *p, int width)
{
    bool valid = false;
    decodeWidth(p, width, valid);
    return valid;
}

std::int64_t decode(const std::uint8_t *p, int width)
{
    bool valid = false;
    const std::int64_t value = decodeWidth(p, width, valid);
    return valid ? value : 0;
}

// The same with the width known at compile time, which unrolls the loop.
template<int Width> std::int64_t decodeFixed(const std::uint8_t *p)
{
    bool valid = false;
    const std::int64_t value = decodeWidth(p, Width, valid);
    return valid ? value : 0;
}

// A number 0..99 as a packed byte of two digit nibbles.
struct PackedPairs
{
    std::array<std::uint8_t, 100> byte {};
    constexpr PackedPairs()
    {
        for (int n = 0; n < 100; ++n)
            byte[std::size_t(n)] = std::uint8_t(((n / 10) << 4) | (n % 10));
    }
};
constexpr PackedPairs kPackedPairs;

// Refuses, leaving the bytes as they were, a value with more digits than the field holds.
bool encode(std::uint8_t *p, int width, std::int64_t cents)
{
    std::uint64_t magnitude = cents < 0 ? std::uint64_t(0) - std::uint64_t(cents) : std::uint64_t(cents);
    // 2·width − 1 digits: below 10 × 100^(width − 1).
    if (width < 1 || width > 8 || magnitude >= std::uint64_t(kPow100[width - 1]) * 10)
        return false;
    for (int i = width - 1; i >= 1; --i) {
        const std::uint64_t rest = magnitude / 100;
        p[i] = kPackedPairs.byte[std::size_t(magnitude - rest * 100)];
        magnitude = rest;
    }
    p[0] = std::uint8_t(((cents < 0 ? 0xF : 0x0) << 4) | int(magnitude));
    return true;
}

} // namespace packed

// A DECIMAL field of the image, by a layout entry known to be one.
Money readDecimal(const std::uint8_t *bytes, const FieldDef &field)
{
    return Money::fromCents(packed::decode(bytes + field.offset, field.width));
}

bool writeDecimal(std::uint8_t *bytes, const FieldDef &field, Money value)
{
    return packed::encode(bytes + field.offset, field.width, value.cents());
}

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

namespace {

const FieldDef kNoField {{}, FieldType::Group, 0, 0};

const FieldDef &named(std::string_view name)
{
    const FieldDef *field = findField(name);
    return field ? *field : kNoField;
}

bool holds(const FieldDef &field, FieldType type)
{
    return field.type == type && field.offset >= 0 && field.width > 0
        && field.offset + field.width <= kRecordSize && (type != FieldType::Decimal || field.width <= 8)
        && (type != FieldType::Long || field.width == 4) && (type != FieldType::Byte || field.width == 1);
}

} // namespace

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
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data() + field.offset), field.width);
}

void BudgetRecord::setString(const FieldDef &field, const QByteArray &value)
{
    if (!holds(field, FieldType::String))
        return;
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
    return m_bytes[std::size_t(kLineFields.need[columnIndex(column)][line - 1]->offset)];
}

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
    return longValue("INCOME");
}

void BudgetRecord::setIncome(std::int32_t units)
{
    setLong("INCOME", units);
}

BudgetFigures BudgetRecord::figures() const
{
    static_assert([] {
        bool ok = true;
        for (int c = 0; c < 2; ++c)
            for (int n = 0; n < 15; ++n)
                ok = ok && kLineFields.expense[c][n]->width == 7;
        for (int i = 0; i < 10; ++i)
            ok = ok && kLineFields.balance[i]->width == 8 && kLineFields.rate[i]->width == 4;
        return ok;
    }());
    static constexpr const FieldDef *kIncome = kNameTable.find("INCOME");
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
        f.rate[std::size_t(i)] = Money::fromCents(packed::decodeFixed<4>(bytes + rate->offset));
    }
    return f;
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
