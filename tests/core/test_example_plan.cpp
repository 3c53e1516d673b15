// The example budget's plan: the built document keeps its settings, and its plan worked by hand.
#include "budget/Calculations.h"
#include "budget/ExampleBudget.h"
#include "labels/SettingsFile.h"
#include "plan/ExamplePlan.h"
#include "plan/PlanModel.h"
#include "plan/PlanSettingsFormat.h"
#include "platform/DataFiles.h"
#include "store/RecordStore.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace tfx;

namespace {

TEST(ExamplePlan, TheBuiltDocumentKeepsTheExamplesPlanSettings)
{
    const QString path = findDataFile(exampleBudgetCandidates());
    ASSERT_FALSE(path.isEmpty());
    RecordStore store;
    store.open(path, AccessMode::ReadOnly);
    ASSERT_EQ(store.errorCode(), NoError);
    EXPECT_EQ(store.formatVersion(), 3); // it keeps its own line names too
    EXPECT_EQ(planSettingsFromBytes(store.planSettings()), examplePlanSettings());
    store.close();
}

// Worked by hand. What is left after all expenses is 1,384; the "Car" line's 329.00 pays the car loan, so
// 1,713.00 goes to the debts each month. Month 1's interest: Visa 3,240.75 at 22.99 % 62.09, Amex
// 1,180.20 at 19.49 % 19.17, the car loan 14,850.00 at 6.90 % 85.39, the student loan 9,600.00 at
// 4.50 % 36.00; each requires more than that (95.00, 40.00, 329.00, 100.00: 564.00), and the other
// 1,149.00 goes to the Visa, first by rate.
TEST(ExamplePlan, ItsPlanFromTheFirstLook)
{
    const BudgetRecord record = exampleBudget();
    Labels labels; // the labels a new installation has
    loadLabels(labels, SettingsFile(QStringLiteral("/nonexistent/tfx.ini")));
    const PlanModel model(
        record, calculate(record), labels, NumberFormat(), {2027, 1}, examplePlanSettings());
    const DebtPlan &plan = model.plan();
    EXPECT_EQ(plan.order, PlanOrder::HighestRate);
    EXPECT_EQ(plan.amount, Money::fromUnits(1713));
    EXPECT_EQ(plan.firstMonthInterest, Money::fromCents(20265));
    EXPECT_EQ(plan.firstMonthRequired, Money::fromUnits(564));
    ASSERT_EQ(plan.outcome, DebtPlan::Outcome::PaidOff);
    ASSERT_EQ(plan.debts.size(), 4u);
    ASSERT_GE(plan.schedule.size(), 4u);

    struct Month
    {
        int month;
        std::array<std::int64_t, 4> payment; // cents, in the plan's order: Visa, Amex, car, student
        std::array<std::int64_t, 4> balance;
    };
    const Month months[] = {
        // The Visa: 3,240.75 + 62.09 - (95.00 + 1,149.00).
        {1, {124400, 4000, 32900, 10000}, {205884, 115937, 1460639, 953600}},
        // Interest 39.44, 18.83, 83.99, 35.76: the same payments.
        {2, {124400, 4000, 32900, 10000}, {85428, 113820, 1436138, 947176}},
        // The Visa ends: 854.28 + 16.37 = 870.65; the 1,244.00 it took less that goes to the Amex with
        // its 40.00: 413.35, on 1,138.20 + 18.49.
        {3, {87065, 41335, 32900, 10000}, {0, 74334, 1411496, 940728}},
        // The Amex ends: 743.34 + 12.07 = 755.41; 1,713.00 - 755.41 - 100.00 = 857.59 to the car loan.
        {4, {0, 75541, 85759, 10000}, {0, 0, 1333853, 934256}},
    };
    for (const Month &m : months) {
        SCOPED_TRACE(m.month);
        for (std::size_t d = 0; d < 4; ++d) {
            EXPECT_EQ(plan.schedule[std::size_t(m.month - 1)][d].payment, Money::fromCents(m.payment[d]));
            EXPECT_EQ(plan.schedule[std::size_t(m.month - 1)][d].balance, Money::fromCents(m.balance[d]));
        }
    }
    EXPECT_EQ(plan.debts[0].paidOffMonth, 3);
    EXPECT_EQ(plan.debts[1].paidOffMonth, 4);

    // What the window says to pay this month, creditor by creditor.
    const std::vector<PlanCells> thisMonth = model.thisMonthRows();
    const std::vector<PlanCells> expected {{QStringLiteral("Visa 1"), QStringLiteral("1,244.00")},
        {QStringLiteral("Amex"), QStringLiteral("40.00")},
        {QStringLiteral("Car 1"), QStringLiteral("329.00")},
        {QStringLiteral("Other"), QStringLiteral("100.00")}};
    EXPECT_EQ(thisMonth, expected);
}

} // namespace
