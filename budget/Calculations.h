// The budget's computed figures: one function from the record to every total, months and interest.
#pragma once

#include "budget/BudgetRecord.h"
#include "budget/BudgetResults.h"
#include "budget/Money.h"

#include <cstdint>

namespace tfx {

// Every result from the record, in this order: the wants and needs (CALCULATEWANTS), EXPENSETOT, DEBTTOT,
// MI1..MI10, MONTHLYDEBT, then the differences and the months (TOTALS). A result that does not fit keeps
// its exact value; a difference that does not fit is still the months' divisor.
BudgetResults calculate(const BudgetRecord &record);

// What is left of a whole-unit income after expenses of `expenses`, as INCOMEEXPTOT and INCOMENEEDS
// hold it: the difference's whole units, its fraction dropped toward zero.
std::int64_t incomeLessExpenses(std::int32_t income, Money expenses);

} // namespace tfx
