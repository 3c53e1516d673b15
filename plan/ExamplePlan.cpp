// The example budget's plan settings, beside the figures of budget/ExampleBudget.
#include "plan/ExamplePlan.h"

#include <cstdint>

namespace tfx {

namespace {

// The label number of the "Car" expense line (left column, line 10) and the debt lines of
// budget/ExampleBudget: the car loan, Visa, Amex and the student loan.
constexpr int kCarExpense = 10;
constexpr int kCarLoan = 1;

struct RequiredPayment
{
    int debt;
    std::int64_t cents;
};

// About 1 % of the balance beside the interest for the cards; the student loan's instalment pays it off
// in about ten years.
constexpr RequiredPayment kRequired[] = {
    {3, 9500}, // Visa 1: 3,240.75 at 22.99 %
    {6, 4000}, // Amex: 1,180.20 at 19.49 %
    {9, 10000}, // Other: the student loan, 9,600.00 at 4.50 %
};

} // namespace

PlanSettings examplePlanSettings()
{
    PlanSettings settings;
    setPaidBy(settings, kCarLoan, kCarExpense);
    for (const RequiredPayment &r : kRequired)
        settings.required[std::size_t(r.debt - 1)] = Money::fromCents(r.cents);
    return settings;
}

} // namespace tfx
