// The budget of a document as JSON or CSV, for tfx-export: typed values, labels and every result.
#pragma once

#include "budget/BudgetRecord.h"
#include "labels/Labels.h"
#include "plan/DebtPlan.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tfx {

enum class ExportFormat { Json, Csv };

// The budget as the sheet shows it: income, the thirty expense lines with labels, amounts and need
// flags, the ten debts with balance, rate and monthly interest, and every total and payoff time.
QByteArray exportBudget(
    const QString &path, const BudgetRecord &record, const Labels &labels, ExportFormat format);

// What the plan's JSON shows beside the plan itself: where its amount comes from, its one-off amounts
// and the month to be debt-free by.
struct PlanExportDetails
{
    // The part of the plan's amount that the expense lines paying debts bring.
    Money fromExpenseLines;
    std::vector<PlanExtras::OneOff> oneOffs; // in plan months
    struct PayOffBy
    {
        YearMonth month;
        // What must be left each month beside the expense lines that pay debts; none when the month
        // is before the plan starts.
        std::optional<Money> amountNeeded;
        Money now; // what is left each month now, on the same terms
    };
    std::optional<PayOffBy> payOffBy;
};

// A debt-free plan as JSON (the summary, what to pay this month, each debt with what it requires, the
// schedule) or CSV (the schedule), month 1 being `first`. The plan must have been computed with its
// schedule.
QByteArray exportPlan(const QString &path, const DebtPlan &plan, YearMonth first, ExportFormat format,
    const PlanExportDetails &details = {});

} // namespace tfx
