// The list of results, written once: each one's name, how it is read and how the sheet shows it.
#pragma once

#include "budget/BudgetResults.h"
#include "budget/Pictures.h"

#include <array>
#include <span>
#include <string_view>
#include <variant>

namespace tfx {

// A result by its name, in the order of the table; None for a control that shows no result.
enum class ResultName {
    None,
    WANTTOT,
    NEEDTOT,
    EXPENSETOT,
    INCOMEEXPTOT,
    INCOMENEEDS,
    TIMEALL,
    TIMENEEDS,
    DEBTTOT,
    MONTHLYDEBT,
    MI, // MI1..MI10, one per debt
};

struct ResultDef
{
    ResultName name;
    std::string_view key; // as tfx-export writes it
    std::string_view caption; // tfx-export's label; empty for MI, which it writes with each debt
    Picture picture; // the picture of the result's sheet control
    // Where BudgetResults holds it: a total, a whole number, or one amount per debt.
    std::variant<MoneyResult BudgetResults::*, WholeResult BudgetResults::*,
        std::array<MoneyResult, 10> BudgetResults::*>
        member;

    bool perDebt() const { return member.index() == 2; }
};

// Every result in sheet and export order: the expense totals, the income section, the debt totals, MI.
std::span<const ResultDef> resultTable();

// The row of `name`, which must not be None.
const ResultDef &resultDef(ResultName name);

// The value of `name` in `results`; `debt` 1..10 picks MI1..MI10 and is ignored by the others.
ResultValue readResult(const BudgetResults &results, ResultName name, int debt = 0);

} // namespace tfx
