// tfx-export's command line: what it asks for, and the run that reads the document and prints it.
#pragma once

#include "budget/Money.h"
#include "export/Export.h"
#include "plan/DebtPlan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tfx {

// What a command line asks tfx-export to print.
struct ExportRequest
{
    ExportFormat format = ExportFormat::Json;
    QString path;
    std::optional<PlanOrder> planOrder; // --plan ORDER: the debt-free plan instead of the budget
    std::optional<Money> amount; // --amount X, with --plan
};

// A command line read: the request, or the exit code and what to print instead (the usage asked for
// with --help, or why the line was refused).
struct ExportArguments
{
    std::optional<ExportRequest> request;
    int exitCode = 0;
    QByteArray out;
    QByteArray err;
};

// Reads the arguments given after the program name. Exit code 2 for a wrong command line.
ExportArguments parseExportArguments(const QStringList &arguments);

// The whole command: arguments as given after the program name; output and errors go to the streams.
// With --plan ORDER [--amount X] the document's debt-free plan instead of its budget; the amount defaults
// to what is left after all expenses. Exit code 0, 1 when the file is not a readable document, 2 for a
// wrong command line.
int runExport(const QStringList &arguments, QByteArray &out, QByteArray &err);

} // namespace tfx
