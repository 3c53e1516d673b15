// Builds the worked example's record.
#include "support/WorkedExample.h"

namespace tfx::test {

// Fills an empty record through its setters; lines without setNeed() stay wants.
BudgetRecord workedExample(std::int32_t income)
{
    BudgetRecord r;
    r.setIncome(income);
    r.setExpense(Column::Left, 1, Money::fromCents(120000));
    r.setNeed(Column::Left, 1, 1);
    r.setExpense(Column::Left, 2, Money::fromCents(45050));
    r.setExpense(Column::Right, 1, Money::fromCents(8999));
    r.setNeed(Column::Right, 1, 1);
    r.setBalance(1, Money::fromCents(500000));
    // Rates are in hundredths of a percent: 1800 is 18.00 %, while the balances are in cents.
    r.setRate(1, Money::fromUnits(1800));
    r.setBalance(2, Money::fromCents(123456));
    r.setRate(2, Money::fromUnits(1999));
    return r;
}

} // namespace tfx::test
