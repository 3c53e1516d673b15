// The debt-free plan's printout as rows of text: the summary, the three orders, each debt, the schedule.
#pragma once

#include "plan/DebtPlan.h"

#include <QString>

#include <array>
#include <vector>

namespace tfx {

// The kinds of row; each kind has its own columns on the page.
enum class PlanRowKind {
    Heading, // one cell, bold
    Text, // one cell
    Blank,
    OrdersHead, // Order | Months | Debt-free by | Interest
    Orders,
    DebtsHead, // Debt | Balance | Rate | Paid off in | Interest
    Debts,
    ScheduleHead, // Month | Paid | Interest | Still owed | Paid off
    Schedule,
};

struct PlanRow
{
    PlanRowKind kind = PlanRowKind::Blank;
    std::vector<QString> cells;
};

// What the printout shows: the plan of the chosen order (with its schedule) and all three orders.
struct PlanPrintout
{
    const DebtPlan *plan = nullptr;
    const std::array<DebtPlan, 3> *orders = nullptr;
    YearMonth first;
    QString amountText; // "Paying 1,139.00 a month for the debts: what is left after all expenses."
    QString savingText; // the what-if's gain, empty when none
    NumberFormat numbers; // how the amounts are written
};

std::vector<PlanRow> planPrintRows(const PlanPrintout &printout);

// "1,139.00 a month for the debts: what is left after all expenses"; the what-ifs are added to it.
QString planAmountText(
    PlanAmountSource source, Money base, Money cut, Money extra, const NumberFormat &format = {});
// The same where the plan pays `paying`: a cut frees only the whole units the sheet would leave, and
// what it frees is said where that differs from the cut ("wants cut by 76.10, freeing 76.00").
QString planAmountText(PlanAmountSource source, Money paying, Money base, Money cut, Money extra,
    const NumberFormat &format = {});

} // namespace tfx
