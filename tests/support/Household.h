// A household's budget with three debts, the debt-free plan's running example.
#pragma once

#include "budget/BudgetRecord.h"

#include <cstdint>

namespace tfx::test {

// Income 4200 by default. Needs E1 1,450.00, E2 600.00, E3 250.00; wants E4 320.00, E5 45.00,
// E6 60.00, E21 150.00, E22 186.00 (761.00), so 1,139 is left after all expenses and 1,900 after
// needs. Debts DT1 5,400.00 at 22.90 %, DT2 11,000.00 at 6.50 %, DT3 18,000.00 at 4.50 %.
BudgetRecord household(std::int32_t income = 4200);

} // namespace tfx::test
