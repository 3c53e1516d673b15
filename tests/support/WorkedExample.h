// The budget of the worked example: income 3000, three expenses and two debts.
#pragma once

#include "budget/BudgetRecord.h"

#include <cstdint>

namespace tfx::test {

// E1 1,200.00 need, E2 450.50 want, E21 89.99 need; DT1 5,000.00 at 18.00 %, DT2 1,234.56 at 19.99 %.
BudgetRecord workedExample(std::int32_t income = 3000);

} // namespace tfx::test
