// The budget's computed figures: one function from the record to every total, months and interest.
#pragma once

#include "budget/BudgetRecord.h"
#include "budget/Money.h"

#include <array>
#include <cstdint>

namespace tfx {

// A result keeps its exact value; `fits` is false when it exceeds its variable's capacity
// (15 digits for totals, 7 for a monthly interest, signed 32 bits for the whole numbers).
struct MoneyResult
{
    Money value;
    bool fits = true;

    bool operator==(const MoneyResult &) const = default;
};

struct WholeResult
{
    std::int64_t value = 0;
    bool fits = true;
    // Months only: there is debt and the surplus they divide by does not exceed MONTHLYDEBT, so
    // the debt is never paid down; shown as kNeverText instead of the count.
    bool never = false;

    bool operator==(const WholeResult &) const = default;
};

inline constexpr const char *kNeverText = "Never";

struct BudgetResults
{
    MoneyResult WANTTOT, NEEDTOT, EXPENSETOT, DEBTTOT, MONTHLYDEBT;
    std::array<MoneyResult, 10> MI; // MI[0] is MI1
    WholeResult INCOMEEXPTOT, INCOMENEEDS, TIMEALL, TIMENEEDS;

    bool operator==(const BudgetResults &) const = default;
};

// CALCULATEWANTS, EXPENSETOT, DEBTTOT, MI1..MI10, MONTHLYDEBT and TOTALS, in that order. A result that
// does not fit keeps its exact value; a difference that does not fit is still the months' divisor.
BudgetResults calculate(const BudgetRecord &record);

} // namespace tfx
