// The debt-free plan as its window shows it: the what-ifs typed, the plans they give and every text.
#pragma once

#include "budget/BudgetRecord.h"
#include "budget/BudgetResults.h"
#include "budget/Money.h"
#include "budget/Pictures.h"
#include "labels/Labels.h"
#include "plan/DebtPlan.h"
#include "plan/DebtPlanPrint.h"
#include "plan/PlanSettings.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tfx {

// The fixed texts of the plan's window, in the order they appear.
enum class PlanCaption {
    WindowTitle,
    PayEachMonth,
    TypedAmountHint,
    Order,
    WhatIf,
    CutWantsBy,
    CutHint,
    PayExtra,
    ExtraHint,
    ThisMonth,
    Payments,
    RequiredHint,
    MoveUp,
    MoveDown,
    PayOffBy,
    NoPayOffBy,
    OneOff,
    AddOneOff,
    RemoveOneOff,
    ThreeOrders,
    WhereToCut,
    ChartTitle,
    ChartMonth,
    ChartTab,
    ScheduleTab,
    EachDebtTab,
    Print,
};

// One row of a table in the window: its cells' texts, left to right.
using PlanCells = std::vector<QString>;

// One order's row of the comparison.
struct PlanComparisonRow
{
    PlanOrder order = PlanOrder::HighestRate;
    PlanCells cells; // Order | Months | Debt-free by | Interest | Against the best
};

// One choice of a box: the value it stands for and its text.
template<typename T> struct PlanChoice
{
    T value;
    QString text;
};

// One debt's line in the chart: what is still owed at the start (month 0) and after each month.
struct PlanChartLine
{
    int line = 1;
    QString name;
    std::vector<Money> owed;
};

// One labelled place on an axis of the chart: a month, or an amount in cents.
struct PlanChartTick
{
    std::int64_t value = 0;
    QString text;

    bool operator==(const PlanChartTick &) const = default;
};

class PlanModel
{
    Q_DECLARE_TR_FUNCTIONS(PlanModel)
public:
    // Built from the sheet's record and results as they were last saved, its labels and number format;
    // month 1 of the plan is `first`. Nothing of the document is kept or changed.
    // `settings` are what the household keeps with the budget about its plan.
    PlanModel(const BudgetRecord &record, const BudgetResults &results, const Labels &labels,
        const NumberFormat &numbers, YearMonth first, const PlanSettings &settings = {});

    // What the user chooses and types. A text that cannot be read counts as nothing and says why in
    // the what-if note.
    void setAmountSource(PlanAmountSource source);
    void setTypedAmount(const QString &text);
    void setOrder(PlanOrder order);
    void setCutText(const QString &text);
    void setExtraText(const QString &text);
    // A row of where to cut chosen: the want's amount becomes the text of "Cut wants by".
    void chooseCut(std::size_t row);
    // Whether cutting the wants frees anything: not from what is left after needs only, which leaves
    // them out already. Where it does not, "Cut wants by" counts as nothing and `cutUnavailableText`
    // says why.
    bool cutAvailable() const { return m_source != PlanAmountSource::AfterNeeds; }
    static QString cutUnavailableText();
    // What debt line `line` requires each month, as typed; blank for its interest alone. Refused, the
    // payment stays as it was and `requiredNote` says why.
    void setRequiredText(int line, const QString &text);
    // Expense line `labelNumber` (1..30; 0: none) pays debt line `line`.
    void setPaidBy(int line, int labelNumber);
    // Debt line `line` one place earlier or later in the household's own order, which becomes the plan's.
    void moveDebt(int line, bool earlier);
    // A one-off amount typed for calendar month `month`; refused, `oneOffNote` says why.
    void addOneOff(YearMonth month, const QString &text);
    void removeOneOff(std::size_t index);
    // The month to be debt-free by; none for no such aim.
    void setPayOffBy(std::optional<YearMonth> month);

    PlanAmountSource amountSource() const { return m_source; }
    bool usesTypedAmount() const { return m_source == PlanAmountSource::Typed; }
    PlanOrder order() const { return m_order; }
    const QString &cutText() const { return m_cutText; }
    const NumberFormat &numbers() const { return m_numbers; }
    YearMonth firstMonth() const { return m_first; }
    // What the household set: what is kept with the budget (the what-ifs are not).
    const PlanSettings &settings() const { return m_settings; }
    const QString &requiredNote() const { return m_requiredNote; }
    const QString &oneOffNote() const { return m_oneOffNote; }
    // The money for the debts each month beyond what the sheet leaves: the expense lines that pay debts.
    Money linkedAmount() const { return m_linked; }

    // The choices of "Pay each month" and "Order", in the order the boxes list them.
    std::vector<PlanChoice<PlanAmountSource>> amountChoices() const;
    static std::vector<PlanChoice<PlanOrder>> orderChoices();
    // The expense lines that can pay a debt: "None", then each line by its label.
    std::vector<PlanChoice<int>> expenseChoices() const;

    // The plan of the chosen order with the what-ifs (with its schedule), and each order's.
    const DebtPlan &plan() const { return m_plan; }
    const DebtPlan &orderPlan(PlanOrder order) const;
    // The order that ends soonest at the least interest; none when no order ends.
    std::optional<PlanOrder> bestOrder() const;
    // The debts of the sheet in the plan, in line order.
    const std::vector<PlanDebt> &debts() const { return m_debts; }

    // "Debt-free in 33 months, by August 2029, paying 2,727.16 in interest".
    QString sentence() const;
    // What the plan pays and where from, with the what-ifs' gain: "Paying ... expenses: 2 months sooner".
    QString amountSummary() const;
    // Why a what-if was refused, or what a percentage of the wants comes to; empty otherwise.
    const QString &whatIfNote() const { return m_note; }
    // "To be debt-free by December 2027, pay 2,315.40 a month: 607.40 more than now"; empty without
    // a month to aim for.
    QString payOffByText() const;
    // What to pay each creditor this month in the chosen plan: Debt | Payment, in the plan's order.
    std::vector<PlanCells> thisMonthRows() const;
    // "This month: Car 1 429.00, Visa 1 50.00"; empty when nothing is paid.
    QString thisMonthText() const;
    // The months a one-off amount or the month to be debt-free by can name: month 1 on, ten years.
    std::vector<PlanChoice<YearMonth>> monthChoices() const;
    // Each debt of the sheet in line order: Debt | Required | Paid by, as the household set them.
    std::vector<PlanCells> paymentRows() const;

    static QString caption(PlanCaption caption);
    static PlanCells comparisonHeaders();
    static PlanCells cutHeaders();
    static PlanCells debtHeaders();
    static PlanCells paymentHeaders();

    // The three orders, in the order of kPlanOrders, and the household's own when it has one.
    std::vector<PlanComparisonRow> comparisonRows() const;
    // Each debt of the chosen plan, in its order: Debt | Balance | Rate | Paid off in | Interest.
    std::vector<PlanCells> debtRows() const;
    // Where to cut: Want | Amount | Of income | Months sooner | Interest saved.
    std::vector<PlanCells> cutRows() const;

    // The chart: one line per debt, in line order, and the highest amount it reaches.
    std::vector<PlanChartLine> chartLines() const;
    Money chartHighest() const;
    QString chartTitle() const;
    // The month axis: whole months from 0, a step of 1, 2, 3, 6 or 12 months or whole years apart, few
    // enough to read, the last at or past the plan's end.
    std::vector<PlanChartTick> chartMonthTicks() const;
    // The amount axis: from 0 at a round step to the highest balance or past it, in the number format.
    std::vector<PlanChartTick> chartAmountTicks() const;

    // The schedule: a row a month; Month, Date, then each debt's payment, interest and what is owed.
    int scheduleRowCount() const { return int(m_plan.schedule.size()); }
    int scheduleColumnCount() const { return 2 + 3 * int(m_plan.debts.size()); }
    QString scheduleText(int row, int column) const;
    QString scheduleHeader(int column) const;

    // The plan as the printout's rows.
    std::vector<PlanRow> printRows() const;

private:
    // The amount before the what-ifs changed (source, typed amount, order): where to cut follows.
    void recomputeBase();
    // A what-if changed: the plans of the three orders follow.
    void recomputeWhatIf();

    // What the plan pays each month and where from, without the what-ifs' gain.
    QString amountText() const;
    // The debts and what the linked lines add, after a change of the settings.
    void applySettings();
    bool hasMyOrder() const;

    BudgetRecord m_record;
    Labels m_labels;
    NumberFormat m_numbers;
    YearMonth m_first;
    std::vector<PlanDebt> m_debts;
    Money m_afterAll; // INCOMEEXPTOT
    Money m_afterNeeds; // INCOMENEEDS
    Money m_wantTotal; // the wants that can be cut: WANTTOT without the lines that pay debts

    PlanSettings m_settings;
    Money m_linked;
    PlanExtras m_extras;
    QString m_requiredNote;
    QString m_oneOffNote;

    PlanAmountSource m_source = PlanAmountSource::AfterAllExpenses;
    PlanOrder m_order = PlanOrder::HighestRate;
    QString m_typedText;
    QString m_cutText;
    QString m_extraText;

    Money m_base; // the amount before the what-ifs
    Money m_cut; // as typed
    Money m_freed; // what the cut frees, as the sheet would leave it
    Money m_extra;
    QString m_note;
    DebtPlan m_basePlan; // the chosen order at the base amount
    DebtPlan m_plan; // the chosen order with the what-ifs, with its schedule
    std::array<DebtPlan, kPlanOrders.size()> m_orders; // with the what-ifs
    DebtPlan m_mine; // the household's own order with the what-ifs
    std::vector<CutCandidate> m_cuts;
};

// The month it is now: month 1 of a plan opened today.
YearMonth currentMonth();

} // namespace tfx
