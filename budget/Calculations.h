// The budget's computed figures: one function from the record to every total, months and interest.
#pragma once

#include "budget/BudgetRecord.h"
#include "budget/BudgetResults.h"

namespace tfx {

// Every result from the record, in this order: the wants and needs (CALCULATEWANTS), EXPENSETOT, DEBTTOT,
// MI1..MI10, MONTHLYDEBT, then the differences and the months (TOTALS). A result that does not fit keeps
// its exact value; a difference that does not fit is still the months' divisor.
BudgetResults calculate(const BudgetRecord &record);

} // namespace tfx
