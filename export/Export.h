// The budget of a document as JSON or CSV, for tfx-export: typed values, labels and every result.
#pragma once

#include "budget/BudgetRecord.h"
#include "labels/Labels.h"
#include "plan/DebtPlan.h"

#include <QByteArray>
#include <QString>

namespace tfx {

enum class ExportFormat { Json, Csv };

// The budget as the sheet shows it: income, the thirty expense lines with labels, amounts and need
// flags, the ten debts with balance, rate and monthly interest, and every total and payoff time.
QByteArray exportBudget(
    const QString &path, const BudgetRecord &record, const Labels &labels, ExportFormat format);

// A debt-free plan as JSON (the summary, each debt, the schedule) or CSV (the schedule), month 1 being
// `first`. The plan must have been computed with its schedule.
QByteArray exportPlan(const QString &path, const DebtPlan &plan, YearMonth first, ExportFormat format);

} // namespace tfx
