// A household's plan settings applied to its record: required payments, links, its order, one-offs.
#include "plan/PlanSettings.h"

#include <algorithm>

namespace tfx {

Money expenseLineAmount(const BudgetRecord &record, int labelNumber)
{
    // Label 0 stands for no line, and a label outside 1..30 has no place in the record, so both
    // count as no money.
    if (labelNumber < 1 || labelNumber > 30)
        return Money();
    return labelNumber <= 15 ? record.expense(Column::Left, labelNumber)
                             : record.expense(Column::Right, labelNumber - 15);
}

std::vector<PlanDebt> planDebts(
    const BudgetRecord &record, const Labels &labels, const PlanSettings &settings)
{
    std::vector<PlanDebt> debts = planDebts(record, labels);
    for (PlanDebt &d : debts) {
        const auto line = std::size_t(d.line - 1);
        d.paidBy = settings.paidBy[line];
        // The link wins over the typed amount, which stays in the settings and counts again once
        // paidBy is 0.
        d.required = d.paidBy != 0 ? expenseLineAmount(record, d.paidBy) : settings.required[line];
    }
    return debts;
}

Money linkedExpenseAmount(const BudgetRecord &record, const PlanSettings &settings)
{
    Money total;
    for (int line = 1; line <= 10; ++line) {
        const int expense = settings.paidBy[std::size_t(line - 1)];
        // A debt without a balance above zero adds nothing, and a negative expense counts as zero:
        // links of 200.00 and -50.00 add 200.00.
        if (expense != 0 && record.balance(line) > Money())
            total += std::max(expenseLineAmount(record, expense), Money());
    }
    return total;
}

PlanExtras planExtras(const PlanSettings &settings, YearMonth first)
{
    PlanExtras extras;
    extras.myOrder = settings.myOrder;
    for (const PlanOneOffAmount &o : settings.oneOffs) {
        const int month = planMonthOf(first, o.month);
        // A month gone by is no longer planned.
        if (month >= 1 && o.amount > Money())
            extras.oneOffs.push_back({month, o.amount});
    }
    return extras;
}

void setPaidBy(PlanSettings &settings, int debtLine, int labelNumber)
{
    if (debtLine < 1 || debtLine > 10 || labelNumber < 0 || labelNumber > 30)
        return;
    // The old link is cleared before the new one is written; the other way round would wipe both.
    // With label 7 on debt 2, linking it to debt 5 leaves debt 2 at 0.
    if (labelNumber != 0)
        std::replace(settings.paidBy.begin(), settings.paidBy.end(), labelNumber, 0);
    settings.paidBy[std::size_t(debtLine - 1)] = labelNumber;
}

void moveInMyOrder(
    PlanSettings &settings, const std::vector<PlanDebt> &debts, PlanOrder from, int debtLine, bool earlier)
{
    // The order as the plan has it now, every debt of the plan in it.
    std::vector<int> lines;
    for (std::size_t i : planSequence(debts, from, settings.myOrder))
        lines.push_back(debts[i].line);
    const auto at = std::find(lines.begin(), lines.end(), debtLine);
    if (at == lines.end())
        return;
    // The first debt moved earlier, or the last moved later, stays put, yet the order is still
    // stored as the household's own.
    if (earlier && at != lines.begin())
        std::iter_swap(at, at - 1);
    else if (!earlier && at + 1 != lines.end())
        std::iter_swap(at, at + 1);
    settings.myOrder = lines;
    settings.order = PlanOrder::Mine;
}

} // namespace tfx
