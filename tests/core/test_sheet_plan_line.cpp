// The sheet's line about the plan: its text for households worked by hand, and the same plan the plan's
// window shows first for each of them.
#include "controller/Recalculation.h"
#include "plan/PlanModel.h"
#include "plan/PlanSettingsFormat.h"
#include "sheet/SheetPlanLine.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <vector>

using namespace tfx;

// Readable texts in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

constexpr YearMonth kJanuary2027 {2027, 1};

struct Expense
{
    int labelNumber; // 1..30: E1..E15, then E21..E215
    std::int64_t cents;
};

struct Debt
{
    int line;
    std::int64_t balanceCents;
    std::int64_t rateHundredths; // 1200 is 12 %
};

struct Household
{
    const char *name;
    std::int32_t income;
    std::vector<Expense> expenses;
    std::vector<Debt> debts;
    PlanSettings settings;
    YearMonth first;
    const char *line;
};

void PrintTo(const Household &h, std::ostream *os)
{
    *os << h.name;
}

PlanSettings required(int line, std::int64_t cents)
{
    PlanSettings s;
    s.required[std::size_t(line - 1)] = Money::fromCents(cents);
    return s;
}

PlanSettings paidBy(int line, int labelNumber)
{
    PlanSettings s;
    setPaidBy(s, line, labelNumber);
    return s;
}

PlanSettings oneOff(YearMonth month, std::int64_t cents)
{
    PlanSettings s;
    s.oneOffs = {{month, Money::fromCents(cents)}};
    return s;
}

ProgramState stateOf(const Household &h)
{
    ProgramState state;
    state.record.setIncome(h.income);
    for (const Expense &e : h.expenses) {
        const Column column = e.labelNumber <= 15 ? Column::Left : Column::Right;
        state.record.setExpense(column, (e.labelNumber - 1) % 15 + 1, Money::fromCents(e.cents));
    }
    for (const Debt &d : h.debts) {
        state.record.setBalance(d.line, Money::fromCents(d.balanceCents));
        state.record.setRate(d.line, Money::fromUnits(d.rateHundredths));
    }
    state.planSettings = h.settings.isEmpty() ? QByteArray() : planSettingsBytes(h.settings);
    recalculate(state);
    return state;
}

const Household kHouseholds[] = {
    // 1,000.00 at 12 % with 250 a month: interest 10.00, 7.60, 5.18, 2.73, 0.26; the fifth month pays
    // the last 25.77 (the sheet's rule of thumb says 4).
    {"InterestAddsAMonth", 250, {}, {{1, 100000, 1200}}, {}, kJanuary2027,
        "With interest: 5 months, by May 2027"},
    {"OneMonth", 500, {}, {{3, 10000, 0}}, {}, kJanuary2027, "With interest: 1 month, by January 2027"},
    // Month 1 is December: the second month is in the next year.
    {"IntoTheNextYear", 500, {}, {{3, 100000, 0}}, {}, YearMonth {2026, 12},
        "With interest: 2 months, by January 2027"},
    // 999.50 of expenses leave 0.50, which the sheet's whole units drop: 999 a month, not 999.50.
    {"WholeUnitsOnly", 1000, {{1, 50}}, {{1, 99950, 0}}, {}, kJanuary2027,
        "With interest: 2 months, by February 2027"},
    // The car's 329.00 is an expense and pays the car loan: 329 a month though nothing is left.
    {"AnExpenseLinePaysTheLoan", 329, {{10, 32900}}, {{2, 65800, 0}}, paidBy(2, 10), kJanuary2027,
        "With interest: 2 months, by February 2027"},
    // 100 a month and 500 more in February: 900, 300, 200, 100, 0.
    {"AOneOffAmount", 100, {}, {{1, 100000, 0}}, oneOff({2027, 2}, 50000), kJanuary2027,
        "With interest: 5 months, by May 2027"},
    // Order and payments as the household keeps them: line 2's minimum of 150 is more than the 100 left.
    {"PaymentsDueAboveWhatIsLeft", 100, {}, {{1, 50000, 0}, {2, 50000, 0}}, required(2, 15000), kJanuary2027,
        "Payments due exceed what is left"},
    // 10.00 of interest a month, 5 left.
    {"InterestAboveWhatIsLeft", 5, {}, {{1, 100000, 1200}}, {}, kJanuary2027, "With interest: never"},
    {"SpendingMoreThanTheIncome", 100, {{1, 20000}}, {{1, 100000, 0}}, {}, kJanuary2027,
        "With interest: never"},
    // 1,000,000.00 of interest a month on a hundred million, 1,000,001 left: 1.00 goes to the balance
    // in the first month, and it would take some 1,390 months to end.
    {"BeyondAHundredYears", 1000001, {}, {{1, 10000000000, 1200}}, {}, kJanuary2027,
        "With interest: more than 100 years"},
    {"NoDebts", 1000, {{1, 10000}}, {}, {}, kJanuary2027, ""},
    // The longest plan that ends: 12.00 interest-free, paid a cent a month by a 0.01 expense line (the
    // 0.99 left over is less than a whole unit): the last cent in month 1200.
    {"TheLongestPlan", 1, {{1, 1}}, {{1, 1200, 0}}, paidBy(1, 1), kJanuary2027,
        "With interest: 1200 months, by December 2126"},
};

class SheetPlanLineCase : public ::testing::TestWithParam<Household>
{
};

TEST_P(SheetPlanLineCase, SaysWhatThePlanSays)
{
    const Household &h = GetParam();
    const ProgramState state = stateOf(h);
    SheetPlanLine line;
    EXPECT_EQ(line.text(state, h.first), QString::fromLatin1(h.line));

    // The plan's window, opened on the same budget, shows the same plan first.
    const PlanModel model(state.record, state.results, state.labels, state.numbers, h.first,
        planSettingsFromBytes(state.planSettings));
    const DebtPlan plan = sheetPlan(state, planSettingsFromBytes(state.planSettings), h.first);
    EXPECT_EQ(plan.outcome, model.plan().outcome);
    EXPECT_EQ(plan.months, model.plan().months);
    EXPECT_EQ(plan.totalInterest, model.plan().totalInterest);
}

INSTANTIATE_TEST_SUITE_P(Households, SheetPlanLineCase, ::testing::ValuesIn(kHouseholds),
    [](const auto &info) { return std::string(info.param.name); });

// The same line object follows the document's settings when they change, and back.
TEST(SheetPlanLine, FollowsTheSettingsAsTheyChange)
{
    ProgramState state = stateOf(kHouseholds[0]); // 5 months without settings
    SheetPlanLine line;
    ASSERT_EQ(line.text(state, kJanuary2027), QStringLiteral("With interest: 5 months, by May 2027"));
    state.planSettings = planSettingsBytes(required(1, 30000)); // 300 required of the 250 left
    EXPECT_EQ(line.text(state, kJanuary2027), QStringLiteral("Payments due exceed what is left"));
    state.planSettings.clear();
    EXPECT_EQ(line.text(state, kJanuary2027), QStringLiteral("With interest: 5 months, by May 2027"));
}

// A translation as the program would load it: the line's words and the plan's name of the month.
class GermanLine : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(
        const char *context, const char *source, const char * /*disambiguation*/, int /*n*/) const override
    {
        if (qstrcmp(context, "SheetPlanLine") == 0 && qstrcmp(source, "With interest: %1 months, by %2") == 0)
            return QStringLiteral("Mit Zinsen: %1 Monate, bis %2");
        if (qstrcmp(source, "May") == 0)
            return QStringLiteral("Mai");
        return {};
    }
};

// The line speaks the translation's language and names the month as the plan does, whatever locale the
// desktop sets.
TEST(SheetPlanLine, SpeaksTheTranslationAndNamesTheMonthAsThePlanDoes)
{
    const ProgramState state = stateOf(kHouseholds[0]); // 5 months
    SheetPlanLine line;
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    GermanLine german;
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    const QString translated = line.text(state, kJanuary2027);
    const QString planMonth = calendarMonthText({2027, 5});
    QCoreApplication::removeTranslator(&german);
    const QString english = line.text(state, kJanuary2027);
    QLocale::setDefault(before);
    EXPECT_EQ(translated, QStringLiteral("Mit Zinsen: 5 Monate, bis ") + planMonth);
    EXPECT_EQ(english, QStringLiteral("With interest: 5 months, by May 2027"));
}

} // namespace
