// The computed figures of a budget, each with whether it fits the variable that holds it.
#pragma once

#include "budget/Money.h"

#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <variant>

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

inline constexpr const char *kNeverText = QT_TRANSLATE_NOOP("tfx::BudgetResults", "Never");

// Every result of the calculations; their names, order and pictures are listed once in ResultTable.h.
struct BudgetResults
{
    MoneyResult WANTTOT, NEEDTOT, EXPENSETOT, DEBTTOT, MONTHLYDEBT;
    std::array<MoneyResult, 10> MI; // MI[0] is MI1
    WholeResult INCOMEEXPTOT, INCOMENEEDS, TIMEALL, TIMENEEDS;

    bool operator==(const BudgetResults &) const = default;
};

// One result as read by its name (see ResultTable.h): an amount or a whole number.
using ResultValue = std::variant<MoneyResult, WholeResult>;

} // namespace tfx
