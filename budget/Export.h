// The budget of a document as JSON or CSV, for tfx-export: typed values, labels and every result.
#pragma once

#include "budget/BudgetRecord.h"
#include "labels/Labels.h"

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

// The whole command: arguments as given after the program name; output and errors go to the streams.
// Exit code 0, 1 when the file is not a readable document, 2 for a wrong command line.
int runExport(const QStringList &arguments, QByteArray &out, QByteArray &err);

} // namespace tfx
