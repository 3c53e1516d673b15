// The budget record: its layout table, packed decimals, typed access, clear, stamp and snapshot.
#include "budget/BudgetRecord.h"
#include "budget/PackedDecimal.h"
#include "budget/RecordSnapshot.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace tfx;

namespace {

// The argument counts whole cents: cents(45050) is 450.50.
Money cents(std::int64_t c)
{
    return Money::fromCents(c);
}

// An unknown name gives -1. Several tests use the result directly as an index into an image, so
// the names they pass must exist.
int offsetOf(std::string_view name)
{
    const FieldDef *field = findField(name);
    return field ? field->offset : -1;
}

} // namespace

// Walks the table in order and adds up the widths. Each field must start where the one before it
// ended, so a wrong width shows at the very next field.
TEST(RecordLayout, FieldsFollowEachOtherWithoutGapsUpToTheRecordSize)
{
    const auto fields = recordFields();
    ASSERT_EQ(fields.size(), 118u);
    int next = 0;
    std::set<std::string_view> names;
    for (const FieldDef &field : fields) {
        SCOPED_TRACE(std::string(field.name));
        EXPECT_TRUE(names.insert(field.name).second) << "duplicate name";
        EXPECT_EQ(field.offset, next);
        // The addresses are compared, so findField() has to return the entry of this same table
        // and not a copy of it.
        EXPECT_EQ(findField(field.name), &field);
        // A group covers the same bytes as its members: CREATED starts at 675 with width 8, and so
        // does CREATEDDATE with width 4. Adding the group's width as well would count those eight
        // bytes twice.
        if (field.type != FieldType::Group)
            next += field.width;
    }
    EXPECT_EQ(next, kRecordSize);
    // The size is pinned as a number too, because setImage() takes an image of exactly this
    // length. It is the end of CAST, 5982 + 8000.
    EXPECT_EQ(kRecordSize, 13982);
    // Lookup is by the bare field name, without a "MOV:" in front, and the lines of a column end
    // at 15.
    EXPECT_EQ(findField("MOV:E1"), nullptr);
    EXPECT_EQ(findField("E16"), nullptr);
}

// The offsets are written out because the order is not the one the names suggest: E1 is followed
// by E21 to E215, and only then come E2 to E15. E215 lies at 165 + 14 * 7 = 263, so E2 starts at
// 270.
TEST(RecordLayout, OffsetsOfTheRecordTable)
{
    const struct
    {
        const char *name;
        int offset;
        FieldType type;
        int width;
    } table[] = {
        {"TITLE", 0, FieldType::Decimal, 4},
        {"INCOME", 4, FieldType::Long, 4},
        {"DT1", 8, FieldType::Decimal, 8},
        {"DT10", 80, FieldType::Decimal, 8},
        {"DR1", 88, FieldType::Decimal, 4},
        {"DR10", 124, FieldType::Decimal, 4},
        {"C1", 128, FieldType::Byte, 1},
        {"C15", 142, FieldType::Byte, 1},
        {"C21", 143, FieldType::Byte, 1},
        {"C215", 157, FieldType::Byte, 1},
        {"E1", 158, FieldType::Decimal, 7},
        {"E21", 165, FieldType::Decimal, 7},
        {"E22", 172, FieldType::Decimal, 7},
        {"E215", 263, FieldType::Decimal, 7},
        {"E2", 270, FieldType::Decimal, 7},
        {"E3", 277, FieldType::Decimal, 7},
        {"E15", 361, FieldType::Decimal, 7},
        {"BUYDATE", 368, FieldType::Decimal, 4},
        {"BUYPRICE", 372, FieldType::Decimal, 4},
        {"RATING", 440, FieldType::Decimal, 4},
        {"LENTTO", 444, FieldType::String, 80},
        {"DATELENT", 524, FieldType::String, 30},
        {"GRAPHICFILE", 554, FieldType::String, 120},
        {"DELETED", 674, FieldType::Byte, 1},
        {"CREATED", 675, FieldType::Group, 8},
        {"CREATEDDATE", 675, FieldType::Long, 4},
        {"CREATEDTIME", 679, FieldType::Long, 4},
        {"CHANGED", 683, FieldType::Group, 8},
        {"CHANGEDDATE", 683, FieldType::Long, 4},
        {"CHANGEDTIME", 687, FieldType::Long, 4},
        {"AUTHORKEY", 691, FieldType::String, 80},
        {"STAR2KEY", 771, FieldType::String, 80},
        {"STAR3KEY", 851, FieldType::String, 80},
        {"TITLEKEY", 931, FieldType::String, 50},
        {"LISTBYSTARS", 981, FieldType::Byte, 1},
        {"CONTENTS", 982, FieldType::String, 5000},
        {"CAST", 5982, FieldType::String, 8000},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.name);
        const FieldDef *field = findField(row.name);
        // ASSERT and not EXPECT, since the checks below go through the pointer.
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->offset, row.offset);
        EXPECT_EQ(field->type, row.type);
        EXPECT_EQ(field->width, row.width);
    }
}

TEST(RecordLayout, LineNamesPairAmountsWithTheirFlags)
{
    EXPECT_EQ(BudgetRecord::expenseFieldName(Column::Left, 1), "E1");
    EXPECT_EQ(BudgetRecord::expenseFieldName(Column::Left, 15), "E15");
    EXPECT_EQ(BudgetRecord::expenseFieldName(Column::Right, 1), "E21");
    EXPECT_EQ(BudgetRecord::expenseFieldName(Column::Right, 10), "E210");
    EXPECT_EQ(BudgetRecord::needFieldName(Column::Right, 15), "C215");
    // Lines count from 1 to 15; outside that range the name is empty.
    EXPECT_EQ(BudgetRecord::needFieldName(Column::Left, 0), "");
    EXPECT_EQ(BudgetRecord::expenseFieldName(Column::Left, 16), "");
}

TEST(BudgetRecordAccess, ExpenseAmountsKeepTheirStoredOrder)
{
    BudgetRecord r;
    // E2 and E21 are the pair most easily confused, so each is set through one way of access and
    // read back through the other.
    ASSERT_TRUE(r.setExpense(Column::Left, 2, cents(45050)));
    EXPECT_EQ(r.decimal("E2"), cents(45050));
    EXPECT_TRUE(r.decimal("E21").isZero());
    EXPECT_TRUE(r.expense(Column::Right, 1).isZero());
    ASSERT_TRUE(r.setDecimal("E21", cents(8999)));
    EXPECT_EQ(r.expense(Column::Right, 1), cents(8999));
    EXPECT_EQ(r.expense(Column::Left, 2), cents(45050));

    // E2 is written at 270, nowhere else; only its bytes changed.
    BudgetRecord blank;
    BudgetRecord e2;
    e2.setExpense(Column::Left, 2, cents(1));
    // Compares with a blank record outside the seven bytes 270 to 276, so a write that strays into
    // a neighbour is caught at the byte where it happens.
    for (int i = 0; i < kRecordSize; ++i) {
        if (i < 270 || i >= 277) {
            EXPECT_EQ(e2.bytes()[std::size_t(i)], blank.bytes()[std::size_t(i)]) << i;
        }
    }
    // One cent is the lowest digit, which sits in the low nibble of the field's last byte, 270 +
    // 6.
    EXPECT_EQ(e2.bytes()[276], 0x01);
}

TEST(BudgetRecordAccess, EveryLineAndDebtReachesItsOwnField)
{
    BudgetRecord r;
    for (Column column : {Column::Left, Column::Right}) {
        for (int line = 1; line <= 15; ++line) {
            // The amounts are 101 to 115 on the left and 201 to 215 on the right. No two are
            // alike, so a line that reached another line's field would read back a wrong value.
            const std::int64_t value = (column == Column::Left ? 100 : 200) + line;
            ASSERT_TRUE(r.setExpense(column, line, cents(value)));
            r.setNeed(column, line, std::uint8_t(value % 7));
        }
    }
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(r.setBalance(i, cents(1000 + i)));
        ASSERT_TRUE(r.setRate(i, Money::fromUnits(100 + i)));
    }
    for (Column column : {Column::Left, Column::Right}) {
        for (int line = 1; line <= 15; ++line) {
            const std::int64_t value = (column == Column::Left ? 100 : 200) + line;
            // Written by column and line but read by field name, so the two ways of access are
            // checked against each other.
            EXPECT_EQ(r.decimal(BudgetRecord::expenseFieldName(column, line)), cents(value));
            EXPECT_EQ(r.byteValue(BudgetRecord::needFieldName(column, line)), value % 7);
        }
    }
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(r.decimal("DT" + std::to_string(i)), cents(1000 + i));
        EXPECT_EQ(r.rate(i), Money::fromUnits(100 + i));
    }
    r.setIncome(-77);
    const BudgetFigures f = r.figures();
    EXPECT_EQ(f.income, -77);
    for (Column column : {Column::Left, Column::Right}) {
        const std::size_t c = column == Column::Left ? 0 : 1;
        for (int line = 1; line <= 15; ++line) {
            EXPECT_EQ(f.expense[c][std::size_t(line - 1)], r.expense(column, line));
            EXPECT_EQ(f.need[c][std::size_t(line - 1)], r.need(column, line));
        }
    }
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(f.balance[std::size_t(i - 1)], r.balance(i));
        EXPECT_EQ(f.rate[std::size_t(i - 1)], r.rate(i));
    }
    // Setters refuse a number out of range by returning false, and the getter answers it with
    // zero.
    EXPECT_FALSE(r.setExpense(Column::Left, 16, cents(1)));
    EXPECT_FALSE(r.setBalance(0, cents(1)));
    EXPECT_TRUE(r.balance(11).isZero());
}

TEST(BudgetRecordAccess, IncomeIsALittleEndianLong)
{
    BudgetRecord r;
    r.setIncome(-5);
    EXPECT_EQ(r.income(), -5);
    EXPECT_EQ(r.longValue("INCOME"), -5);
    // -5 is FFFFFFFB as a 32-bit two's complement number, stored lowest byte first from offset 4.
    const std::uint8_t expected[] = {0xFB, 0xFF, 0xFF, 0xFF};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r.bytes()[std::size_t(4 + i)], expected[i]);
    r.setIncome(0x01020304);
    EXPECT_EQ(r.bytes()[4], 0x04);
    EXPECT_EQ(r.bytes()[7], 0x01);
}

TEST(BudgetRecordAccess, WrongTypeOrUnknownNameIsRefused)
{
    BudgetRecord r;
    const BudgetRecord before = r;
    EXPECT_FALSE(r.setDecimal("INCOME", cents(1)));
    EXPECT_FALSE(r.setDecimal("NOSUCH", cents(1)));
    // No result is looked at for these three calls, so only the comparison with the untouched copy
    // shows that nothing was written.
    r.setLong("E1", 7);
    r.setByte("DT1", 7);
    r.setString("C1", "x");
    EXPECT_EQ(r, before);
    // Reading a Long as a decimal gives zero and does not interpret its bytes.
    EXPECT_TRUE(r.decimal("INCOME").isZero());
    EXPECT_FALSE(r.isValidDecimal("CAST"));
}

TEST(BudgetRecordAccess, StringsAreCutOrBlankPadded)
{
    BudgetRecord r;
    EXPECT_EQ(r.string("DATELENT"), QByteArray(30, ' '));
    r.setString("DATELENT", "lent");
    EXPECT_EQ(r.string("DATELENT"), QByteArray("lent").leftJustified(30, ' '));
    // Forty characters are cut to thirty. GRAPHICFILE begins right behind, at 524 + 30 = 554, so
    // an overrun would show in its first bytes.
    r.setString("DATELENT", QByteArray(40, 'x'));
    EXPECT_EQ(r.string("DATELENT"), QByteArray(30, 'x'));
    EXPECT_EQ(r.string("GRAPHICFILE"), QByteArray(120, ' ')) << "neighbour untouched";
}

// Packed decimals: sign nibble 0 or 0xF, digits most significant first, two of them the fraction.
TEST(PackedDecimal, EncodingTable)
{
    // A field of n bytes has 2n nibbles, one for the sign and the rest for digits. E1 has 13
    // digits, so -45050 cents becomes F, nine zeros to fill up, then 4 50 50 at the end.
    const struct
    {
        const char *field;
        std::int64_t cents;
        std::vector<std::uint8_t> bytes;
    } table[] = {
        {"DR1", 180000, {0x00, 0x18, 0x00, 0x00}},
        {"DR1", 9999999, {0x09, 0x99, 0x99, 0x99}},
        {"DR1", -1, {0xF0, 0x00, 0x00, 0x01}},
        {"DR1", 0, {0x00, 0x00, 0x00, 0x00}},
        {"E1", 120000, {0x00, 0x00, 0x00, 0x00, 0x12, 0x00, 0x00}},
        {"E1", -45050, {0xF0, 0x00, 0x00, 0x00, 0x04, 0x50, 0x50}},
        {"E1", 9999999999999, {0x09, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99}},
        {"DT1", 999999999999999, {0x09, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99}},
        {"DT1", -123456, {0xF0, 0x00, 0x00, 0x00, 0x00, 0x12, 0x34, 0x56}},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(std::string(row.field) + " " + std::to_string(row.cents));
        BudgetRecord r;
        ASSERT_TRUE(r.setDecimal(row.field, cents(row.cents)));
        const int offset = offsetOf(row.field);
        for (std::size_t i = 0; i < row.bytes.size(); ++i)
            EXPECT_EQ(r.bytes()[std::size_t(offset) + i], row.bytes[i]) << i;
        EXPECT_EQ(r.decimal(row.field), cents(row.cents));
        EXPECT_TRUE(r.isValidDecimal(row.field));
    }
}

TEST(PackedDecimal, ValueTooWideIsRefusedNotWrapped)
{
    // Each row but the last two is one cent past the limit: DR1 has four bytes and so seven
    // digits, and 10000000 needs eight. INT64_MIN has no positive counterpart in 64 bits, so it
    // can't be handled by turning its sign.
    const struct
    {
        const char *field;
        std::int64_t cents;
    } table[] = {
        {"DR1", 10000000},
        {"DR1", -10000000},
        {"E1", 10000000000000},
        {"DT1", 1000000000000000},
        {"DT1", INT64_MIN},
        {"DT1", INT64_MAX},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(std::string(row.field) + " " + std::to_string(row.cents));
        BudgetRecord r;
        // A value other than zero goes in first; otherwise a refused write that cleared the field
        // would go unnoticed.
        ASSERT_TRUE(r.setDecimal(row.field, cents(1234)));
        const BudgetRecord before = r;
        EXPECT_FALSE(r.setDecimal(row.field, cents(row.cents)));
        EXPECT_EQ(r, before);
    }
}

TEST(PackedDecimal, AnyNonZeroSignNibbleReadsAsNegative)
{
    BudgetRecord r;
    // This is a copy: changes to it reach the record only through setImage().
    QByteArray image = r.image();
    const int offset = offsetOf("DR1");
    for (int sign = 1; sign <= 0xF; ++sign) {
        // The sign takes the high nibble and the first digit, 0, the low one. With 0x18 in the
        // next byte and zeros behind it, the digits read 0180000, which is 1800.00.
        image[offset] = char((sign << 4) | 0x0);
        image[offset + 1] = char(0x18);
        ASSERT_TRUE(r.setImage(image));
        EXPECT_EQ(r.rate(1), cents(-180000)) << sign;
        EXPECT_TRUE(r.isValidDecimal("DR1"));
    }
    // A negative zero is zero.
    image[offset] = char(0xF0);
    // Clears the 0x18 left by the loop, so that all the digits are zero and only the sign nibble
    // is set.
    image[offset + 1] = 0;
    r.setImage(image);
    EXPECT_TRUE(r.rate(1).isZero());
}

TEST(PackedDecimal, DamagedDigitNibblesReadAsZeroAndAreReported)
{
    // Each case damages one digit nibble of E1 (offset 158) or DT10 (the last debt).
    const struct
    {
        const char *field;
        int byte;
        std::uint8_t value;
    } table[] = {
        {"E1", 0, 0x0A}, // most significant digit
        {"E1", 6, 0x9F}, // last fraction digit
        {"E1", 3, 0xA0}, // a high digit nibble
        {"E1", 0, 0xFF}, // negative sign with a damaged digit
        {"DT10", 7, 0xEE},
        {"DR10", 2, 0xBC},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(std::string(row.field) + " byte " + std::to_string(row.byte));
        BudgetRecord r;
        ASSERT_TRUE(r.setDecimal(row.field, cents(123456)));
        QByteArray image = r.image();
        image[offsetOf(row.field) + row.byte] = char(row.value);
        // setImage() succeeds with damaged digits in the image. Damage is found when a field is
        // read or asked about with isValidDecimal().
        ASSERT_TRUE(r.setImage(image));
        EXPECT_FALSE(r.isValidDecimal(row.field));
        // One bad nibble makes the whole value zero; the digits that are still good are not used.
        EXPECT_TRUE(r.decimal(row.field).isZero());
        EXPECT_EQ(r.image(), image) << "reading never repairs the image";
    }
    // A whole image of 0xFF bytes: every decimal damaged, every read defined.
    BudgetRecord hostile;
    // The sign nibble F is valid in itself, but every digit nibble is F as well, which no digit
    // can be.
    ASSERT_TRUE(hostile.setImage(QByteArray(kRecordSize, char(0xFF))));
    for (const FieldDef &field : recordFields()) {
        if (field.type == FieldType::Decimal) {
            EXPECT_FALSE(hostile.isValidDecimal(field.name)) << std::string(field.name);
            EXPECT_TRUE(hostile.decimal(field.name).isZero());
        }
    }
    // Longs and bytes have no invalid patterns, so they read as they stand: four bytes of FF are
    // -1.
    EXPECT_EQ(hostile.income(), -1);
    EXPECT_EQ(hostile.need(Column::Right, 15), 0xFF);
}

// The codec on its own, at every width it takes: the largest value of 2·width − 1 digits round-trips
// through both readers, one more is refused without touching the bytes.
TEST(PackedDecimal, EveryWidthHoldsItsDigitsAndNoMore)
{
    for (int width = 1; width <= 8; ++width) {
        SCOPED_TRACE(width);
        std::int64_t largest = 0;
        // Builds the number out of nines: width 1 gives 9, width 4 gives 9999999 and width 8
        // fifteen nines.
        for (int digit = 0; digit < 2 * width - 1; ++digit)
            largest = largest * 10 + 9;
        for (const std::int64_t value : {largest, -largest, std::int64_t(7), std::int64_t(0)}) {
            std::uint8_t bytes[8] = {};
            ASSERT_TRUE(packed::encode(bytes, width, value)) << value;
            EXPECT_EQ(packed::decode(bytes, width), value);
            EXPECT_TRUE(packed::isValid(bytes, width));
        }
        // The bytes are filled beforehand, and there is one more than the widest field, so a
        // partial write or one past the end would change the copy that is compared.
        std::uint8_t bytes[9] = {0x12, 0x34, 0x56, 0x78, 0x12, 0x34, 0x56, 0x78, 0xAA};
        const std::vector<std::uint8_t> before(std::begin(bytes), std::end(bytes));
        EXPECT_FALSE(packed::encode(bytes, width, largest + 1));
        EXPECT_FALSE(packed::encode(bytes, width, -largest - 1));
        EXPECT_EQ(std::vector<std::uint8_t>(std::begin(bytes), std::end(bytes)), before);
    }
    std::uint8_t bytes[9] = {};
    // Widths outside 1 to 8 are refused even for 0, a value that needs no room.
    EXPECT_FALSE(packed::encode(bytes, 0, 0));
    EXPECT_FALSE(packed::encode(bytes, 9, 1));
    EXPECT_EQ(std::vector<std::uint8_t>(std::begin(bytes), std::end(bytes)), std::vector<std::uint8_t>(9, 0));

    // The unrolled reader the calculations use agrees with the general one, damaged nibbles included.
    const std::uint8_t damaged[8] = {0xF1, 0x23, 0x4A, 0x56, 0x78, 0x90, 0x12, 0x34};
    const std::uint8_t sound[8] = {0xF1, 0x23, 0x45, 0x67, 0x89, 0x01, 0x23, 0x45};
    // The bad nibble is the A in the third byte, so it lies within all three widths and both
    // readers must give zero for the damaged bytes.
    for (const std::uint8_t *p : {damaged, sound}) {
        EXPECT_EQ(packed::decodeFixed<4>(p), packed::decode(p, 4));
        EXPECT_EQ(packed::decodeFixed<7>(p), packed::decode(p, 7));
        EXPECT_EQ(packed::decodeFixed<8>(p), packed::decode(p, 8));
    }
    EXPECT_EQ(packed::decode(sound, 8), -123456789012345);
    // Two bytes, F1 23, end before the bad nibble and read as -123. A third byte takes it in, and
    // the value becomes zero.
    EXPECT_EQ(packed::decode(damaged, 2), -123);
    EXPECT_EQ(packed::decode(damaged, 3), 0);
}

TEST(BudgetRecordImage, WrongSizeIsRefused)
{
    BudgetRecord r;
    r.setIncome(7);
    const BudgetRecord before = r;
    // One byte short, one too many and none at all. The income set above shows that a refused
    // image leaves the old contents in place.
    EXPECT_FALSE(r.setImage(QByteArray(kRecordSize - 1, 0)));
    EXPECT_FALSE(r.setImage(QByteArray(kRecordSize + 1, 0)));
    EXPECT_FALSE(r.setImage(QByteArray()));
    EXPECT_EQ(r, before);
}

// Carries fields that are not part of the budget through an image, an edit and a snapshot, and
// expects each of their bytes back.
TEST(BudgetRecordImage, CatalogueFieldsSurviveByteForByte)
{
    BudgetRecord r;
    r.setDecimal("TITLE", cents(4242));
    r.setDecimal("RATING", cents(-7));
    r.setString("LENTTO", "a neighbour");
    r.setString("CONTENTS", QByteArray(5000, 'c'));
    r.setString("CAST", QByteArray("cast list"));
    r.setByte("DELETED", 3);
    // Above 127, so a read through a signed byte would come back negative.
    r.setByte("LISTBYSTARS", 200);
    r.setLong("CHANGEDTIME", 123);
    QByteArray image = r.image();
    image[offsetOf("GRAPHICFILE") + 5] = char(0x80); // any byte value, even outside ASCII

    BudgetRecord copy;
    ASSERT_TRUE(copy.setImage(image));
    copy.setExpense(Column::Left, 3, cents(999)); // an edit of a budget field
    RecordSnapshot snapshot;
    snapshot.take(copy);
    // Starts blank, so whatever it holds afterwards came from the snapshot.
    BudgetRecord restored;
    snapshot.restoreInto(restored);
    EXPECT_EQ(restored, copy);
    // Kept without the edit, so that the loop at the end can tell the edited bytes from the rest.
    QByteArray expected = image;
    BudgetRecord edited;
    edited.setImage(image);
    edited.setExpense(Column::Left, 3, cents(999));
    EXPECT_EQ(restored.image(), edited.image());
    EXPECT_EQ(restored.string("CAST"), QByteArray("cast list").leftJustified(8000, ' '));
    EXPECT_EQ(restored.decimal("RATING"), cents(-7));
    EXPECT_EQ(restored.byteValue("LISTBYSTARS"), 200);
    // char may be signed, in which case 0x80 would compare as -128 without the cast.
    EXPECT_EQ(std::uint8_t(restored.image()[offsetOf("GRAPHICFILE") + 5]), 0x80);
    // Only E3's bytes differ from the original image.
    for (int i = 0; i < kRecordSize; ++i) {
        // E3 takes the seven bytes 277 to 283, and the edit may change nothing else.
        if (i < offsetOf("E3") || i >= offsetOf("E3") + 7) {
            EXPECT_EQ(restored.image()[i], expected[i]) << i;
        }
    }
}

TEST(BudgetRecordLifecycle, ClearSetsNumbersToZeroAndStringsToBlanks)
{
    BudgetRecord r;
    // 0x5A is neither zero nor a blank, so a byte that clear() passed over would stand out in
    // either kind of field.
    ASSERT_TRUE(r.setImage(QByteArray(kRecordSize, char(0x5A))));
    r.clear();
    EXPECT_EQ(r, BudgetRecord());
    for (const FieldDef &field : recordFields()) {
        // The bytes of a group are checked through its members.
        if (field.type == FieldType::Group)
            continue;
        const char fill = field.type == FieldType::String ? ' ' : 0;
        for (int i = 0; i < field.width; ++i)
            ASSERT_EQ(r.image()[field.offset + i], fill) << std::string(field.name);
    }
}

TEST(BudgetRecordLifecycle, StampAsNewTable)
{
    // Day 0 is 28 December 1800, which makes 1 January 2000 day 72687. The time is hundredths of a
    // second since midnight plus 1, so midnight is 1 and noon 4320001. Milliseconds are cut, not
    // rounded: 23:59:59.999 gives 8639999 + 1.
    const struct
    {
        QDate date;
        QTime time;
        std::int32_t day, hundredths;
    } table[] = {
        {QDate(2000, 1, 1), QTime(0, 0), 72687, 1},
        {QDate(1800, 12, 28), QTime(0, 0, 0, 10), 0, 2},
        {QDate(2000, 1, 2), QTime(23, 59, 59, 999), 72688, 8639999 + 1},
        {QDate(2026, 12, 20), QTime(12, 0), 72687 + int(QDate(2000, 1, 1).daysTo(QDate(2026, 12, 20))),
            4320001},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.date.toString(Qt::ISODate).toStdString());
        BudgetRecord r;
        r.stampAsNew(QDateTime(row.date, row.time));
        EXPECT_EQ(r.longValue("CREATEDDATE"), row.day);
        EXPECT_EQ(r.longValue("CREATEDTIME"), row.hundredths);
        EXPECT_EQ(r.longValue("CHANGEDDATE"), row.day);
        EXPECT_EQ(r.longValue("CHANGEDTIME"), row.hundredths);
        // Nothing but the two stamps changed.
        BudgetRecord expected;
        expected.setLong("CREATEDDATE", row.day);
        expected.setLong("CREATEDTIME", row.hundredths);
        expected.setLong("CHANGEDDATE", row.day);
        expected.setLong("CHANGEDTIME", row.hundredths);
        EXPECT_EQ(r, expected);
    }
}

TEST(RecordSnapshotTest, StartsBlankTakesAndRestores)
{
    RecordSnapshot snapshot;
    // Before the first take() the snapshot is blanks throughout. That is not a cleared record,
    // whose numbers are zero bytes.
    EXPECT_EQ(snapshot.bytes(), QByteArray(kRecordSize, ' '));
    BudgetRecord r;
    r.setIncome(3000);
    // The snapshot keeps bytes of its own, so setting the income to 1 afterwards does not reach
    // it, and 3000 comes back.
    snapshot.take(r);
    r.setIncome(1);
    EXPECT_EQ(r.income(), 1);
    snapshot.restoreInto(r);
    EXPECT_EQ(r.income(), 3000);
    EXPECT_EQ(snapshot.bytes(), r.image());
}
