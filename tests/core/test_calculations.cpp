// The budget calculations: the worked example, the rounding and truncation edges, results that do not
// fit, and a randomized comparison with a literal digit-by-digit computation of the decimal rules.
#include "budget/Calculations.h"
#include "controller/Recalculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace tfx;

namespace {

Money cents(std::int64_t c)
{
    return Money::fromCents(c);
}

// Income 3000; E1 1,200.00 need, E2 450.50 want, E21 89.99 need; DT1 5,000.00 at 18.00 %, DT2
// 1,234.56 at 19.99 %.
BudgetRecord workedExample(std::int32_t income)
{
    // Expenses whose need flag is not set stay wants, which is why E2 alone makes up the want
    // total. The rates are whole units of the field: 1800 units stand for 18.00 %.
    BudgetRecord r;
    r.setIncome(income);
    EXPECT_TRUE(r.setExpense(Column::Left, 1, cents(120000)));
    r.setNeed(Column::Left, 1, 1);
    EXPECT_TRUE(r.setExpense(Column::Left, 2, cents(45050)));
    EXPECT_TRUE(r.setExpense(Column::Right, 1, cents(8999)));
    r.setNeed(Column::Right, 1, 1);
    EXPECT_TRUE(r.setBalance(1, cents(500000)));
    EXPECT_TRUE(r.setRate(1, Money::fromUnits(1800)));
    EXPECT_TRUE(r.setBalance(2, cents(123456)));
    EXPECT_TRUE(r.setRate(2, Money::fromUnits(1999)));
    return r;
}

// Holds what depends on the income; the totals and the interest are the same for every case and
// are checked as constants in the loop.
struct IncomeCase
{
    std::int32_t income;
    std::int64_t incomeExpTot, incomeNeeds, timeAll, timeNeeds;
};

} // namespace

TEST(Calculations, WorkedExampleAndItsOtherIncomes)
{
    // For 3000: 3000 − 1740.49 = 1259.51 gives 1259, and 6,234.56 / 1259 = 4.95 gives 4 months.
    // For 1500: −240.49 is cut toward zero to −240, and the quotient −25.98 to −25. For 1740:
    // −0.49 becomes 0, and a zero surplus gives 0 months.
    const IncomeCase cases[] = {
        {3000, 1259, 1710, 4, 3}, {1500, -240, 210, -25, 29},
        {1740, 0, 450, 0, 13}, // 6,234.56 / 450 = 13.85…
    };
    for (const IncomeCase &c : cases) {
        SCOPED_TRACE(c.income);
        const BudgetResults r = calculate(workedExample(c.income));
        EXPECT_EQ(r.WANTTOT.value, cents(45050));
        EXPECT_EQ(r.NEEDTOT.value, cents(128999));
        EXPECT_EQ(r.EXPENSETOT.value, cents(174049));
        EXPECT_EQ(r.DEBTTOT.value, cents(623456));
        EXPECT_EQ(r.MI[0].value, cents(7500));
        // 1,234.56 × 1999 / 120000 = 20.5657, rounded to 20.57; with 75.00 for the first debt the
        // monthly sum is 95.57.
        EXPECT_EQ(r.MI[1].value, cents(2057));
        for (int i = 2; i < 10; ++i)
            EXPECT_TRUE(r.MI[std::size_t(i)].value.isZero());
        EXPECT_EQ(r.MONTHLYDEBT.value, cents(9557));
        EXPECT_EQ(r.INCOMEEXPTOT.value, c.incomeExpTot);
        EXPECT_EQ(r.INCOMENEEDS.value, c.incomeNeeds);
        EXPECT_EQ(r.TIMEALL.value, c.timeAll);
        EXPECT_EQ(r.TIMENEEDS.value, c.timeNeeds);
        for (const MoneyResult *m : {&r.WANTTOT, &r.NEEDTOT, &r.EXPENSETOT, &r.DEBTTOT, &r.MONTHLYDEBT})
            EXPECT_TRUE(m->fits);
        for (const WholeResult *w : {&r.INCOMEEXPTOT, &r.INCOMENEEDS, &r.TIMEALL, &r.TIMENEEDS})
            EXPECT_TRUE(w->fits);
    }
}

TEST(Calculations, ClearedRecordGivesZeroEverywhere)
{
    // An empty record has neither debt nor surplus, so the expected value is simply a
    // default-constructed result.
    EXPECT_EQ(calculate(BudgetRecord()), BudgetResults());
}

TEST(Calculations, TheRecalculationComputesEveryResultAndTakesTheSnapshot)
{
    ProgramState state;
    state.record = workedExample(3000);
    // The snapshot starts as blanks, unlike the record's image, so the comparison at the end can
    // succeed only if the recalculation really copied the image.
    ASSERT_EQ(state.snapshot.bytes(), QByteArray(kRecordSize, ' '));
    recalculate(state);
    EXPECT_EQ(state.results, calculate(state.record));
    EXPECT_EQ(state.results.TIMEALL.value, 4);
    EXPECT_EQ(state.snapshot.bytes(), state.record.image());
}

namespace {

struct Debt
{
    std::int64_t balanceCents;
    std::int64_t rate; // hundredths of a percent
};

// Fills the debt lines from 1 upward in list order and leaves the rest empty. A list may hold at
// most ten debts, the number of lines the record has.
BudgetRecord withDebts(std::initializer_list<Debt> debts, std::int32_t income = 0)
{
    BudgetRecord r;
    r.setIncome(income);
    int i = 1;
    for (const Debt &d : debts) {
        EXPECT_TRUE(r.setBalance(i, cents(d.balanceCents)));
        EXPECT_TRUE(r.setRate(i, Money::fromUnits(d.rate)));
        ++i;
    }
    return r;
}

} // namespace

TEST(Calculations, MonthlyInterestRoundsHalfAwayAndSumsTheRoundedValues)
{
    // 150.00 at a rate field of 100 gives 150 × 100 / 120000 = 0.125, the exact half, and 148.80
    // gives 0.124. Three debts of 0.125 tell the order of rounding apart: rounding the sum 0.375
    // would give 0.38, while summing the rounded values gives 0.39.
    const struct
    {
        const char *name;
        BudgetRecord record;
        std::vector<std::int64_t> mi;
        std::int64_t monthly;
    } table[] = {
        {"0.125 up", withDebts({{15000, 100}}), {13}, 13},
        {"-0.125 away from zero", withDebts({{-15000, 100}}), {-13}, -13},
        {"0.124 down", withDebts({{14880, 100}}), {12}, 12},
        {"three roundings sum to 0.39", withDebts({{15000, 100}, {15000, 100}, {15000, 100}}), {13, 13, 13},
            39},
        {"rate 0", withDebts({{500000, 0}}), {0}, 0},
        {"5,000.00 at 18.00 %", withDebts({{500000, 1800}}), {7500}, 7500},
        {"largest rate", withDebts({{100, 99999}}), {83}, 83}, // 1 × 99999 / 120000 = 0.8333
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.name);
        const BudgetResults r = calculate(row.record);
        for (std::size_t i = 0; i < row.mi.size(); ++i)
            EXPECT_EQ(r.MI[i].value, cents(row.mi[i])) << i;
        EXPECT_EQ(r.MONTHLYDEBT.value, cents(row.monthly));
    }
}

TEST(Calculations, SurplusTruncationAndMonths)
{
    // Months are divided by the surplus already cut to whole units. In the first row 1000 − 999.25
    // = 0.75 becomes 0, hence 0 months, though the debt is 10,000,000.00; after needs the surplus
    // is 1000 and the count 10000. Cutting goes toward zero: −240.49 gives −240, not −241.
    const struct
    {
        const char *name;
        std::int32_t income;
        std::int64_t needCents, wantCents, debtCents;
        std::int64_t incomeExpTot, incomeNeeds, timeAll, timeNeeds;
    } table[] = {
        {"surplus 0.75 gives 0 months", 1000, 0, 99925, 1000000000, 0, 1000, 0, 10000},
        {"surplus 1349.50", 1400, 5050, 0, 0, 1349, 1349, 0, 0},
        {"no debt, any income", 5000, 100, 100, 0, 4998, 4999, 0, 0},
        {"negative surplus", 1000, 124049, 0, 623456, -240, -240, -25, -25},
        {"zero surplus", 100, 10000, 0, 500000, 0, 0, 0, 0},
        {"negative income", -5, 0, 0, 100000, -5, -5, -200, -200},
        {"negative debt", 100, 0, 0, -50000, 100, 100, -5, -5},
        {"negative expense raises the surplus", 100, -5000, 0, 30000, 150, 150, 2, 2},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.name);
        BudgetRecord rec;
        rec.setIncome(row.income);
        // One need on the left, one want on the right and the last debt line are enough to
        // separate the two surpluses: the want lowers INCOMEEXPTOT but not INCOMENEEDS.
        rec.setExpense(Column::Left, 5, cents(row.needCents));
        rec.setNeed(Column::Left, 5, 1);
        rec.setExpense(Column::Right, 15, cents(row.wantCents));
        rec.setBalance(10, cents(row.debtCents));
        const BudgetResults r = calculate(rec);
        EXPECT_EQ(r.INCOMEEXPTOT.value, row.incomeExpTot);
        EXPECT_EQ(r.INCOMENEEDS.value, row.incomeNeeds);
        EXPECT_EQ(r.TIMEALL.value, row.timeAll);
        EXPECT_EQ(r.TIMENEEDS.value, row.timeNeeds);
    }
}

// With debt, a surplus that does not exceed the monthly interest never pays it down: that month
// count is marked never, whatever its quotient. Every other count is the plain quotient.
TEST(Calculations, MonthsThatNeverComeAreMarkedNever)
{
    // A balance of 5,000.00 at 18.00 % costs 75.00 a month. A surplus of 76 pays it down, 75
    // merely covers the interest, and the flag turns exactly there. The quotient is still kept
    // under the flag: 5000 / 75 = 66.67 gives 66.
    const struct
    {
        const char *name;
        std::int32_t income;
        std::int64_t debtCents, rate; // one balance, its rate field (1800 = 18.00 %)
        std::int64_t timeAll;
        bool neverAll, neverNeeds; // needs are 0: INCOMENEEDS is the income
    } table[] = {
        {"surplus above the interest", 1000, 500000, 1800, 5, false, false}, // MI 75.00
        {"surplus 76 just above 75.00", 76, 500000, 1800, 65, false, false},
        {"surplus equal to the interest", 75, 500000, 1800, 66, true, true},
        {"surplus below the interest", 50, 500000, 1800, 100, true, true},
        {"zero surplus", 0, 500000, 1800, 0, true, true},
        {"negative surplus", -100, 500000, 1800, -50, true, true},
        {"no interest, surplus 1", 1, 500000, 0, 5000, false, false},
        {"no interest, zero surplus", 0, 500000, 0, 0, true, true},
        {"no debt, negative surplus", -100, 0, 1800, 0, false, false},
        {"negative debt", 100, -50000, 1800, -5, false, false},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.name);
        BudgetRecord rec;
        rec.setIncome(row.income);
        rec.setBalance(3, cents(row.debtCents));
        // The same conversion as Money::fromUnits(row.rate): the field has two decimals, so 1800
        // units are 180000 cents.
        rec.setRate(3, cents(row.rate * 100));
        const BudgetResults r = calculate(rec);
        EXPECT_EQ(r.TIMEALL.value, row.timeAll);
        EXPECT_EQ(r.TIMEALL.never, row.neverAll);
        EXPECT_EQ(r.TIMENEEDS.never, row.neverNeeds);
    }
    // The worked example keeps 4 and 3; with an income of 1500 the surplus after all expenses (−240)
    // never pays, the one after needs (210 > 95.57) does, in 29 months; 1740 leaves 0, never.
    const struct
    {
        std::int32_t income;
        bool neverAll, neverNeeds;
        std::int64_t timeNeeds;
    } incomes[] = {{3000, false, false, 3}, {1500, true, false, 29}, {1740, true, false, 13}};
    for (const auto &c : incomes) {
        SCOPED_TRACE(c.income);
        const BudgetResults r = calculate(workedExample(c.income));
        EXPECT_EQ(r.TIMEALL.never, c.neverAll);
        EXPECT_EQ(r.TIMENEEDS.never, c.neverNeeds);
        EXPECT_EQ(r.TIMENEEDS.value, c.timeNeeds);
    }
}

TEST(Calculations, NeedFlagsSortAmountsIntoTheTwoTotals)
{
    BudgetRecord r;
    for (Column column : {Column::Left, Column::Right})
        for (int line = 1; line <= 15; ++line)
            r.setExpense(column, line, cents(std::int64_t(line) * (column == Column::Left ? 1 : 100)));
    // Sum of 1..15 = 120 per column.
    BudgetResults all = calculate(r);
    EXPECT_EQ(all.WANTTOT.value, cents(120 + 12000));
    EXPECT_TRUE(all.NEEDTOT.value.isZero());

    // Any nonzero flag makes a need, not just 1; 255 is the largest value the byte holds.
    const std::uint8_t flags[] = {1, 2, 255};
    for (std::uint8_t flag : flags) {
        SCOPED_TRACE(int(flag));
        BudgetRecord flagged = r;
        flagged.setNeed(Column::Right, 10, flag); // E210 = 10.00
        flagged.setNeed(Column::Left, 15, flag); // E15 = 0.15
        const BudgetResults moved = calculate(flagged);
        EXPECT_EQ(moved.NEEDTOT.value, cents(1000 + 15));
        // The 10.15 that moved leaves the wants and joins the needs, so the total of both must
        // stay the same.
        EXPECT_EQ(moved.WANTTOT.value, cents(120 + 12000 - 1015));
        EXPECT_EQ(moved.EXPENSETOT.value, all.EXPENSETOT.value);
    }
}

TEST(Calculations, ResultsBeyondTheirCapacityKeepTheExactValueAndDoNotFit)
{
    // 10,000,000.00 at 18.00 % is 150,000.00 a month: beyond MI's 7 digits.
    BudgetResults r = calculate(withDebts({{1000000000, 1800}}, 100));
    // 15000000 cents have eight digits, one too many for this field, yet the wider monthly total
    // holds the same amount. Capacity is judged for each result separately.
    EXPECT_EQ(r.MI[0].value, cents(15000000));
    EXPECT_FALSE(r.MI[0].fits);
    EXPECT_TRUE(r.MONTHLYDEBT.fits);
    EXPECT_TRUE(r.DEBTTOT.fits);

    // Ten largest balances at the largest rate: the debt total and the interest sum pass 15 digits.
    BudgetRecord big;
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(big.setBalance(i, cents(999999999999999)));
        ASSERT_TRUE(big.setRate(i, cents(9999999)));
    }
    big.setIncome(1);
    r = calculate(big);
    // Ten times 999999999999999 cents has sixteen digits. The value must remain exact even where
    // it does not fit, since the month counts are computed from it.
    EXPECT_EQ(r.DEBTTOT.value, cents(9999999999999990));
    EXPECT_FALSE(r.DEBTTOT.fits);
    // 9,999,999,999,999.99 × 99,999.99 / 120000 = 8,333,332,499,999.99…, rounded.
    EXPECT_EQ(r.MI[0].value, cents(833333249999999));
    EXPECT_FALSE(r.MI[0].fits);
    EXPECT_EQ(r.MONTHLYDEBT.value, cents(8333332499999990));
    EXPECT_FALSE(r.MONTHLYDEBT.fits);
    // 99,999,999,999,999.90 months over a surplus of 1.
    EXPECT_EQ(r.TIMEALL.value, 99999999999999);
    EXPECT_FALSE(r.TIMEALL.fits);

    // A difference below the 32-bit range, and months over it.
    BudgetRecord low;
    low.setIncome(INT32_MIN);
    low.setExpense(Column::Left, 1, cents(100));
    low.setBalance(1, cents(100));
    r = calculate(low);
    // −2147483648 less 1.00 is −2147483649, which needs the 64-bit value. The month count taken
    // over it is 1 / −2147483649, cut to 0, and fits although its divisor does not.
    EXPECT_EQ(r.INCOMEEXPTOT.value, std::int64_t(INT32_MIN) - 1);
    EXPECT_FALSE(r.INCOMEEXPTOT.fits);
    EXPECT_EQ(r.INCOMENEEDS.value, INT32_MIN); // E1 is a want
    EXPECT_TRUE(r.INCOMENEEDS.fits);
    EXPECT_EQ(r.TIMEALL.value, 0); // the exact divisor, not a wrapped one
    EXPECT_TRUE(r.TIMEALL.fits);

    // Thirty largest expenses against the largest income: still exact, the totals fit 15 digits.
    BudgetRecord spend;
    for (Column column : {Column::Left, Column::Right})
        for (int line = 1; line <= 15; ++line)
            ASSERT_TRUE(spend.setExpense(column, line, cents(9999999999999)));
    spend.setIncome(INT32_MAX);
    r = calculate(spend);
    EXPECT_EQ(r.WANTTOT.value, cents(299999999999970));
    EXPECT_TRUE(r.WANTTOT.fits);
    // The spending is 2,999,999,999,999.70. The difference is negative, so cutting toward zero
    // drops the .70, and the result is the income less the whole part of the spending.
    EXPECT_EQ(r.INCOMEEXPTOT.value, std::int64_t(INT32_MAX) - 2999999999999);
    EXPECT_FALSE(r.INCOMEEXPTOT.fits);
    EXPECT_EQ(r.INCOMENEEDS.value, INT32_MAX);
    EXPECT_TRUE(r.INCOMENEEDS.fits);
}

TEST(Calculations, DamagedAmountsCountAsZero)
{
    BudgetRecord r = workedExample(3000);
    QByteArray image = r.image();
    // One byte that is no valid decimal digit pair spoils the whole field, while the image as such
    // is still accepted. E2 is the only want of the example, so the want total falls to zero and
    // the needs keep their value.
    image[findField("E2")->offset + 3] = char(0xAB);
    ASSERT_TRUE(r.setImage(image));
    EXPECT_FALSE(r.isValidDecimal("E2"));
    const BudgetResults results = calculate(r);
    EXPECT_TRUE(results.WANTTOT.value.isZero());
    EXPECT_EQ(results.NEEDTOT.value, cents(128999));
}

// An independent computation of the rules, literally: exact sums, division written out digit by digit
// to 32 places and rounded at the 32nd, then stored to 2 places or to a whole number.
namespace reference {

// The sign is kept apart from the digits because a value such as −0.125 has a whole part of 0,
// which cannot carry a minus.
struct Decimal31
{
    bool negative = false;
    int128 whole = 0;
    std::array<int, 31> digits {}; // fraction digits
};

// num / den to 31 places, rounded half away from zero at the 32nd; den 0 gives 0.
Decimal31 divide(int128 num, int128 den)
{
    Decimal31 d;
    if (den == 0)
        return d;
    // The sign is taken before both numbers are made positive, so that the remainder and digits
    // below are never negative and rounding works on the magnitude.
    d.negative = (num < 0) != (den < 0);
    if (num < 0)
        num = -num;
    if (den < 0)
        den = -den;
    d.whole = num / den;
    int128 rem = num % den;
    std::array<int, 32> digits {};
    for (int &digit : digits) {
        // The remainder is smaller than the divisor, so ten times it divides to a single digit
        // from 0 to 9, as in long division by hand.
        rem *= 10;
        digit = int(rem / den);
        rem %= den;
    }
    for (int i = 0; i < 31; ++i)
        d.digits[std::size_t(i)] = digits[std::size_t(i)];
    // Rounding up carries leftward through the nines: each 9 becomes 0 until a smaller digit takes
    // the one. If all 31 digits were nines, the index ends at −1 and the whole part takes it.
    if (digits[31] >= 5) {
        int i = 30;
        for (; i >= 0; --i) {
            if (++d.digits[std::size_t(i)] < 10)
                break;
            d.digits[std::size_t(i)] = 0;
        }
        if (i < 0)
            ++d.whole;
    }
    return d;
}

std::int64_t storeCents(const Decimal31 &d)
{
    // Works on the magnitude and restores the sign last, so halves go away from zero: 0.125 gives
    // 12, then 13 for the third digit 5, and −0.125 gives −13.
    int128 c = d.whole * 100 + int128(d.digits[0]) * 10 + d.digits[1];
    if (d.digits[2] >= 5)
        ++c;
    return std::int64_t(d.negative ? -c : c);
}

std::int64_t storeWhole(const Decimal31 &d)
{
    // The fraction digits are dropped, not rounded, so −240.49 is stored as −240.
    return std::int64_t(d.negative ? -d.whole : d.whole);
}

// Plain numbers instead of a BudgetRecord, so that the reference does not depend on the record's
// own encoding. Indexes start at 0, while the record's lines start at 1.
struct Inputs
{
    std::int32_t income = 0;
    std::int64_t expense[2][15] {};
    std::uint8_t need[2][15] {};
    std::int64_t balance[10] {};
    std::int64_t rate[10] {}; // cents of the rate field
};

BudgetResults compute(const Inputs &in)
{
    BudgetResults r;
    int128 want = 0, need = 0, debt = 0, monthly = 0;
    for (int c = 0; c < 2; ++c)
        for (int n = 0; n < 15; ++n)
            (in.need[c][n] ? need : want) += in.expense[c][n];
    // Both factors are in cents, so their product is 10000 times too large and the divisor carries
    // that factor: 500000 × 180000 / 1,200,000,000 = 75.00.
    for (int i = 0; i < 10; ++i) {
        debt += in.balance[i];
        // balance × rate has 4 places; / 120000.
        const std::int64_t mi
            = storeCents(divide(int128(in.balance[i]) * in.rate[i], int128(10000) * 120000));
        r.MI[std::size_t(i)] = {cents(mi), mi > -10000000 && mi < 10000000};
        // Adds the interest as rounded to cents, which is what makes three debts of 0.125 sum to
        // 0.39.
        monthly += mi;
    }
    const auto money = [](int128 v) {
        return MoneyResult {cents(std::int64_t(v)), v > -1000000000000000 && v < 1000000000000000};
    };
    const auto whole = [](std::int64_t v) { return WholeResult {v, v >= INT32_MIN && v <= INT32_MAX}; };
    r.WANTTOT = money(want);
    r.NEEDTOT = money(need);
    r.EXPENSETOT = money(want + need);
    r.DEBTTOT = money(debt);
    r.MONTHLYDEBT = money(monthly);
    // The income is brought to cents, and dividing by 100 returns whole units. For the worked
    // example, 300000 − 174049 = 125951 gives 1259.
    r.INCOMEEXPTOT = whole(storeWhole(divide(int128(in.income) * 100 - need - want, 100)));
    r.INCOMENEEDS = whole(storeWhole(divide(int128(in.income) * 100 - need, 100)));
    if (debt != 0) {
        // Divides by the stored whole surplus, not by the exact one, so the months agree with the
        // figure shown beside them. A surplus of 0 gives 0 through divide().
        r.TIMEALL = whole(storeWhole(divide(debt, int128(r.INCOMEEXPTOT.value) * 100)));
        r.TIMENEEDS = whole(storeWhole(divide(debt, int128(r.INCOMENEEDS.value) * 100)));
    }
    // Must follow the assignments above, which replace the whole result and would reset the flag.
    // Equality counts as never, because such a surplus pays the interest and nothing of the debt.
    if (debt > 0) {
        r.TIMEALL.never = int128(r.INCOMEEXPTOT.value) * 100 <= monthly;
        r.TIMENEEDS.never = int128(r.INCOMENEEDS.value) * 100 <= monthly;
    }
    return r;
}

} // namespace reference

TEST(Calculations, RandomRecordsAgreeWithALiteralComputation)
{
    std::mt19937_64 random(20261220); // NOLINT(cert-msc51-cpp): a fixed seed, so a failure replays
    // Each record has its own size, from pocket money to every field's limit, and its amounts vary
    // below that size: so that rounding boundaries, small surpluses and overflows all occur.
    static const std::int64_t scales[]
        = {1, 100, 1000, 100000, 10000000, 1000000000, 100000000000, 10000000000000, 1000000000000000};
    std::int64_t recordScale = 1;
    const auto amount = [&](std::int64_t limit) -> std::int64_t {
        std::int64_t scale = scales[random() % std::size(scales)];
        // The bounds hold amounts strictly below the field's limit, the record's size and the
        // drawn scale. The smallest of them is at least 1, so the modulus below is never zero.
        scale = std::min({scale, limit, recordScale});
        std::int64_t v = std::int64_t(random() % std::uint64_t(scale));
        if (random() % 4 == 0)
            v = 0;
        if (random() % 8 == 0)
            v = -v;
        return v;
    };
    for (int round = 0; round < 20000; ++round) {
        reference::Inputs in;
        BudgetRecord record;
        // Skips the scale 1, under which every amount would be 0. It must be drawn before the
        // amounts, because the lambda reads it by reference.
        recordScale = scales[1 + random() % (std::size(scales) - 1)];
        // The largest scale is 2^31, and the line below then spans −2147483648 to 2147483647,
        // exactly the 32-bit range. The smallest is 100 / 10 + 1 = 11, for incomes from −11 to 10.
        const std::int64_t incomeScale = std::min<std::int64_t>(2147483648LL, recordScale / 10 + 1);
        in.income = std::int32_t(std::int64_t(random() % std::uint64_t(2 * incomeScale)) - incomeScale);
        record.setIncome(in.income);
        for (int c = 0; c < 2; ++c) {
            for (int n = 0; n < 15; ++n) {
                const Column column = c == 0 ? Column::Left : Column::Right;
                in.expense[c][n] = amount(9999999999999);
                // About two thirds of the flags are 0, so both totals get amounts; the others take
                // any byte value, since every nonzero one means a need.
                in.need[c][n] = random() % 3 == 0 ? std::uint8_t(random() % 256) : 0;
                ASSERT_TRUE(record.setExpense(column, n + 1, cents(in.expense[c][n])));
                record.setNeed(column, n + 1, in.need[c][n]);
            }
        }
        for (int i = 0; i < 10; ++i) {
            in.balance[i] = amount(999999999999999);
            // Mostly sheet-like rates (whole hundredths of a percent), sometimes any field value.
            in.rate[i] = random() % 4 == 0 ? amount(9999999) : std::int64_t(random() % 10000) * 100;
            ASSERT_TRUE(record.setBalance(i + 1, cents(in.balance[i])));
            ASSERT_TRUE(record.setRate(i + 1, cents(in.rate[i])));
        }
        const BudgetResults expected = reference::compute(in);
        const BudgetResults actual = calculate(record);
        // Stops at the first round that differs. Adding or reordering a draw above changes the
        // records of all later rounds, so a round number means the same record only while the
        // draws stay as they are.
        ASSERT_EQ(actual, expected) << "round " << round;
    }
}
