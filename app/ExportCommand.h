// tfx-export's command line: what it asks for, and the run that reads the document and prints it.
#pragma once

#include "budget/Money.h"
#include "export/Export.h"
#include "plan/DebtPlan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tfx {

// What a command line asks tfx-export to print.
struct ExportRequest
{
    ExportFormat format = ExportFormat::Json;
    QString path;
    std::optional<PlanOrder> planOrder; // --plan ORDER: the debt-free plan instead of the budget
    std::optional<Money> amount; // --amount X, with --plan
    // --payment LINE=AMOUNT and --paid-by LINE=EXPENSE, with --plan: for this run, debt line LINE (1..10)
    // requires AMOUNT, or is paid by expense line EXPENSE (1..30, E1..E15 then E21..E215), instead of
    // what the document keeps. A line is named once.
    struct Payment
    {
        int line = 1;
        Money amount;
        bool operator==(const Payment &) const = default;
    };
    struct PaidBy
    {
        int line = 1;
        int expense = 1; // label number 1..30
        bool operator==(const PaidBy &) const = default;
    };
    std::vector<Payment> payments;
    std::vector<PaidBy> paidBy;
    std::optional<YearMonth> by; // --by YYYY-MM, with --plan: the amount needed to be debt-free then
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
// With --plan ORDER [--amount X] the document's debt-free plan instead of its budget, with the plan
// settings the document keeps and those the command line gives for this run; the amount defaults to
// what is left after all expenses, and the expense lines that pay debts add theirs. The document is
// never changed. Exit code 0, 1 when the file is not a readable document, 2 for a wrong command line.
int runExport(const QStringList &arguments, QByteArray &out, QByteArray &err);

} // namespace tfx
