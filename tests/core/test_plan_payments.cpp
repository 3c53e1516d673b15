// The plan with what the household already pays: required payments, expense lines that pay debts, the
// snowball, its own order, one-off amounts and the amount that pays everything off by a month, each
// case worked by hand.
#include "plan/PlanSettings.h"

#include <gtest/gtest.h>

using namespace tfx;

// Readable texts in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

constexpr YearMonth kDecember2026 {2026, 12};

Money cents(std::int64_t c)
{
    return Money::fromCents(c);
}

Labels lineLabels()
{
    Labels labels;
    for (int n = 1; n <= Labels::kCount; ++n)
        labels.text[std::size_t(n)] = QStringLiteral("Line %1").arg(n).leftJustified(Labels::labelWidth(n));
    return labels;
}

struct DebtLine
{
    int line;
    std::int64_t balanceCents;
    std::int64_t rateHundredths; // 1200 is 12 %
};

BudgetRecord recordWith(std::initializer_list<DebtLine> debts, std::int64_t carCents = 0)
{
    BudgetRecord r;
    r.setIncome(3000);
    for (const DebtLine &d : debts) {
        r.setBalance(d.line, cents(d.balanceCents));
        r.setRate(d.line, Money::fromUnits(d.rateHundredths));
    }
    r.setExpense(Column::Left, 10, cents(carCents)); // label 10, "Car" in the default labels
    return r;
}

// One debt in one month of the schedule.
struct Entry
{
    int month;
    int line;
    std::int64_t payment;
    std::int64_t balance;
};

struct PaymentCase
{
    const char *name;
    BudgetRecord record;
    PlanSettings settings;
    std::int64_t amountCents; // P: chosen as the sheet leaves it, before the linked lines
    PlanOrder order;
    DebtPlan::Outcome outcome;
    int months;
    std::int64_t interestCents;
    std::vector<Entry> entries;
    const char *sentence; // empty: not checked
};

PlanSettings linkedCar()
{
    PlanSettings s;
    setPaidBy(s, 1, 10);
    return s;
}

PlanSettings cardMinimum()
{
    PlanSettings s;
    s.required[1] = cents(5000);
    return s;
}

PlanSettings requiredAbove()
{
    PlanSettings s;
    s.required[0] = cents(60000);
    s.required[1] = cents(54200);
    return s;
}

PlanSettings oneOffs(std::vector<PlanOneOffAmount> amounts)
{
    PlanSettings s;
    s.oneOffs = std::move(amounts);
    return s;
}

PlanSettings myOrder(std::vector<int> lines)
{
    PlanSettings s;
    s.order = PlanOrder::Mine;
    s.myOrder = std::move(lines);
    return s;
}

} // namespace

TEST(PlanPayments, HandWorkedCases)
{
    const PaymentCase cases[] = {
        // The car loan (line 1, 1,000.00 at 12 %) is paid by the Car line's 329.00, so 429.00 go to the
        // debts each month: 10.00 of interest and 329.00 due, then the 100.00 left over. In month 3 the
        // loan needs only 159.39 to end, and the rest, 269.61, goes on to the card (line 2, 0 %) that
        // month.
        {"car loan paid by its expense line", recordWith({{1, 100000, 1200}, {2, 50000, 0}}, 32900),
            linkedCar(), 10000, PlanOrder::HighestRate, DebtPlan::Outcome::PaidOff, 4, 1739,
            {{1, 1, 42900, 58100}, {1, 2, 0, 50000}, {2, 1, 42900, 15781}, {3, 1, 15939, 0},
                {3, 2, 26961, 23039}, {4, 2, 23039, 0}},
            "Debt-free in 4 months, by March 2027, paying 17.39 in interest"},
        // The card (line 2, 1,000.00 at 24 %) asks 50.00 a month while the loan (line 1, 2,000.00 at 6 %)
        // is paid first: of 100.00 the card takes 50.00 and the loan 10.00 of interest and the 40.00
        // left, then 9.80 and 40.20.
        {"a card minimum", recordWith({{1, 200000, 600}, {2, 100000, 2400}}), cardMinimum(), 10000,
            PlanOrder::Sheet, DebtPlan::Outcome::PaidOff, -1, -1,
            {{1, 1, 5000, 196000}, {1, 2, 5000, 97000}, {2, 1, 5000, 191980}, {2, 2, 5000, 93940}}, ""},
        {"required payments above the amount", recordWith({{1, 1000000, 1200}, {2, 500000, 0}}),
            requiredAbove(), 100000, PlanOrder::HighestRate, DebtPlan::Outcome::RequiredAboveAmount, 0, 0, {},
            "The debts require 1,142.00 a month; 1,000.00 is available"},
        // 1,000.00 at 0 % paying 100.00, and 500.00 more in February 2027 (month 3): 900, 800, 200, 100, 0.
        // November 2026 is before the plan and pays nothing.
        {"one-off amount", recordWith({{1, 100000, 0}}),
            oneOffs({{{2027, 2}, cents(50000)}, {{2026, 11}, cents(90000)}}), 10000, PlanOrder::HighestRate,
            DebtPlan::Outcome::PaidOff, 5, 0, {{2, 1, 10000, 80000}, {3, 1, 60000, 20000}, {5, 1, 10000, 0}},
            ""},
        // 10.00 a month only pays the interest of 1,000.00 at 12 %, which is never, but for the 1,000.00
        // coming in the first month.
        {"a one-off amount ends what never would", recordWith({{1, 100000, 1200}}),
            oneOffs({{{2026, 12}, cents(100000)}}), 1000, PlanOrder::HighestRate, DebtPlan::Outcome::PaidOff,
            1, 1000, {{1, 1, 101000, 0}}, ""},
        {"no one-off amount: never", recordWith({{1, 100000, 1200}}), PlanSettings {}, 1000,
            PlanOrder::HighestRate, DebtPlan::Outcome::Never, 0, 0, {}, ""},
        // Line 1 100.00 at 0 %, line 2 300.00 at 60 %, 110.00 a month: line 2 placed first takes 4 months
        // and 30.54 (15.00, 10.25, 5.26, 0.03); line 1 first 5 months and 46.33.
        {"my order: line 2 first", recordWith({{1, 10000, 0}, {2, 30000, 6000}}), myOrder({2}), 11000,
            PlanOrder::Mine, DebtPlan::Outcome::PaidOff, 4, 3054, {{3, 2, 11000, 51}, {4, 1, 10000, 0}}, ""},
        {"my order: none placed is line order", recordWith({{1, 10000, 0}, {2, 30000, 6000}}), myOrder({}),
            11000, PlanOrder::Mine, DebtPlan::Outcome::PaidOff, 5, 4633,
            {{2, 1, 500, 0}, {2, 2, 10500, 21000}}, ""},
    };
    const Labels labels = lineLabels();
    for (const PaymentCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PlanDebt> debts = planDebts(c.record, labels, c.settings);
        const Money amount = cents(c.amountCents) + linkedExpenseAmount(c.record, c.settings);
        const DebtPlan plan
            = computePlan(debts, amount, c.order, true, planExtras(c.settings, kDecember2026));
        EXPECT_EQ(plan.outcome, c.outcome);
        if (c.months >= 0) {
            EXPECT_EQ(plan.months, c.months);
        }
        if (c.interestCents >= 0) {
            EXPECT_EQ(plan.totalInterest, cents(c.interestCents));
        }
        for (const Entry &e : c.entries) {
            SCOPED_TRACE(testing::Message() << "month " << e.month << ", line " << e.line);
            ASSERT_LE(e.month, int(plan.schedule.size()));
            std::size_t at = 0;
            while (at < plan.debts.size() && plan.debts[at].debt.line != e.line)
                ++at;
            ASSERT_LT(at, plan.debts.size());
            const PlanEntry &entry = plan.schedule[std::size_t(e.month - 1)][at];
            EXPECT_EQ(entry.payment, cents(e.payment));
            EXPECT_EQ(entry.balance, cents(e.balance));
        }
        // Whatever the case, no month pays more than the money for the debts and that month's one-offs.
        const PlanExtras extras = planExtras(c.settings, kDecember2026);
        for (std::size_t m = 0; m < plan.schedule.size(); ++m) {
            Money paid;
            for (const PlanEntry &e : plan.schedule[m])
                paid += e.payment;
            EXPECT_LE(paid, amount + extras.oneOffIn(int(m) + 1)) << m + 1;
        }
        if (*c.sentence) {
            EXPECT_EQ(planSentence(plan, kDecember2026), QString::fromUtf8(c.sentence));
        }
    }
}

TEST(PlanPayments, WithoutSettingsThePlanIsTheOneWithoutPayments)
{
    const BudgetRecord record = recordWith({{1, 540000, 2290}, {2, 1100000, 650}, {3, 1800000, 450}}, 32900);
    const Labels labels = lineLabels();
    EXPECT_TRUE(PlanSettings {}.isEmpty());
    EXPECT_TRUE(linkedExpenseAmount(record, PlanSettings {}).isZero());
    for (PlanOrder order : kPlanOrders) {
        for (std::int64_t amount : {18900, 23013, 23014, 113900}) {
            SCOPED_TRACE(amount);
            const DebtPlan without = computePlan(planDebts(record, labels), cents(amount), order, true);
            const DebtPlan with = computePlan(planDebts(record, labels, PlanSettings {}), cents(amount),
                order, true, planExtras(PlanSettings {}, kDecember2026));
            EXPECT_EQ(with.outcome, without.outcome);
            EXPECT_EQ(with.months, without.months);
            EXPECT_EQ(with.totalInterest, without.totalInterest);
            ASSERT_EQ(with.schedule.size(), without.schedule.size());
            for (std::size_t m = 0; m < with.schedule.size(); ++m) {
                for (std::size_t d = 0; d < with.debts.size(); ++d)
                    EXPECT_EQ(with.schedule[m][d].payment, without.schedule[m][d].payment);
            }
        }
    }
}

TEST(PlanPayments, AnExpenseLinePaysOneDebtAndOnlyWhileItIsInThePlan)
{
    const BudgetRecord record = recordWith({{1, 100000, 1200}, {3, 50000, 0}}, 32900);
    PlanSettings settings;
    setPaidBy(settings, 1, 10);
    EXPECT_EQ(linkedExpenseAmount(record, settings), cents(32900));
    // The Car line now pays line 3 instead: counted once.
    setPaidBy(settings, 3, 10);
    EXPECT_EQ(settings.paidBy[0], 0);
    EXPECT_EQ(settings.paidBy[2], 10);
    EXPECT_EQ(linkedExpenseAmount(record, settings), cents(32900));
    const std::vector<PlanDebt> debts = planDebts(record, lineLabels(), settings);
    ASSERT_EQ(debts.size(), 2u);
    EXPECT_EQ(debts[0].required, Money());
    EXPECT_EQ(debts[1].required, cents(32900));
    EXPECT_EQ(debts[1].paidBy, 10);
    // A link wins over a typed payment; a debt with no balance is not in the plan, nor is its line.
    settings.required[2] = cents(100);
    EXPECT_EQ(planDebts(record, lineLabels(), settings)[1].required, cents(32900));
    setPaidBy(settings, 2, 10);
    EXPECT_TRUE(linkedExpenseAmount(record, settings).isZero());
}

TEST(PlanPayments, MovingADebtInMyOrderStartsFromThePlansOrder)
{
    // Highest rate first: line 2 (60 %), line 3 (12 %), line 1 (0 %).
    const BudgetRecord record = recordWith({{1, 10000, 0}, {2, 30000, 6000}, {3, 20000, 1200}});
    const std::vector<PlanDebt> debts = planDebts(record, lineLabels());
    const struct
    {
        int line;
        bool earlier;
        std::vector<int> order;
    } moves[] = {
        {1, true, {2, 1, 3}}, {1, true, {1, 2, 3}}, {1, true, {1, 2, 3}}, // already first
        {3, false, {1, 2, 3}}, // already last
        {2, false, {1, 3, 2}}, {7, true, {1, 3, 2}}, // not in the plan
    };
    PlanSettings settings;
    settings.order = PlanOrder::HighestRate;
    moveInMyOrder(settings, debts, PlanOrder::HighestRate, moves[0].line, moves[0].earlier);
    EXPECT_EQ(settings.myOrder, moves[0].order);
    EXPECT_EQ(settings.order, PlanOrder::Mine);
    for (std::size_t i = 1; i < std::size(moves); ++i) {
        moveInMyOrder(settings, debts, PlanOrder::Mine, moves[i].line, moves[i].earlier);
        EXPECT_EQ(settings.myOrder, moves[i].order) << i;
    }
}

TEST(PlanPayments, TheAmountToPayOffByAMonthIsTheSmallestToTheCent)
{
    // 1,000.00 at 12 %. By January 2027 (month 2): 507.51 leaves 502.49, whose 5.02 of interest makes
    // 507.51 in month 2; 507.50 leaves 502.50, whose 5.03 makes 507.53. By December 2026: 1,010.00.
    const BudgetRecord record = recordWith({{1, 100000, 1200}});
    const std::vector<PlanDebt> debts = planDebts(record, lineLabels());
    const struct
    {
        int months;
        std::int64_t amount; // -1: none
    } cases[] = {{2, 50751}, {1, 101000}, {0, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.months);
        const std::optional<Money> amount
            = amountToPayOffBy(debts, Money(), c.months, PlanOrder::HighestRate);
        if (c.amount < 0) {
            EXPECT_FALSE(amount);
            continue;
        }
        ASSERT_TRUE(amount);
        EXPECT_EQ(*amount, cents(c.amount));
        const DebtPlan enough = computePlan(debts, *amount, PlanOrder::HighestRate, false);
        EXPECT_EQ(enough.outcome, DebtPlan::Outcome::PaidOff);
        EXPECT_LE(enough.months, c.months);
        const DebtPlan short1 = computePlan(debts, *amount - cents(1), PlanOrder::HighestRate, false);
        EXPECT_TRUE(short1.outcome != DebtPlan::Outcome::PaidOff || short1.months > c.months);
    }

    // The car line's 329.00 counts toward it: the household adds only what is missing.
    PlanSettings settings;
    setPaidBy(settings, 1, 10);
    const BudgetRecord car = recordWith({{1, 100000, 1200}}, 32900);
    const std::optional<Money> withCar = amountToPayOffBy(planDebts(car, lineLabels(), settings),
        linkedExpenseAmount(car, settings), 2, PlanOrder::HighestRate);
    ASSERT_TRUE(withCar);
    EXPECT_EQ(*withCar, cents(50751 - 32900));
    // Nothing owed: nothing to pay.
    EXPECT_EQ(amountToPayOffBy({}, Money(), 3, PlanOrder::HighestRate), Money());
}
