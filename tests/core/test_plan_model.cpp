// The plan window's model without a window: the amount chosen and the what-ifs, the notes of refused
// entries, the best order, where to cut, the chart's lines, the schedule's cells and the tables' texts.
#include "budget/Calculations.h"
#include "plan/PlanModel.h"
#include "support/Household.h"

#include <gtest/gtest.h>

using namespace tfx;

// Readable texts in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

constexpr YearMonth kDecember2026 {2026, 12};

Labels lineLabels()
{
    Labels labels;
    for (int n = 1; n <= Labels::kCount; ++n)
        labels.text[std::size_t(n)] = QStringLiteral("Line %1").arg(n).leftJustified(Labels::labelWidth(n));
    return labels;
}

PlanModel modelOf(const BudgetRecord &record, const NumberFormat &numbers = {})
{
    return PlanModel(record, calculate(record), lineLabels(), numbers, kDecember2026);
}

// Two debts worked by hand: line 1 owes 100.00 at 0 %, line 2 300.00 at 60 % (5 % a month). At 110.00 a
// month, highest rate first pays line 2 off in month 4 (interest 15.00, 10.25, 5.26, 0.03) with line 1
// in the same month; line 1 first (by balance, or by line) takes a month more and 46.33 of interest
// (15.00, 15.00, 10.50, 5.53, 0.30).
BudgetRecord twoDebts()
{
    BudgetRecord r;
    r.setIncome(1000);
    r.setBalance(1, Money::fromUnits(100));
    r.setRate(1, Money());
    r.setBalance(2, Money::fromUnits(300));
    r.setRate(2, Money::fromUnits(6000));
    return r;
}

DebtPlan householdPlan(Money amount)
{
    return computePlan(planDebts(test::household(), lineLabels()), amount, PlanOrder::HighestRate, false);
}

} // namespace

TEST(PlanModel, TheAmountComesFromTheChosenSourceAndTheWhatIfsAddToIt)
{
    // The household: 1,139 left after all expenses, 1,900 after needs, wants of 761.00.
    const struct
    {
        PlanAmountSource source;
        const char *typed;
        const char *cut;
        const char *extra;
        std::int64_t cents; // what the plan pays each month
        const char *summary; // before the gain of the what-ifs, when there are any
        const char *note; // the note's start, or all of it
    } cases[] = {
        {PlanAmountSource::AfterAllExpenses, "", "", "", 113900,
            "Paying 1,139.00 a month for the debts: what is left after all expenses", ""},
        {PlanAmountSource::AfterNeeds, "", "", "", 190000,
            "Paying 1,900.00 a month for the debts: what is left after needs only",
            "What is left after needs only leaves the wants out already"},
        {PlanAmountSource::Typed, "1,500", "", "", 150000,
            "Paying 1,500.00 a month for the debts: an amount typed", ""},
        // A typed amount is used only when chosen.
        {PlanAmountSource::AfterAllExpenses, "1,500", "", "", 113900,
            "Paying 1,139.00 a month for the debts: what is left after all expenses", ""},
        {PlanAmountSource::Typed, "lots", "", "", 0, "Paying 0.00 a month for the debts: an amount typed",
            "Pay each month: "},
        // The sheet keeps whole units: wants 76.10 lower leave 1,215 after all expenses.
        {PlanAmountSource::AfterAllExpenses, "", "10%", "", 113900 + 7600,
            "Paying 1,215.00 a month for the debts: what is left after all expenses (1,139.00, wants cut by "
            "76.10, freeing 76.00)",
            "76.10 of the wants' 761.00"},
        {PlanAmountSource::Typed, "1,500", "120.50", "", 150000 + 12000,
            "Paying 1,620.00 a month for the debts: an amount typed (1,500.00, wants cut by 120.50, freeing "
            "120.00)",
            ""},
        // What is left after needs leaves the wants out already: a cut typed counts as nothing.
        {PlanAmountSource::AfterNeeds, "", "120.50", "100", 190000 + 10000,
            "Paying 2,000.00 a month for the debts: what is left after needs only (1,900.00, 100.00 extra)",
            "What is left after needs only leaves the wants out already: cutting them frees nothing."},
        {PlanAmountSource::AfterAllExpenses, "", "761.01", "", 113900,
            "Paying 1,139.00 a month for the debts: what is left after all expenses",
            "Cut wants by: The wants come to 761.00: a cut cannot be more."},
        {PlanAmountSource::AfterAllExpenses, "", "", "-5", 113900,
            "Paying 1,139.00 a month for the debts: what is left after all expenses",
            "Pay extra: The amount cannot be below 0."},
        {PlanAmountSource::AfterAllExpenses, "", "150%", "", 113900,
            "Paying 1,139.00 a month for the debts: what is left after all expenses",
            "Cut wants by: A percentage of the wants goes from 0% to 100%."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
            << int(c.source) << " '" << c.typed << "' '" << c.cut << "' '" << c.extra << "'");
        PlanModel model = modelOf(test::household());
        model.setTypedAmount(QString::fromUtf8(c.typed));
        model.setAmountSource(c.source);
        model.setCutText(QString::fromUtf8(c.cut));
        model.setExtraText(QString::fromUtf8(c.extra));
        const Money amount = Money::fromCents(c.cents);
        EXPECT_EQ(model.plan().amount, amount);
        for (PlanOrder order : kPlanOrders)
            EXPECT_EQ(model.orderPlan(order).amount, amount);
        EXPECT_EQ(model.sentence(), planSentence(householdPlan(amount), kDecember2026));
        const QString summary = model.amountSummary();
        EXPECT_TRUE(summary.startsWith(QString::fromUtf8(c.summary))) << summary.toStdString();
        EXPECT_TRUE(summary.endsWith(QLatin1Char('.')));
        if (QByteArray(c.note).isEmpty()) {
            EXPECT_EQ(model.whatIfNote(), QString());
        } else {
            EXPECT_TRUE(model.whatIfNote().startsWith(QString::fromUtf8(c.note)))
                << model.whatIfNote().toStdString();
        }
    }
    // The three refusals together, in the order of the fields.
    PlanModel model = modelOf(test::household());
    model.setAmountSource(PlanAmountSource::Typed);
    model.setTypedAmount(QStringLiteral("x"));
    model.setCutText(QStringLiteral("y"));
    model.setExtraText(QStringLiteral("-1"));
    const QString note = model.whatIfNote();
    const qsizetype cut = note.indexOf(QStringLiteral(" Cut wants by: "));
    EXPECT_TRUE(note.startsWith(QStringLiteral("Pay each month: "))) << note.toStdString();
    EXPECT_GT(cut, 0) << note.toStdString();
    EXPECT_TRUE(note.endsWith(QStringLiteral(" Pay extra: The amount cannot be below 0.")))
        << note.toStdString();
}

TEST(PlanModel, TheSummarySaysWhatTheWhatIfsGainAgainstThePlanWithoutThem)
{
    PlanModel model = modelOf(test::household());
    EXPECT_EQ(model.amountSummary(),
        QStringLiteral("Paying 1,139.00 a month for the debts: what is left after all expenses."));
    model.setExtraText(QStringLiteral("100"));
    const QString gain = planSavingText(
        planSaving(householdPlan(Money::fromUnits(1139)), householdPlan(Money::fromUnits(1239))));
    ASSERT_FALSE(gain.isEmpty());
    EXPECT_EQ(model.amountSummary(),
        QStringLiteral(
            "Paying 1,239.00 a month for the debts: what is left after all expenses (1,139.00, 100.00 "
            "extra): ")
            + gain + QLatin1Char('.'));

    // Never either way: the what-if gains nothing.
    model.setAmountSource(PlanAmountSource::Typed);
    model.setTypedAmount(QStringLiteral("189"));
    model.setExtraText(QStringLiteral("1"));
    EXPECT_EQ(model.amountSummary(),
        QStringLiteral(
            "Paying 190.00 a month for the debts: an amount typed (189.00, 1.00 extra): no sooner."));
}

TEST(PlanModel, TheComparisonNamesTheBestOrderAndWhatTheOthersCostAgainstIt)
{
    const struct
    {
        const char *name;
        BudgetRecord record;
        const char *typed;
        std::optional<PlanOrder> best;
        std::array<PlanCells, 3> rows;
    } cases[] = {
        {"line 2 first saves a month", twoDebts(), "110", PlanOrder::HighestRate,
            {PlanCells {"Highest rate first", "4 months", "March 2027", "30.54", "Best"},
                PlanCells {"Smallest balance first", "5 months", "April 2027", "46.33",
                    "1 month later, 15.79 more interest"},
                PlanCells {
                    "Sheet order", "5 months", "April 2027", "46.33", "1 month later, 15.79 more interest"}}},
        // The household's three orders take the same months and interest: the first is the best.
        {"all the same", test::household(), "1139", PlanOrder::HighestRate,
            {PlanCells {"Highest rate first", "33 months", "August 2029", "2,727.16", "Best"},
                PlanCells {"Smallest balance first", "33 months", "August 2029", "2,727.16", "Same"},
                PlanCells {"Sheet order", "33 months", "August 2029", "2,727.16", "Same"}}},
        // Below line 2's 15.00 of interest nothing ends: no best, no interest.
        {"none ends", twoDebts(), "15", std::nullopt,
            {PlanCells {"Highest rate first", "Never", "Never", "", ""},
                PlanCells {"Smallest balance first", "Never", "Never", "", ""},
                PlanCells {"Sheet order", "Never", "Never", "", ""}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PlanModel model = modelOf(c.record);
        model.setAmountSource(PlanAmountSource::Typed);
        model.setTypedAmount(QString::fromLatin1(c.typed));
        EXPECT_EQ(model.bestOrder(), c.best);
        const std::vector<PlanComparisonRow> rows = model.comparisonRows();
        ASSERT_EQ(rows.size(), 3u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].order, kPlanOrders[i]);
            EXPECT_EQ(rows[i].cells, c.rows[i]) << i;
        }
    }
}

TEST(PlanModel, TheChosenOrderGivesThePlanEachDebtTheChartAndTheSchedule)
{
    PlanModel model = modelOf(twoDebts());
    model.setAmountSource(PlanAmountSource::Typed);
    model.setTypedAmount(QStringLiteral("110"));
    EXPECT_EQ(
        model.sentence(), QStringLiteral("Debt-free in 4 months, by March 2027, paying 30.54 in interest"));

    // Each debt in the plan's order: line 2 first.
    const std::vector<PlanCells> debts = model.debtRows();
    ASSERT_EQ(debts.size(), 2u);
    EXPECT_EQ(debts[0], (PlanCells {"Line 32", "300.00", "60.00%", "month 4, March 2027", "30.54"}));
    EXPECT_EQ(debts[1], (PlanCells {"Line 31", "100.00", "0.00%", "month 4, March 2027", "0.00"}));

    // The chart in line order, from the balance at the start to 0.
    const std::vector<PlanChartLine> lines = model.chartLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].name, QStringLiteral("Line 31"));
    const auto money = [](const std::vector<std::int64_t> &cents) {
        std::vector<Money> values;
        for (std::int64_t c : cents)
            values.push_back(Money::fromCents(c));
        return values;
    };
    EXPECT_EQ(lines[0].owed, money({10000, 10000, 10000, 10000, 0}));
    EXPECT_EQ(lines[1].owed, money({30000, 20500, 10525, 51, 0}));
    EXPECT_EQ(model.chartHighest(), Money::fromUnits(300));
    EXPECT_EQ(model.chartTitle(), QStringLiteral("Still owed, month by month"));

    // The schedule: Month, Date, then payment, interest and what is owed of each debt in the plan's order.
    ASSERT_EQ(model.scheduleRowCount(), 4);
    ASSERT_EQ(model.scheduleColumnCount(), 8);
    const PlanCells headers {"Month", "Date", "Line 32 paid", "Line 32 interest", "Line 32 owed",
        "Line 31 paid", "Line 31 interest", "Line 31 owed"};
    const std::array<PlanCells, 2> cells {
        PlanCells {"1", "December 2026", "110.00", "15.00", "205.00", "0.00", "0.00", "100.00"},
        PlanCells {"4", "March 2027", "0.54", "0.03", "0.00", "100.00", "0.00", "0.00"}};
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(model.scheduleHeader(column), headers[std::size_t(column)]);
        EXPECT_EQ(model.scheduleText(0, column), cells[0][std::size_t(column)]) << column;
        EXPECT_EQ(model.scheduleText(3, column), cells[1][std::size_t(column)]) << column;
    }
    EXPECT_EQ(model.scheduleText(4, 0), QString());

    // Line 1 first: line 1 is paid off in month 2.
    model.setOrder(PlanOrder::Sheet);
    EXPECT_EQ(model.plan().order, PlanOrder::Sheet);
    EXPECT_EQ(
        model.debtRows()[0], (PlanCells {"Line 31", "100.00", "0.00%", "month 2, January 2027", "0.00"}));
    EXPECT_EQ(model.scheduleHeader(2), QStringLiteral("Line 31 paid"));
    EXPECT_EQ(model.chartLines()[1].owed, money({30000, 30000, 21000, 11050, 603, 0}));

    // Below the interest: no schedule, the chart holds the balances alone, and says why.
    model.setTypedAmount(QStringLiteral("10"));
    EXPECT_EQ(model.scheduleRowCount(), 0);
    EXPECT_EQ(model.chartLines()[1].owed, money({30000}));
    EXPECT_EQ(model.chartTitle(), QStringLiteral("Never paid off: the interest is not covered"));
}

TEST(PlanModel, WhereToCutIsWorkedOutAtTheAmountBeforeTheWhatIfs)
{
    PlanModel model = modelOf(test::household());
    const Money base = Money::fromUnits(1139);
    std::vector<PlanCells> rows = model.cutRows();
    // The wants by amount, largest first, with their share of the income of 4,200.
    ASSERT_EQ(rows.size(), 5u);
    const char *wants[][3] = {{"Line 4", "320.00", "7.62%"}, {"Line 17", "186.00", "4.43%"},
        {"Line 16", "150.00", "3.57%"}, {"Line 6", "60.00", "1.43%"}, {"Line 5", "45.00", "1.07%"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rows[i].size(), 5u);
        EXPECT_EQ(rows[i][0], QString::fromLatin1(wants[i][0]));
        EXPECT_EQ(rows[i][1], QString::fromLatin1(wants[i][1]));
        EXPECT_EQ(rows[i][2], QString::fromLatin1(wants[i][2]));
    }
    const DebtPlan dropped = householdPlan(base + Money::fromUnits(320));
    EXPECT_EQ(rows[0][3], QString::number(householdPlan(base).months - dropped.months));
    EXPECT_EQ(rows[0][4], planMoneyText(householdPlan(base).totalInterest - dropped.totalInterest));

    // A what-if leaves where to cut as it was; choosing a row puts its amount into "Cut wants by".
    model.setExtraText(QStringLiteral("100"));
    EXPECT_EQ(model.cutRows(), rows);
    model.setExtraText(QString());
    model.chooseCut(0);
    EXPECT_EQ(model.cutText(), QStringLiteral("320.00"));
    EXPECT_EQ(model.plan().amount, base + Money::fromUnits(320));
    EXPECT_EQ(model.sentence(), planSentence(dropped, kDecember2026));
    model.chooseCut(5); // past the last row: nothing changes
    EXPECT_EQ(model.cutText(), QStringLiteral("320.00"));

    // Where nothing ends, each want alone would end it.
    model.setCutText(QString());
    model.setAmountSource(PlanAmountSource::Typed);
    model.setTypedAmount(QStringLiteral("189"));
    rows = model.cutRows();
    EXPECT_EQ(
        rows[0][3], QStringLiteral("Ends in ") + planMonthsText(householdPlan(Money::fromUnits(189 + 320))));
    EXPECT_EQ(rows[0][4], QString());

    // Without income, no share of it.
    PlanModel noIncome = modelOf(test::household(0));
    EXPECT_EQ(noIncome.cutRows()[0][2], QString());
}

TEST(PlanModel, TheChartsAxesAreWholeMonthsAndAmountsInTheNumberFormat)
{
    // One debt of 10,000.00 at 12 %: 100.01 a month takes 934 months.
    BudgetRecord loan;
    loan.setIncome(1000);
    loan.setBalance(1, Money::fromUnits(10000));
    loan.setRate(1, Money::fromUnits(1200));
    const struct
    {
        const char *what;
        BudgetRecord record;
        const char *typed; // empty: what is left after all expenses
        const char *numbers;
        int months; // the plan's
        std::vector<std::int64_t> monthTicks; // from 0, a whole step apart, the last at or past the end
        std::vector<const char *> amountTicks;
    } cases[] = {
        // 33 months: a step of 6; the highest balance 18,000.00, a step of 5,000.00.
        {"the household", test::household(), "", "US", 33, {0, 6, 12, 18, 24, 30, 36},
            {"0.00", "5,000.00", "10,000.00", "15,000.00", "20,000.00"}},
        {"the household in euros", test::household(), "", "de_DE", 33, {0, 6, 12, 18, 24, 30, 36},
            {"0,00 €", "5.000,00 €", "10.000,00 €", "15.000,00 €", "20.000,00 €"}},
        // Never: no month computed, yet the axis runs to month 1 and no further.
        {"never", test::household(), "10", "US", 0, {0, 1},
            {"0.00", "5,000.00", "10,000.00", "15,000.00", "20,000.00"}},
        // 4 months: one by one; 300.00 in six steps of 50.00.
        {"two debts", twoDebts(), "110", "US", 4, {0, 1, 2, 3, 4},
            {"0.00", "50.00", "100.00", "150.00", "200.00", "250.00", "300.00"}},
        // 934 months: ten years a step.
        {"a long loan", loan, "100.01", "US", 934, {0, 120, 240, 360, 480, 600, 720, 840, 960},
            {"0.00", "2,000.00", "4,000.00", "6,000.00", "8,000.00", "10,000.00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PlanModel model = modelOf(c.record, NumberFormat::fromSetting(QString::fromLatin1(c.numbers)));
        if (QByteArray(c.typed).size() > 0) {
            model.setAmountSource(PlanAmountSource::Typed);
            model.setTypedAmount(QString::fromLatin1(c.typed));
        }
        ASSERT_EQ(model.scheduleRowCount(), c.months);
        std::vector<PlanChartTick> months;
        for (const std::int64_t m : c.monthTicks)
            months.push_back({m, QString::number(m)});
        EXPECT_EQ(model.chartMonthTicks(), months);
        std::vector<QString> amounts;
        for (const PlanChartTick &tick : model.chartAmountTicks())
            amounts.push_back(QString(tick.text).replace(QChar(0x00A0), QLatin1Char(' ')));
        EXPECT_EQ(amounts, std::vector<QString>(c.amountTicks.begin(), c.amountTicks.end()));
    }
}

TEST(PlanModel, TheChoicesCarryTheirValuesAndAmountsFollowTheNumberFormat)
{
    const NumberFormat german = NumberFormat::fromSetting(QStringLiteral("de_DE"));
    PlanModel model = modelOf(test::household(), german);
    const std::vector<PlanChoice<PlanAmountSource>> sources = model.amountChoices();
    ASSERT_EQ(sources.size(), 3u);
    const QString euro = QChar(0x00A0) + QStringLiteral("€");
    EXPECT_EQ(sources[0].value, PlanAmountSource::AfterAllExpenses);
    EXPECT_EQ(sources[0].text, QStringLiteral("What is left after all expenses (1.139,00%1)").arg(euro));
    EXPECT_EQ(sources[1].value, PlanAmountSource::AfterNeeds);
    EXPECT_EQ(sources[1].text, QStringLiteral("What is left after needs only (1.900,00%1)").arg(euro));
    EXPECT_EQ(sources[2].value, PlanAmountSource::Typed);
    EXPECT_EQ(sources[2].text, QStringLiteral("An amount I type"));

    const std::vector<PlanChoice<PlanOrder>> orders = PlanModel::orderChoices();
    ASSERT_EQ(orders.size(), kAllPlanOrders.size());
    for (std::size_t i = 0; i < orders.size(); ++i) {
        EXPECT_EQ(orders[i].value, kAllPlanOrders[i]);
        EXPECT_EQ(orders[i].text, planOrderName(kAllPlanOrders[i]));
    }
    EXPECT_EQ(orders.back().text, QStringLiteral("My order"));

    // Typed and chosen amounts are read and written the German way.
    model.setAmountSource(PlanAmountSource::Typed);
    model.setTypedAmount(QStringLiteral("1.500"));
    EXPECT_EQ(model.plan().amount, Money::fromUnits(1500));
    model.chooseCut(0);
    EXPECT_EQ(model.cutText(), QStringLiteral("320,00%1").arg(euro));
    EXPECT_EQ(model.plan().amount, Money::fromUnits(1820));
    EXPECT_TRUE(model.whatIfNote().isEmpty()) << model.whatIfNote().toStdString();
}

TEST(PlanModel, TheHouseholdsSettingsShapeThePlan)
{
    // 429 of income and the Car line's 329.00 leave 100 a month; the Car line pays the car loan (line 1,
    // 1,000.00 at 12 %), the card (line 2, 500.00 at 0 %) asks nothing. Worked by hand in the payments
    // test: 4 months and 17.39 of interest.
    BudgetRecord record;
    record.setIncome(429);
    record.setExpense(Column::Left, 10, Money::fromUnits(329));
    record.setBalance(1, Money::fromUnits(1000));
    record.setRate(1, Money::fromUnits(1200));
    record.setBalance(2, Money::fromUnits(500));
    PlanSettings settings;
    setPaidBy(settings, 1, 10);
    PlanModel model(record, calculate(record), lineLabels(), NumberFormat(), kDecember2026, settings);
    EXPECT_EQ(model.amountSummary(),
        QStringLiteral(
            "Paying 100.00 a month for the debts: what is left after all expenses, and 329.00 of the "
            "expense lines that pay debts."));
    EXPECT_EQ(
        model.sentence(), QStringLiteral("Debt-free in 4 months, by March 2027, paying 17.39 in interest"));
    EXPECT_EQ(model.thisMonthRows(), (std::vector<PlanCells> {{"Line 31", "429.00"}, {"Line 32", "0.00"}}));
    EXPECT_EQ(model.paymentRows(),
        (std::vector<PlanCells> {{"Line 31", "329.00", "Line 10"}, {"Line 32", "interest", ""}}));
    // The Car line is a want, but it already goes to the debts: nothing to cut, and a cut of the wants
    // cannot take its 329.00 a second time.
    EXPECT_TRUE(model.cutRows().empty());
    model.setCutText(QStringLiteral("100%"));
    EXPECT_EQ(model.plan().amount, Money::fromUnits(429));
    model.setCutText(QStringLiteral("10"));
    EXPECT_EQ(
        model.whatIfNote(), QStringLiteral("Cut wants by: The wants come to 0.00: a cut cannot be more."));
    EXPECT_EQ(model.plan().amount, Money::fromUnits(429));
    model.setCutText(QString());
    EXPECT_EQ(model.expenseChoices().front().text, QStringLiteral("None"));
    EXPECT_EQ(model.expenseChoices()[10].value, 10);
    EXPECT_EQ(model.expenseChoices()[10].text, QStringLiteral("Line 10"));

    // Both debts gone by January 2027 (month 2): 427.27 a month leaves 253.73 on the loan in month 1,
    // which with 2.54 of interest and the card's 500.00 takes all of 756.27 in month 2; 427.26 leaves
    // 0.02 on the card.
    EXPECT_EQ(model.payOffByText(), QString());
    model.setPayOffBy(YearMonth {2027, 1});
    EXPECT_EQ(model.payOffByText(),
        QStringLiteral("To be debt-free by January 2027, pay 427.27 a month: 327.27 more than now"));
    model.setExtraText(QStringLiteral("427.27"));
    EXPECT_EQ(model.payOffByText(),
        QStringLiteral("To be debt-free by January 2027, pay 427.27 a month: 100.00 less than now"));
    EXPECT_EQ(model.plan().months, 2);
    model.setExtraText(QString());
    model.setPayOffBy(YearMonth {2026, 11});
    EXPECT_EQ(model.payOffByText(), QStringLiteral("November 2026 is before the plan starts."));

    // The card moved first: my order, a fourth row against the best. The loan still takes its 329.00:
    // 10.00, 6.81, 3.59 and 0.33 of interest.
    model.moveDebt(2, true);
    EXPECT_EQ(model.order(), PlanOrder::Mine);
    EXPECT_EQ(model.plan().order, PlanOrder::Mine);
    EXPECT_EQ(
        model.sentence(), QStringLiteral("Debt-free in 4 months, by March 2027, paying 20.73 in interest"));
    const std::vector<PlanComparisonRow> rows = model.comparisonRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].order, PlanOrder::Mine);
    EXPECT_EQ(
        rows[3].cells, (PlanCells {"My order", "4 months", "March 2027", "20.73", "3.34 more interest"}));
    EXPECT_EQ(rows[0].cells[4], QStringLiteral("Best"));

    // A required payment typed, refused and accepted; one-off amounts refused and accepted.
    model.setRequiredText(2, QStringLiteral("abc"));
    EXPECT_TRUE(model.requiredNote().startsWith(QStringLiteral("Required payment: ")))
        << model.requiredNote().toStdString();
    EXPECT_EQ(model.settings().required[1], Money());
    model.setRequiredText(2, QStringLiteral("25"));
    EXPECT_EQ(model.requiredNote(), QString());
    EXPECT_EQ(model.paymentRows()[1][1], QStringLiteral("25.00"));
    model.addOneOff({2026, 11}, QStringLiteral("100"));
    EXPECT_EQ(model.oneOffNote(), QStringLiteral("One-off amount: November 2026 is before the plan starts."));
    model.addOneOff({2027, 1}, QStringLiteral("0"));
    EXPECT_EQ(model.oneOffNote(), QStringLiteral("One-off amount: The amount must be above 0."));
    EXPECT_TRUE(model.settings().oneOffs.empty());
    model.addOneOff({2027, 1}, QStringLiteral("1,000"));
    EXPECT_EQ(model.oneOffNote(), QString());
    EXPECT_EQ(model.plan().months, 2);

    // What is kept with the budget.
    PlanSettings kept;
    setPaidBy(kept, 1, 10);
    kept.required[1] = Money::fromUnits(25);
    kept.order = PlanOrder::Mine;
    kept.myOrder = {2, 1};
    kept.oneOffs = {{{2027, 1}, Money::fromUnits(1000)}};
    kept.payOffBy = YearMonth {2026, 11};
    EXPECT_EQ(model.settings(), kept);
    model.removeOneOff(0);
    EXPECT_TRUE(model.settings().oneOffs.empty());
}
