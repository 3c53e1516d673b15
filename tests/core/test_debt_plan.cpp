// The debt-free plan's arithmetic: outside figures, the household, the sum checks, the orders, the
// edge cases, where to cut and the texts built from a plan.
#include "budget/Calculations.h"
#include "plan/DebtPlan.h"
#include "support/Household.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tfx;

// Readable texts in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

Money cents(std::int64_t c)
{
    return Money::fromCents(c);
}

// A debt of `balanceCents` at `rateHundredths` hundredths of a percent (2290 is 22.90 %).
PlanDebt debt(int line, std::int64_t balanceCents, std::int64_t rateHundredths)
{
    return {line, QStringLiteral("Debt %1").arg(line), cents(balanceCents), Money::fromUnits(rateHundredths)};
}

Labels defaultLabels()
{
    Labels labels;
    for (int n = 1; n <= Labels::kCount; ++n)
        labels.text[std::size_t(n)] = QStringLiteral("Line %1").arg(n).leftJustified(Labels::labelWidth(n));
    return labels;
}

// Whatever the inputs: the payments are the starting debt plus the interest, no month pays more than
// the amount, every balance follows from the one before, and the per-debt figures add up.
void expectSound(const DebtPlan &plan)
{
    ASSERT_EQ(plan.schedule.size(), std::size_t(plan.months));
    EXPECT_EQ(plan.totalPaid + plan.stillOwed, plan.startingDebt + plan.totalInterest);
    if (plan.paidOff()) {
        EXPECT_TRUE(plan.stillOwed.isZero());
    } else {
        EXPECT_GT(plan.stillOwed, Money());
    }
    if (plan.outcome == DebtPlan::Outcome::Never) {
        EXPECT_LE(plan.amount, plan.firstMonthInterest);
        EXPECT_TRUE(plan.totalPaid.isZero());
    }
    std::vector<Money> owed;
    for (const PlanDebtResult &d : plan.debts)
        owed.push_back(d.debt.balance);
    Money paid;
    Money interest;
    std::vector<Money> debtInterest(plan.debts.size());
    for (std::size_t m = 0; m < plan.schedule.size(); ++m) {
        SCOPED_TRACE(m + 1);
        Money month;
        for (std::size_t d = 0; d < plan.debts.size(); ++d) {
            const PlanEntry &e = plan.schedule[m][d];
            EXPECT_EQ(e.interest, monthlyInterest(owed[d], plan.debts[d].debt.rate));
            EXPECT_EQ(e.balance, owed[d] + e.interest - e.payment);
            EXPECT_GE(e.balance, Money());
            EXPECT_GE(e.payment, e.interest);
            owed[d] = e.balance;
            month += e.payment;
            debtInterest[d] += e.interest;
            paid += e.payment;
            interest += e.interest;
        }
        EXPECT_LE(month, plan.amount);
        // Only the month that pays the last debt off may leave part of the amount unused.
        if (m + 1 < plan.schedule.size()) {
            EXPECT_EQ(month, plan.amount);
        }
    }
    EXPECT_EQ(paid, plan.totalPaid);
    Money left;
    for (Money b : owed)
        left += b;
    EXPECT_EQ(left, plan.stillOwed);
    EXPECT_EQ(interest, plan.totalInterest);
    for (std::size_t d = 0; d < plan.debts.size(); ++d) {
        EXPECT_EQ(debtInterest[d], plan.debts[d].interest);
        const int month = plan.debts[d].paidOffMonth;
        if (month > 0) {
            EXPECT_TRUE(plan.schedule[std::size_t(month - 1)][d].balance.isZero());
            if (month > 1) {
                EXPECT_GT(plan.schedule[std::size_t(month - 2)][d].balance, Money());
            }
        }
    }
    if (plan.outcome == DebtPlan::Outcome::PaidOff) {
        for (const PlanDebtResult &d : plan.debts)
            EXPECT_GE(d.paidOffMonth, 1);
        const auto last = std::max_element(plan.debts.begin(), plan.debts.end(),
            [](const PlanDebtResult &a, const PlanDebtResult &b) { return a.paidOffMonth < b.paidOffMonth; });
        EXPECT_EQ(last->paidOffMonth, plan.months);
    }
}

struct OutsideCase
{
    const char *name;
    std::int64_t balance;
    std::int64_t rate;
    std::int64_t amount;
    int months;
    std::int64_t interestLow, interestHigh; // what other calculators give, to the unit
};

} // namespace

// One debt against the closed form n = -ln(1 - iB/P) / ln(1 + i), i = rate / 12: the last, partial
// month counts, so the plan ends in the month after the whole months the formula gives.
TEST(DebtPlan, OneDebtMatchesOutsideFigures)
{
    const OutsideCase cases[] = {
        {"8,000 at 7 % paying 150 (64.07)", 800000, 700, 15000, 65, 1600, 1620},
        {"10,000 at 20 % paying 500 (24.53)", 1000000, 2000, 50000, 25, 2265, 2267},
        {"100,000 at 13.25 % paying 1,125.75 (360.10)", 10000000, 1325, 112575, 361, 305370, 305395},
    };
    for (const OutsideCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (PlanOrder order : kPlanOrders) {
            const DebtPlan plan = computePlan({debt(1, c.balance, c.rate)}, cents(c.amount), order, true);
            EXPECT_EQ(plan.outcome, DebtPlan::Outcome::PaidOff);
            EXPECT_EQ(plan.months, c.months);
            EXPECT_GE(plan.totalInterest, Money::fromUnits(c.interestLow));
            EXPECT_LE(plan.totalInterest, Money::fromUnits(c.interestHigh));
            expectSound(plan);
        }
    }
}

// A month's interest is balance x rate / 120000 in cents, half a cent up; worked out in exact integers
// on both sides of 2^43 cents (8,796,093,022,208), above which the arithmetic takes 128 bits.
TEST(DebtPlan, MonthlyInterestToTheCentAtEverySize)
{
    struct Case
    {
        std::int64_t balance; // cents
        std::int64_t rate; // the rate field in cents: 1800.00 (18 %) is 180000
        std::int64_t interest; // cents
    };
    const Case cases[] = {
        {1000000, 180000, 15000}, // 10,000.00 at 18 %: 150.00
        {60, 100000, 1}, // 0.60 at 10 %: half a cent, up
        {59, 100000, 0}, // just under half a cent
        {8796093022150, 120000, 87960930222}, // at 12 %: ...221.50, up
        {8796093022207, 999900, 732934451075}, // the largest below 2^43, at 99.99 %
        {8796093022208, 999900, 732934451075}, // 2^43
        {8796093022250, 120000, 87960930223}, // above 2^43: ...222.50, up
        {10000000000000, 999900, 833250000000},
        {999999999999999, 999900, 83325000000000}, // 15 digits at 99.99 %
        {1000000, -50000, 0}, // a negative rate counts as 0
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.balance);
        EXPECT_EQ(monthlyInterest(cents(c.balance), cents(c.rate)), cents(c.interest));
    }
}

TEST(DebtPlan, HouseholdPaysOffIn33MonthsByAugust2029)
{
    const Labels labels = defaultLabels();
    const BudgetRecord record = test::household();
    const BudgetResults results = calculate(record);
    ASSERT_EQ(results.INCOMEEXPTOT.value, 1139);
    ASSERT_EQ(results.TIMEALL.value, 30); // what the sheet shows without interest

    const std::vector<PlanDebt> debts = planDebts(record, labels);
    ASSERT_EQ(debts.size(), 3u);
    const DebtPlan plan = computePlan(debts, Money::fromUnits(1139), PlanOrder::HighestRate, true);
    EXPECT_EQ(plan.outcome, DebtPlan::Outcome::PaidOff);
    EXPECT_EQ(plan.months, 33);
    EXPECT_EQ(plan.totalInterest, cents(272716));
    EXPECT_EQ(plan.startingDebt, cents(3440000));
    EXPECT_EQ(plan.firstMonthInterest, cents(23013));
    EXPECT_EQ(plan.firstMonthInterest, results.MONTHLYDEBT.value);
    expectSound(plan);
    // Month 1's interest of each debt is the sheet's monthly interest.
    for (std::size_t d = 0; d < plan.debts.size(); ++d)
        EXPECT_EQ(plan.schedule[0][d].interest, results.MI[std::size_t(plan.debts[d].debt.line - 1)].value);
    // The highest rate first: 22.90 %, then 6.50 %, then 4.50 %; each paid off no earlier than the one
    // before.
    ASSERT_EQ(plan.debts.size(), 3u);
    EXPECT_EQ(plan.debts[0].debt.line, 1);
    EXPECT_EQ(plan.debts[1].debt.line, 2);
    EXPECT_EQ(plan.debts[2].debt.line, 3);
    EXPECT_LE(plan.debts[0].paidOffMonth, plan.debts[1].paidOffMonth);
    EXPECT_LE(plan.debts[1].paidOffMonth, plan.debts[2].paidOffMonth);
    EXPECT_EQ(plan.debts[2].paidOffMonth, 33);
    EXPECT_EQ(plan.debts[0].debt.label, QStringLiteral("Line 31"));

    EXPECT_EQ(planSentence(plan, {2026, 12}),
        QStringLiteral("Debt-free in 33 months, by August 2029, paying 2,727.16 in interest"));
    EXPECT_EQ(planEndText(plan, {2026, 12}), QStringLiteral("August 2029"));
    EXPECT_EQ(planPaidOffText(plan, plan.debts[2], {2026, 12}), QStringLiteral("month 33, August 2029"));
    PlanDebtResult unpaid = plan.debts[0];
    unpaid.paidOffMonth = 0;
    const DebtPlan never = computePlan(debts, Money::fromUnits(189), PlanOrder::HighestRate, false);
    EXPECT_EQ(planPaidOffText(never, unpaid, {2026, 12}), QStringLiteral("Never"));

    // Every order ends; the highest rate first costs the least interest of the three.
    const std::array<DebtPlan, 3> all = comparePlans(debts, Money::fromUnits(1139), true);
    for (const DebtPlan &p : all) {
        SCOPED_TRACE(planOrderKey(p.order).toStdString());
        EXPECT_EQ(p.outcome, DebtPlan::Outcome::PaidOff);
        expectSound(p);
        EXPECT_GE(p.totalInterest, all[0].totalInterest);
    }
    // Here the smallest balance has the highest rate and the sheet lists them so: the three agree.
    EXPECT_EQ(all[1].totalInterest, all[0].totalInterest);
    EXPECT_EQ(all[2].months, all[0].months);
}

TEST(DebtPlan, HouseholdWithLessLeftThanItsInterestNeverEnds)
{
    const std::vector<PlanDebt> debts = planDebts(test::household(), defaultLabels());
    // 189 left: the sheet shows 182 months; the interest alone is 230.13 a month.
    const DebtPlan plan = computePlan(debts, Money::fromUnits(189), PlanOrder::HighestRate, true);
    EXPECT_EQ(plan.outcome, DebtPlan::Outcome::Never);
    EXPECT_TRUE(plan.schedule.empty());
    EXPECT_EQ(planSentence(plan, {2026, 12}),
        QStringLiteral(
            "Never: the 189.00 left each month does not cover the 230.13 of interest the debts cost "
            "each month"));
    EXPECT_EQ(planMonthsText(plan), QStringLiteral("Never"));
    for (std::int64_t nothing : {0, -56300}) {
        const DebtPlan none = computePlan(debts, cents(nothing), PlanOrder::Sheet, false);
        EXPECT_EQ(none.outcome, DebtPlan::Outcome::Never);
        EXPECT_EQ(planSentence(none, {2026, 12}),
            QStringLiteral(
                "Never: nothing is left each month for the debts, which cost 230.13 in interest each "
                "month"));
    }
}

TEST(DebtPlan, OrdersAndTheirTies)
{
    // Line 1: 500 at 10 %; line 2: 300 at 18 %; line 3: 300 at 18 %; line 4: 100 at 10 %; line 5: 300 at 20
    // %.
    const std::vector<PlanDebt> debts = {debt(1, 50000, 1000), debt(2, 30000, 1800), debt(3, 30000, 1800),
        debt(4, 10000, 1000), debt(5, 30000, 2000)};
    struct Case
    {
        PlanOrder order;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {PlanOrder::HighestRate, {5, 2, 3, 4, 1}},
        {PlanOrder::SmallestBalance, {4, 5, 2, 3, 1}},
        {PlanOrder::Sheet, {1, 2, 3, 4, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(planOrderKey(c.order).toStdString());
        std::vector<int> lines;
        for (std::size_t i : planSequence(debts, c.order))
            lines.push_back(debts[i].line);
        EXPECT_EQ(lines, c.lines);
        const DebtPlan plan = computePlan(debts, cents(20000), c.order, true);
        lines.clear();
        for (const PlanDebtResult &d : plan.debts)
            lines.push_back(d.debt.line);
        EXPECT_EQ(lines, c.lines);
        expectSound(plan);
        // Only the first debt still owed gets more than its interest, so they end in the plan's order.
        for (std::size_t d = 1; d < plan.debts.size(); ++d)
            EXPECT_LE(plan.debts[d - 1].paidOffMonth, plan.debts[d].paidOffMonth);
    }
    // A negative rate counts as 0 % in the order and in the interest.
    const std::vector<PlanDebt> negative = {debt(1, 10000, -500), debt(2, 20000, 0)};
    const std::vector<std::size_t> byRate = planSequence(negative, PlanOrder::HighestRate);
    EXPECT_EQ(negative[byRate[0]].line, 1); // both at 0 %: the smaller balance first
    EXPECT_EQ(monthlyInterest(cents(10000), Money::fromUnits(-500)), Money());
}

namespace {

struct EdgeCase
{
    const char *name;
    std::vector<PlanDebt> debts;
    std::int64_t amount;
    DebtPlan::Outcome outcome;
    int months;
    std::int64_t interest;
};

std::vector<PlanDebt> tenDebts()
{
    std::vector<PlanDebt> debts;
    for (int line = 1; line <= 10; ++line)
        debts.push_back(debt(
            line, std::int64_t(100000) * line, std::int64_t(300) * line)); // 1,000 at 3 % .. 10,000 at 30 %
    return debts;
}

} // namespace

TEST(DebtPlan, EdgeCases)
{
    using O = DebtPlan::Outcome;
    const EdgeCase cases[] = {
        // 10,000 at 12 % costs exactly 100.00 in month 1.
        {"one debt, the amount exactly its interest", {debt(1, 1000000, 1200)}, 10000, O::Never, 0, 0},
        // The closed form gives 925.6 months; while the interest rounds back up to 100.00 the first
        // years pay off a cent a month.
        {"one debt, one cent above its interest", {debt(1, 1000000, 1200)}, 10001, O::PaidOff, 934, -1},
        {"a debt at 0 %", {debt(1, 100000, 0)}, 10000, O::PaidOff, 10, 0},
        {"at 0 % a cent a month: exactly the limit", {debt(1, 1200, 0)}, 1, O::PaidOff, 1200, 0},
        {"at 0 % a cent a month: one cent past the limit", {debt(1, 1201, 0)}, 1, O::BeyondLimit, 1200, 0},
        // 50.00 at 12 %: 0.50 of interest, paid off in month 1 with 50.50.
        {"a balance below one month's payment", {debt(1, 5000, 1200)}, 10000, O::PaidOff, 1, 50},
        {"no debt with a balance", {}, 10000, O::NoDebts, 0, 0},
        {"ten debts", tenDebts(), 200000, O::PaidOff, -1, -1},
        {"the interest of 0.125 rounds up to 0.13", {debt(1, 15000, 100)}, 13, O::Never, 0, 0},
        {"one cent above that interest", {debt(1, 15000, 100)}, 14, O::BeyondLimit, 1200, -1},
    };
    for (const EdgeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const DebtPlan plan = computePlan(c.debts, cents(c.amount), PlanOrder::HighestRate, true);
        EXPECT_EQ(plan.outcome, c.outcome);
        if (c.months >= 0) {
            EXPECT_EQ(plan.months, c.months);
        }
        if (c.interest >= 0) {
            EXPECT_EQ(plan.totalInterest, cents(c.interest));
        }
        expectSound(plan);
    }
}

TEST(DebtPlan, TenDebtsPayOffInOrderAndEveryOrderCostsAtLeastTheHighestRateFirst)
{
    const std::vector<PlanDebt> debts = tenDebts();
    const std::array<DebtPlan, 3> plans = comparePlans(debts, cents(200000), true);
    for (const DebtPlan &plan : plans) {
        SCOPED_TRACE(planOrderKey(plan.order).toStdString());
        ASSERT_EQ(plan.debts.size(), 10u);
        EXPECT_EQ(plan.outcome, DebtPlan::Outcome::PaidOff);
        EXPECT_EQ(plan.startingDebt, cents(5500000));
        EXPECT_GE(plan.totalInterest, plans[0].totalInterest);
        for (std::size_t d = 1; d < plan.debts.size(); ++d)
            EXPECT_LE(plan.debts[d - 1].paidOffMonth, plan.debts[d].paidOffMonth);
        expectSound(plan);
    }
    // Here the highest rate is also the largest balance, so the orders really differ.
    EXPECT_GT(plans[1].totalInterest, plans[0].totalInterest);
    // Without the schedule the figures are the same.
    const DebtPlan lean = computePlan(debts, cents(200000), PlanOrder::SmallestBalance, false);
    EXPECT_TRUE(lean.schedule.empty());
    EXPECT_EQ(lean.months, plans[1].months);
    EXPECT_EQ(lean.totalInterest, plans[1].totalInterest);
}

TEST(DebtPlan, OnlyDebtsWithABalanceAreInThePlan)
{
    BudgetRecord record;
    record.setBalance(2, cents(100000));
    record.setRate(2, Money::fromUnits(1200));
    record.setBalance(4, cents(-50000));
    record.setRate(4, Money::fromUnits(1800));
    record.setBalance(10, cents(1));
    Labels labels = defaultLabels();
    labels.text[40] = QStringLiteral("Car loan").leftJustified(15);
    const std::vector<PlanDebt> debts = planDebts(record, labels);
    ASSERT_EQ(debts.size(), 2u);
    EXPECT_EQ(debts[0].line, 2);
    EXPECT_EQ(debts[0].balance, cents(100000));
    EXPECT_EQ(debts[0].rate, Money::fromUnits(1200));
    EXPECT_EQ(debts[1].line, 10);
    EXPECT_EQ(debts[1].label, QStringLiteral("Car loan"));
}

TEST(DebtPlan, CalendarMonths)
{
    struct Case
    {
        YearMonth first;
        int month;
        YearMonth expected;
        const char *text;
    };
    const Case cases[] = {
        {{2026, 12}, 1, {2026, 12}, "December 2026"},
        {{2026, 12}, 2, {2027, 1}, "January 2027"},
        {{2026, 12}, 33, {2029, 8}, "August 2029"},
        {{2026, 1}, 12, {2026, 12}, "December 2026"},
        {{2026, 1}, 1200, {2125, 12}, "December 2125"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(planCalendarMonth(c.first, c.month), c.expected);
        EXPECT_EQ(calendarMonthText(c.expected), QString::fromLatin1(c.text));
    }
}

TEST(DebtPlan, WhereToCutRanksTheWantsAndPlansEachDropped)
{
    const BudgetRecord record = test::household();
    const Labels labels = defaultLabels();
    const std::vector<PlanDebt> debts = planDebts(record, labels);
    const Money amount = Money::fromUnits(1139);
    const std::vector<CutCandidate> cuts
        = cutCandidates(record, labels, debts, amount, PlanOrder::HighestRate);
    // The needs (E1..E3) are not wants; the wants by amount: E4 320, E22 186, E21 150, E6 60, E5 45.
    struct Expected
    {
        int labelNumber;
        std::int64_t amount;
        std::int64_t shareHundredths; // of a percent of 4,200
    };
    const Expected expected[]
        = {{4, 32000, 762}, {17, 18600, 443}, {16, 15000, 357}, {6, 6000, 143}, {5, 4500, 107}};
    ASSERT_EQ(cuts.size(), std::size(expected));
    const DebtPlan base = computePlan(debts, amount, PlanOrder::HighestRate, false);
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        SCOPED_TRACE(i);
        const CutCandidate &c = cuts[i];
        EXPECT_EQ(c.want.labelNumber, expected[i].labelNumber);
        EXPECT_EQ(c.want.amount, cents(expected[i].amount));
        EXPECT_EQ(c.want.label, QStringLiteral("Line %1").arg(expected[i].labelNumber));
        ASSERT_TRUE(c.shareOfIncome.has_value());
        EXPECT_EQ(*c.shareOfIncome, cents(expected[i].shareHundredths));
        // The same plan as the window would make with the amount added.
        const DebtPlan dropped = computePlan(debts, amount + c.want.amount, PlanOrder::HighestRate, false);
        EXPECT_EQ(c.plan.months, dropped.months);
        EXPECT_EQ(c.plan.totalInterest, dropped.totalInterest);
        ASSERT_TRUE(c.saving.monthsSooner.has_value());
        EXPECT_EQ(*c.saving.monthsSooner, base.months - dropped.months);
        EXPECT_EQ(*c.saving.interestSaved, base.totalInterest - dropped.totalInterest);
        EXPECT_GT(*c.saving.interestSaved, Money());
        if (i > 0) {
            EXPECT_LE(*c.saving.monthsSooner, *cuts[i - 1].saving.monthsSooner);
        }
    }
    // An income not above 0 has no shares; a budget that never ends gains an end.
    const BudgetRecord broke = test::household(0);
    const std::vector<CutCandidate> none
        = cutCandidates(broke, labels, debts, Money::fromUnits(189), PlanOrder::Sheet);
    ASSERT_FALSE(none.empty());
    EXPECT_FALSE(none[0].shareOfIncome.has_value());
    // Even the smallest want, 45.00, added to 189 covers the 230.13 of interest.
    for (const CutCandidate &c : none) {
        EXPECT_TRUE(c.saving.endsWhereBaseDoesNot);
        EXPECT_FALSE(c.saving.monthsSooner.has_value());
        EXPECT_EQ(c.plan.outcome, DebtPlan::Outcome::PaidOff);
    }
    EXPECT_EQ(planSavingText(none[0].saving), QStringLiteral("debt-free where it was not before"));
}

TEST(DebtPlan, WhatIfFields)
{
    struct Case
    {
        const char *text;
        std::int64_t expected; // cents; -1: refused
        bool percent;
    };
    // The wants total 761.00.
    const Case cut[] = {
        {"", 0, false},
        {"120", 12000, false},
        {"761", 76100, false}, // every want cut
        {"761.01", -1, false}, // more than the wants
        {"1,200.50", -1, false},
        {"10%", 7610, true},
        {"12.5 %", 9513, true}, // 95.125 rounds half away from zero
        {"100%", 76100, true},
        {"0%", 0, true},
        {"101%", -1, true},
        {"-5%", -1, true},
        {"%", -1, true},
        {"-20", -1, false},
        {"abc", -1, false},
    };
    for (const Case &c : cut) {
        SCOPED_TRACE(c.text);
        const CutAmount parsed = parseCutAmount(QString::fromLatin1(c.text), cents(76100));
        EXPECT_EQ(parsed.percent, c.percent);
        if (c.expected < 0) {
            EXPECT_FALSE(parsed.amount.has_value());
            EXPECT_FALSE(parsed.reason.isEmpty());
        } else {
            ASSERT_TRUE(parsed.amount.has_value()) << parsed.reason.toStdString();
            EXPECT_EQ(*parsed.amount, cents(c.expected));
        }
    }
    EXPECT_EQ(parseCutAmount(QStringLiteral("1,000"), cents(84274)).reason,
        QStringLiteral("The wants come to 842.74: a cut cannot be more."));
    EXPECT_EQ(parseExtraAmount(QStringLiteral("50")).amount, cents(5000));
    EXPECT_FALSE(parseExtraAmount(QStringLiteral("10%")).amount.has_value());
    EXPECT_FALSE(parseExtraAmount(QStringLiteral("-1")).amount.has_value());
}

TEST(DebtPlan, Texts)
{
    struct MoneyCase
    {
        std::int64_t cents;
        const char *text;
    };
    const MoneyCase money[] = {{0, "0.00"}, {5, "0.05"}, {272716, "2,727.16"}, {-56300, "-563.00"},
        {123456789012345678, "1,234,567,890,123,456.78"}};
    for (const MoneyCase &c : money)
        EXPECT_EQ(planMoneyText(cents(c.cents)), QString::fromLatin1(c.text));

    EXPECT_EQ(planRateText(Money::fromUnits(2290)), QStringLiteral("22.90%"));
    EXPECT_EQ(planRateText(Money::fromUnits(5)), QStringLiteral("0.05%"));
    for (PlanOrder order : kPlanOrders)
        EXPECT_EQ(planOrderFromKey(planOrderKey(order)), order);
    EXPECT_FALSE(planOrderFromKey(QStringLiteral("avalanche")).has_value());

    const DebtPlan one = computePlan({debt(1, 5000, 0)}, cents(10000), PlanOrder::Sheet, false);
    EXPECT_EQ(planSentence(one, {2027, 3}),
        QStringLiteral("Debt-free in 1 month, by March 2027, paying 0.00 in interest"));
    const DebtPlan beyond = computePlan({debt(1, 1201, 0)}, cents(1), PlanOrder::Sheet, false);
    EXPECT_EQ(planMonthsText(beyond), QStringLiteral("More than 100 years"));
    EXPECT_TRUE(
        planSentence(beyond, {2027, 3}).startsWith(QStringLiteral("Debt-free in more than 100 years")));

    PlanSaving saving;
    saving.monthsSooner = 3;
    saving.interestSaved = cents(41220);
    EXPECT_EQ(planSavingText(saving), QStringLiteral("3 months sooner, 412.20 less interest"));
    saving.monthsSooner = 0;
    saving.interestSaved = Money();
    EXPECT_EQ(planSavingText(saving), QString());
}
