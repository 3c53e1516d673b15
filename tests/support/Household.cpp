// Builds the household's record.
#include "support/Household.h"

namespace tfx::test {

namespace {

// Two constant tables become one budget record: expense rows are stored by column and line with
// their need mark, then debt rows by position. The income argument is the only figure that varies
// between calls.
struct ExpenseRow
{
    Column column;
    int line;
    std::int64_t cents;
    bool need;
};

const ExpenseRow kExpenses[] = {
    {Column::Left, 1, 145000, true},
    {Column::Left, 2, 60000, true},
    {Column::Left, 3, 25000, true},
    {Column::Left, 4, 32000, false},
    {Column::Left, 5, 4500, false},
    {Column::Left, 6, 6000, false},
    {Column::Right, 1, 15000, false},
    {Column::Right, 2, 18600, false},
};

struct DebtRow
{
    std::int64_t cents;
    std::int64_t rate; // hundredths of a percent
};

const DebtRow kDebts[] = {{540000, 2290}, {1100000, 650}, {1800000, 450}};

} // namespace

BudgetRecord household(std::int32_t income)
{
    BudgetRecord r;
    r.setIncome(income);
    for (const ExpenseRow &e : kExpenses) {
        r.setExpense(e.column, e.line, Money::fromCents(e.cents));
        r.setNeed(e.column, e.line, e.need ? 1 : 0);
    }
    // Debt lines count from 1, so the order of kDebts decides each debt's line.
    int line = 1;
    for (const DebtRow &d : kDebts) {
        r.setBalance(line, Money::fromCents(d.cents));
        // Unlike the balance, given in cents, the rate enters as whole units: 22.90 % is
        // fromUnits(2290).
        r.setRate(line, Money::fromUnits(d.rate));
        ++line;
    }
    return r;
}

} // namespace tfx::test
