// tfx-export's command line read into a request, the document read as the sheet reads it, then printed.
#include "app/ExportCommand.h"

#include "budget/Calculations.h"
#include "labels/Labels.h"
#include "labels/SettingsFile.h"
#include "store/RecordStore.h"
#include "store/StoreStatus.h"
#include "store/WorkingRecord.h"

#include <QCoreApplication>
#include <QDate>

namespace tfx {

namespace {

// tfx-export's own texts, translated as the program's are.
struct ExportText
{
    Q_DECLARE_TR_FUNCTIONS(ExportText)
};

QByteArray usage()
{
    return ExportText::tr(
        "usage: tfx-export [--csv] FILE.tfx\n"
        "       tfx-export --plan rate|balance|sheet [--amount X] [--csv] FILE.tfx\n"
        "Prints the budget of a Tallyfox document as JSON (or CSV); the file is not changed.\n"
        "With --plan, the debt-free plan in that order, paying X a month for the debts (by default\n"
        "what is left after all expenses); with --csv, its month-by-month schedule.\n")
        .toLocal8Bit();
}

ExportArguments refused(const QString &why)
{
    ExportArguments refusal;
    refusal.exitCode = 2;
    refusal.err = "tfx-export: " + why.toLocal8Bit() + "\n" + usage();
    return refusal;
}

// Why a document could not be opened, in words, then the store's own text and code.
QString openFailure(const QString &path, const RecordStore &store)
{
    QString why;
    switch (store.errorCode()) {
    case FileNotFound:
        why = ExportText::tr("no such file");
        break;
    case InvalidRecordDeclaration:
        why = store.refusedSize() > 0 ? tooLargeDocumentText(store.refusedSize())
                                      : ExportText::tr("not a Tallyfox budget document, or a damaged one");
        break;
    case AccessDenied:
        why = ExportText::tr("permission denied");
        break;
    case FileSystemError:
        why = store.refusedJournal().isEmpty() ? ExportText::tr("cannot be read")
                                               : ExportText::tr("not read, because of the file beside it");
        break;
    default:
        why = ExportText::tr("cannot be read");
        break;
    }
    QString error = path + QStringLiteral(": ") + why + QStringLiteral(" (") + store.errorText()
        + QStringLiteral(", ") + QString::number(static_cast<int>(store.errorCode())) + QStringLiteral(")");
    if (store.errorCode() == FileSystemError)
        error += QStringLiteral(": ") + store.fileErrorText();
    return error;
}

// Opens `path` read-only and takes the record the sheet would show. Nothing in the file changes. On
// failure `error` says why.
std::optional<BudgetRecord> readDocument(const QString &path, QString &error)
{
    RecordStore store;
    store.open(path, AccessMode::ReadOnly);
    if (store.errorCode() != NoError) {
        error = openFailure(path, store);
        return std::nullopt;
    }
    BudgetRecord record;
    RecordReader reader(store);
    if (readWorkingRecord(reader, record).failedCode != NoError) {
        error
            = path + ExportText::tr(": a record cannot be read (") + reader.errorText() + QStringLiteral(")");
        return std::nullopt;
    }
    store.close();
    return record;
}

} // namespace

ExportArguments parseExportArguments(const QStringList &arguments)
{
    ExportRequest request;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--csv")) {
            request.format = ExportFormat::Csv;
        } else if (argument == QLatin1String("--json")) {
            request.format = ExportFormat::Json;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            ExportArguments help;
            help.out = usage();
            return help;
        } else if (argument == QLatin1String("--plan")) {
            if (i + 1 >= arguments.size())
                return refused(ExportText::tr("--plan needs an order: rate, balance or sheet"));
            request.planOrder = planOrderFromKey(arguments[++i]);
            if (!request.planOrder)
                return refused(
                    ExportText::tr("unknown plan order %1 (rate, balance or sheet)").arg(arguments[i]));
        } else if (argument == QLatin1String("--amount")) {
            if (i + 1 >= arguments.size())
                return refused(ExportText::tr("--amount needs an amount"));
            const Parsed<Money> parsed = parseMoneyEntry(arguments[++i], 15);
            if (!parsed.value)
                return refused(
                    QStringLiteral("--amount ") + arguments[i] + QStringLiteral(": ") + parsed.reason);
            request.amount = parsed.value;
        } else if (argument.startsWith(QLatin1Char('-')) || !request.path.isEmpty()) {
            return refused(ExportText::tr("unexpected argument %1").arg(argument));
        } else {
            request.path = argument;
        }
    }
    if (request.path.isEmpty()) {
        ExportArguments missing;
        missing.exitCode = 2;
        missing.err = usage();
        return missing;
    }
    if (request.amount && !request.planOrder)
        return refused(ExportText::tr("--amount goes with --plan"));
    ExportArguments parsed;
    parsed.request = request;
    return parsed;
}

int runExport(const QStringList &arguments, QByteArray &out, QByteArray &err)
{
    const ExportArguments parsed = parseExportArguments(arguments);
    if (!parsed.request) {
        out += parsed.out;
        err += parsed.err;
        return parsed.exitCode;
    }
    const ExportRequest &request = *parsed.request;
    QString error;
    const std::optional<BudgetRecord> record = readDocument(request.path, error);
    if (!record) {
        err += "tfx-export: " + error.toLocal8Bit() + "\n";
        return 1;
    }
    Labels labels;
    loadLabels(labels, SettingsFile());
    if (request.planOrder) {
        const Money monthly
            = request.amount ? *request.amount : Money::fromUnits(calculate(*record).INCOMEEXPTOT.value);
        const DebtPlan plan = computePlan(planDebts(*record, labels), monthly, *request.planOrder, true);
        const QDate today = QDate::currentDate();
        out += exportPlan(request.path, plan, {today.year(), today.month()}, request.format);
        return 0;
    }
    out += exportBudget(request.path, *record, labels, request.format);
    return 0;
}

} // namespace tfx
