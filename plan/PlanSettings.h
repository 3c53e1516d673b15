// What a household keeps with its budget about its plan: required payments, the expense lines that pay
// debts, the order, its own order, one-off amounts and the month to be debt-free by.
#pragma once

#include "budget/BudgetRecord.h"
#include "budget/Money.h"
#include "labels/Labels.h"
#include "plan/DebtPlan.h"

#include <array>
#include <optional>
#include <vector>

namespace tfx {

// An extra payment in one calendar month: a tax refund of 1,500.00 in April 2027.
struct PlanOneOffAmount
{
    YearMonth month;
    Money amount;

    bool operator==(const PlanOneOffAmount &) const = default;
};

struct PlanSettings
{
    // By debt line (index 0 is line 1): what the creditor asks each month, 0 for the interest alone.
    std::array<Money, 10> required {};
    // By debt line: the label number (1..30) of the expense line that pays it, 0 for none. An expense
    // line pays one debt at most; its amount is then that debt's required payment.
    std::array<int, 10> paidBy {};
    PlanOrder order = PlanOrder::HighestRate;
    std::vector<int> myOrder; // debt lines, first paid first
    std::vector<PlanOneOffAmount> oneOffs;
    std::optional<YearMonth> payOffBy;

    bool operator==(const PlanSettings &) const = default;
    // Nothing set: the plan is planned as a budget without settings is.
    bool isEmpty() const { return *this == PlanSettings {}; }
};

// The amount of expense line `labelNumber` (1..30: E1..E15, then E21..E215) of `record`.
Money expenseLineAmount(const BudgetRecord &record, int labelNumber);

// The debts of the plan (see planDebts) with their required payments: a linked expense line's amount,
// else the typed one.
std::vector<PlanDebt> planDebts(
    const BudgetRecord &record, const Labels &labels, const PlanSettings &settings);

// What the expense lines that pay debts in the plan add to the money for the debts each month.
Money linkedExpenseAmount(const BudgetRecord &record, const PlanSettings &settings);

// The household's own order and its one-off amounts from month `first` on.
PlanExtras planExtras(const PlanSettings &settings, YearMonth first);

// Lets expense line `labelNumber` pay debt line `debtLine` (0: none); a line that paid another debt
// pays this one instead.
void setPaidBy(PlanSettings &settings, int debtLine, int labelNumber);

// Moves debt line `debtLine` one place earlier (`earlier`) or later in the household's own order of
// the plan's `debts`; the order starts as the one the plan had (`from`).
void moveInMyOrder(
    PlanSettings &settings, const std::vector<PlanDebt> &debts, PlanOrder from, int debtLine, bool earlier);

} // namespace tfx
