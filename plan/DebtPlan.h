// The debt-free plan: month by month, with interest, until every debt of the sheet is paid off.
#pragma once

#include "budget/BudgetRecord.h"
#include "budget/Money.h"
#include "budget/Pictures.h"
#include "labels/Labels.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tfx {

// The order in which what is left after the required payments goes to the debts.
enum class PlanOrder {
    HighestRate, // ties: smaller balance, then line number
    SmallestBalance, // ties: higher rate, then line number
    Sheet, // line 1 to 10
    Mine, // the household's own order of lines; lines it leaves out follow in line order
};
// The orders compared side by side.
inline constexpr std::array<PlanOrder, 3> kPlanOrders {
    PlanOrder::HighestRate, PlanOrder::SmallestBalance, PlanOrder::Sheet};
// Every order a plan can take, the household's own last.
inline constexpr std::array<PlanOrder, 4> kAllPlanOrders {
    PlanOrder::HighestRate, PlanOrder::SmallestBalance, PlanOrder::Sheet, PlanOrder::Mine};

// A plan gives up after this many months (a hundred years).
inline constexpr int kPlanMonthLimit = 1200;

// A calendar month; month is 1..12.
struct YearMonth
{
    int year = 2000;
    int month = 1;

    bool operator==(const YearMonth &) const = default;
};

// The calendar month of plan month `planMonth`, month 1 being `first`.
YearMonth planCalendarMonth(YearMonth first, int planMonth);
// The plan month of calendar month `month`, month 1 being `first`; 0 or less for a month before it.
int planMonthOf(YearMonth first, YearMonth month);

// One debt line of the sheet that is in the plan.
struct PlanDebt
{
    int line = 1; // 1..10
    QString label; // without its filling blanks
    Money balance; // DTn
    Money rate; // DRn: hundredths of a percent, as the record holds it (1800.00 is 18 %)
    // What the creditor asks each month; 0 asks for the interest alone. The amount of the expense line
    // that pays the debt, when one does.
    Money required = Money();
    int paidBy = 0; // the label number (1..30) of the expense line that pays it; 0: none
};

// What a plan needs beyond the debts and the monthly amount: the household's own order and the
// one-off amounts, each spent in the plan's order in its month.
struct PlanExtras
{
    std::vector<int> myOrder; // debt lines, first paid first
    struct OneOff
    {
        int month = 1; // plan month, 1 being the first
        Money amount;
    };
    std::vector<OneOff> oneOffs;

    // The one-off amounts of plan month `month`, added up.
    Money oneOffIn(int month) const;
};

// The debt lines of the record whose balance is above zero, in line order, named by their labels, with
// no required payments.
std::vector<PlanDebt> planDebts(const BudgetRecord &record, const Labels &labels);

// Where the monthly amount comes from by default.
enum class PlanAmountSource {
    AfterAllExpenses, // INCOMEEXPTOT
    AfterNeeds, // INCOMENEEDS
    Typed,
};

// One debt in one month of the schedule.
struct PlanEntry
{
    Money payment;
    Money interest;
    Money balance; // still owed at the end of the month
};

struct PlanDebtResult
{
    PlanDebt debt;
    int paidOffMonth = 0; // 0: not paid off within the plan
    Money interest; // charged over the plan
};

struct DebtPlan
{
    enum class Outcome {
        NoDebts, // nothing to pay off
        PaidOff, // every debt paid off in `months`
        Never, // the amount does not exceed the first month's interest
        BeyondLimit, // not paid off within kPlanMonthLimit months
        RequiredAboveAmount, // the amount is less than the first month's required payments
    };

    PlanOrder order = PlanOrder::HighestRate;
    Money amount; // P, for the debts each month
    Outcome outcome = Outcome::NoDebts;
    int months = 0; // PaidOff: the month the last debt is paid; BeyondLimit: the months computed
    Money firstMonthInterest; // what the debts cost in interest in month 1
    Money firstMonthRequired; // what the debts require in month 1: each at least its interest
    Money startingDebt;
    Money totalInterest;
    Money totalPaid;
    Money stillOwed; // at the end of the last month computed: 0 when paid off
    std::vector<PlanDebtResult> debts; // in the plan's order
    // Month by month (m - 1), one entry per debt in the order of `debts`; empty unless asked for.
    std::vector<std::vector<PlanEntry>> schedule;

    bool paidOff() const { return outcome == Outcome::PaidOff || outcome == Outcome::NoDebts; }
};

// The debts' places in `order` (indices into `debts`); `myOrder` lists the lines of PlanOrder::Mine.
std::vector<std::size_t> planSequence(
    const std::vector<PlanDebt> &debts, PlanOrder order, const std::vector<int> &myOrder = {});

// One month's interest of a balance at a yearly rate: balance x rate / 120000, rounded half away from
// zero to the cent (the sheet's monthly interest); a negative rate counts as 0.
Money monthlyInterest(Money balance, Money rate);

// The plan for `debts` with `amount` for them each month in `order` (computePlan). Month by month:
// every debt still owed is charged its interest and paid its required payment (at least the interest,
// at most what pays it off); what is left of the amount, with the month's one-off amounts, goes to the
// debts in the plan's order, each paid off before the next gets any. The amount stays the same every
// month, so what a paid-off debt no longer takes goes to the next. The schedule is kept only when asked
// for: comparisons need the totals alone.
DebtPlan computePlan(const std::vector<PlanDebt> &debts, Money amount, PlanOrder order, bool withSchedule,
    const PlanExtras &extras = {});

// The three orders' plans, in the order of kPlanOrders.
std::array<DebtPlan, 3> comparePlans(const std::vector<PlanDebt> &debts, Money amount, bool withSchedule);

// The smallest monthly amount, to the cent, with which every debt is paid off by plan month
// `months`; `fixed` is added to it each month (the expense lines that pay debts). None when no amount
// does it (months below 1).
std::optional<Money> amountToPayOffBy(const std::vector<PlanDebt> &debts, Money fixed, int months,
    PlanOrder order, const PlanExtras &extras = {});

// What one plan gains over another.
struct PlanSaving
{
    // Both plans end: how many months sooner and how much less interest `better` takes.
    std::optional<int> monthsSooner;
    std::optional<Money> interestSaved;
    // The base never ends (or not within the limit) and `better` does.
    bool endsWhereBaseDoesNot = false;
};
PlanSaving planSaving(const DebtPlan &base, const DebtPlan &better);

// A want of the sheet: an expense line not marked as a need, with an amount above zero.
struct WantLine
{
    Column column = Column::Left;
    int line = 1; // 1..15 within its column
    int labelNumber = 1; // 1..30
    QString label;
    Money amount;
};

// The wants ranked by amount, largest first (ties: label number).
std::vector<WantLine> rankedWants(const BudgetRecord &record, const Labels &labels);

// What cutting the wants by `cut` frees each month for the debts when the plan pays what is left after
// all expenses: how much more the sheet leaves (INCOMEEXPTOT) once they are that much lower. The sheet
// keeps whole units, so a cut of 48.75 frees 48 or 49.
Money freedByCut(const BudgetRecord &record, Money cut);

// The wants that can be cut: those with an amount above 0 that pay no debt, added up.
Money cuttableWants(const BudgetRecord &record, const std::vector<PlanDebt> &debts);

// Where to cut: a want, its share of the income and what dropping it alone would gain.
struct CutCandidate
{
    WantLine want;
    std::optional<Money> shareOfIncome; // percent with two places; none when the income is not above 0
    DebtPlan plan; // the plan of the sheet with the want at 0
    PlanSaving saving;
};
// Each want dropped alone from a plan paying `amount` a month: what it frees (freedByCut) is added, as
// the sheet would leave it with the want at 0; from what is left after needs only it frees nothing.
// The wants that pay a debt (a debt's `paidBy`) are not offered: their amount already goes to it.
std::vector<CutCandidate> cutCandidates(const BudgetRecord &record, const Labels &labels,
    const std::vector<PlanDebt> &debts, Money amount, PlanOrder order, const PlanExtras &extras = {},
    PlanAmountSource source = PlanAmountSource::AfterAllExpenses);

// The what-if "Cut wants by": an amount, or a percentage of the wants' total.
struct CutAmount
{
    std::optional<Money> amount; // empty when refused
    QString reason; // why, when refused
    bool percent = false;
};
// "120", "120.50", "10%", "12.5 %"; blank is 0. Percentages from 0 to 100 of `wantTotal`, rounded to
// the cent; amounts as a money entry reads them, from 0 to `wantTotal`. Under a locale the numbers are read
// in its forms ("120,50", "12,5 %"), as the sheet's entries read them.
CutAmount parseCutAmount(const QString &text, Money wantTotal, const NumberFormat &format = {});
// "Pay extra each month": an amount not below 0; blank is 0.
CutAmount parseExtraAmount(const QString &text, const NumberFormat &format = {});

// Texts the window, the printout and the export share; amounts in `format` ("US" for the export).
// "2,727.16"; "-563.00"; "2.727,16 €" under de_DE.
QString planMoneyText(Money value, const NumberFormat &format = {});
// When one debt of `plan` is paid off: "month 6, May 2027", or as planMonthsText() says.
QString planPaidOffText(const DebtPlan &plan, const PlanDebtResult &debt, YearMonth first);
// A rate field as a percentage: "22.90%".
QString planRateText(Money rate, const NumberFormat &format = {});
// A percentage with two places: "12.50%", "12,50%" under de_DE.
QString planPercentText(Money percent, const NumberFormat &format = {});
// "August 2029".
QString calendarMonthText(YearMonth month);
// "Highest rate first", "Smallest balance first", "Sheet order".
QString planOrderName(PlanOrder order);
// "rate", "balance", "sheet": the export's names of the orders.
QString planOrderKey(PlanOrder order);
std::optional<PlanOrder> planOrderFromKey(const QString &key);
// "Debt-free in 33 months, by August 2029, paying 2,727.16 in interest", or "Never: ...".
QString planSentence(const DebtPlan &plan, YearMonth first, const NumberFormat &format = {});
// "33 months", "1 month", "Never", "More than 100 years".
QString planMonthsText(const DebtPlan &plan);
// "August 2029", or "Never" / "More than 100 years".
QString planEndText(const DebtPlan &plan, YearMonth first);
// "3 months sooner, 412.20 less interest", "debt-free where it was never", or empty for no gain.
QString planSavingText(const PlanSaving &saving, const NumberFormat &format = {});

} // namespace tfx
