// The list of results, read by the sheet's bindings and by the export.
#include "budget/ResultTable.h"

#include <cstddef>

namespace tfx {

namespace {

using R = ResultName;
using B = BudgetResults;

// The type of the member pointer, not the picture, decides how readResult() reads a row.
constexpr ResultDef kResults[] = {
    {R::WANTTOT, "WANTTOT", "Total Monthly Wants", Picture::Money15, &B::WANTTOT},
    {R::NEEDTOT, "NEEDTOT", "Total Monthly Needs", Picture::Money15, &B::NEEDTOT},
    {R::EXPENSETOT, "EXPENSETOT", "Total Monthly Expenses", Picture::Money15, &B::EXPENSETOT},
    {R::INCOMEEXPTOT, "INCOMEEXPTOT", "Income - Expenses (all)", Picture::Money15, &B::INCOMEEXPTOT},
    {R::INCOMENEEDS, "INCOMENEEDS", "Income - Needs", Picture::Money15, &B::INCOMENEEDS},
    {R::TIMEALL, "TIMEALL", "Time to Pay Debt (all), months", Picture::Count10, &B::TIMEALL},
    {R::TIMENEEDS, "TIMENEEDS", "Time to Pay Debt (needs), months", Picture::Count10, &B::TIMENEEDS},
    {R::DEBTTOT, "DEBTTOT", "Total Debt", Picture::Money17, &B::DEBTTOT},
    {R::MONTHLYDEBT, "MONTHLYDEBT", "Monthly Interest Payment", Picture::Money17, &B::MONTHLYDEBT},
    {R::MI, "MI", "", Picture::Money15, &B::MI},
};

// Row i is ResultName(i + 1), and every name has its row: resultDef() is an index.
static_assert([] {
    for (std::size_t i = 0; i < std::size(kResults); ++i) {
        if (kResults[i].name != ResultName(i + 1))
            return false;
    }
    // The loop alone would pass a table that stops early. MI is the last name and so 10, which
    // makes a missing last row fail here; a name added after MI must take its place in this line.
    return std::size(kResults) == std::size_t(R::MI);
}());

} // namespace

std::span<const ResultDef> resultTable()
{
    // The span points at the constant table itself, so it stays valid for the whole run.
    return kResults;
}

const ResultDef &resultDef(ResultName name)
{
    // WANTTOT is 1 and sits in row 0, MI is 10 and sits in row 9.
    return kResults[std::size_t(name) - 1];
}

ResultValue readResult(const BudgetResults &results, ResultName name, int debt)
{
    // None has no row, so it must be answered before resultDef() subtracts 1 from it.
    if (name == R::None)
        return MoneyResult {};
    // One overload for each alternative of ResultDef::member: std::visit does not compile if one
    // is lacking.
    struct Reader
    {
        const BudgetResults &results;
        int debt;
        ResultValue operator()(MoneyResult B::*total) const { return results.*total; }
        ResultValue operator()(WholeResult B::*whole) const { return results.*whole; }
        ResultValue operator()(std::array<MoneyResult, 10> B::*perDebt) const
        {
            // Debt 3 reads element 2; the default 0, or 11, gives an empty MoneyResult instead of
            // reaching outside the array.
            return debt >= 1 && debt <= 10 ? (results.*perDebt)[std::size_t(debt - 1)] : MoneyResult {};
        }
    };
    return std::visit(Reader {results, debt}, resultDef(name).member);
}

} // namespace tfx
