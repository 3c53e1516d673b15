// The budget of a document as JSON or CSV, for tfx-export: typed values, labels and every result.
#pragma once

#include "budget/BudgetRecord.h"
#include "labels/Labels.h"
#include "plan/DebtPlan.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tfx {

enum class ExportFormat { Json, Csv };

// Opens `path` read-only and returns the record the sheet would show (the last in storage order; the
// cleared record for a document without one). Nothing in the file changes. On failure `error` says why.
std::optional<BudgetRecord> readDocumentForExport(const QString &path, QString &error);

// The budget as the sheet shows it: income, the thirty expense lines with labels, amounts and need
// flags, the ten debts with balance, rate and monthly interest, and every total and payoff time.
QByteArray exportBudget(
    const QString &path, const BudgetRecord &record, const Labels &labels, ExportFormat format);

// A debt-free plan as JSON (the summary, each debt, the schedule) or CSV (the schedule), month 1 being
// `first`. The plan must have been computed with its schedule.
QByteArray exportPlan(const QString &path, const DebtPlan &plan, YearMonth first, ExportFormat format);

// The whole command: arguments as given after the program name; output and errors go to the streams.
// With --plan ORDER [--amount X] the document's debt-free plan instead of its budget; the amount defaults
// to what is left after all expenses. Exit code 0, 1 when the file is not a readable document, 2 for a
// wrong command line.
int runExport(const QStringList &arguments, QByteArray &out, QByteArray &err);

} // namespace tfx
