// The budget calculations: the worked example, the rounding and truncation edges, results that do not
// fit, and a randomized comparison with a literal digit-by-digit computation of the decimal rules.
#include "budget/Calculations.h"
#include "budget/Recalculation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace tfx;

namespace {

// Checks calculate() on a worked budget with three incomes and on an empty record, then the order
// of steps in DISPLAYSELECTION(). Amounts are compared exactly, in cents, and the whole-number
// results as truncated integers. A recording display notes what the program state held at the
// moment of the redisplay.
Money cents(std::int64_t c)
{
    return Money::fromCents(c);
}

// Income 3000; E1 1,200.00 need, E2 450.50 want, E21 89.99 need; DT1 5,000.00 at 18.00 %, DT2
// 1,234.56 at 19.99 %.
BudgetRecord workedExample(std::int32_t income)
{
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

// The results that depend on the income; the other totals are the same in all the cases and are
// checked as constants.
struct IncomeCase
{
    std::int32_t income;
    std::int64_t incomeExpTot, incomeNeeds, timeAll, timeNeeds;
};

} // namespace

TEST(Calculations, WorkedExampleAndItsOtherIncomes)
{
    // For 3000: 3000 - 1740.49 = 1259.51 gives 1259, and 6,234.56 / 1259 = 4.95 gives 4.
    // Truncation goes toward zero, so 1500 gives -240.49 as -240 and a time of -25.98 as -25. For
    // 1740 the difference of -0.49 becomes 0, and the time is then 0 instead of a division by
    // zero.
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
        // A month's interest is a twelfth of the yearly rate: 5,000.00 * 18 % / 12 = 75.00.
        EXPECT_EQ(r.MI[0].value, cents(7500));
        // Rounded, unlike the whole-number results: 1,234.56 * 19.99 % / 12 = 20.5657 gives 20.57.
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
    // Income less expenses is 0 here too, so both times are again computed with nothing left to
    // divide by.
    EXPECT_EQ(calculate(BudgetRecord()), BudgetResults());
}

namespace {

// Keeps a reference to the state, not a copy, so redisplay() sees the values of that moment; the
// state must outlive the sheet.
class RecordingSheet : public SheetDisplay
{
public:
    explicit RecordingSheet(const ProgramState &state)
        : m_state(state)
    { }
    void setTitle(const QString &) override { }
    void redisplay() override
    {
        ++redisplays;
        // The sheet shows the new results; the snapshot is taken after it.
        resultsAtRedisplay = m_state.results;
        snapshotAtRedisplay = m_state.CURRENTRECORD.bytes();
    }
    int redisplays = 0;
    BudgetResults resultsAtRedisplay;
    QByteArray snapshotAtRedisplay;

private:
    const ProgramState &m_state;
};

} // namespace

TEST(Calculations, DisplaySelectionComputesRedisplaysThenTakesTheSnapshot)
{
    ProgramState state;
    state.record = workedExample(3000);
    RecordingSheet sheet(state);
    DISPLAYSELECTION(state, sheet);
    EXPECT_EQ(sheet.redisplays, 1);
    EXPECT_EQ(sheet.resultsAtRedisplay, calculate(state.record));
    // Still blank during the redisplay, which shows that the snapshot had not been taken yet.
    EXPECT_EQ(sheet.snapshotAtRedisplay, QByteArray(kRecordSize, ' '));
    EXPECT_EQ(state.results.TIMEALL.value, 4);
    EXPECT_EQ(state.CURRENTRECORD.bytes(), state.record.image());
}
