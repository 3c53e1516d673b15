// tfx-export's command line read into a request, the document read as the sheet reads it, then printed.
#include "app/ExportCommand.h"

#include "budget/Calculations.h"
#include "labels/Labels.h"
#include "labels/LineNames.h"
#include "labels/SettingsFile.h"
#include "plan/PlanSettings.h"
#include "plan/PlanSettingsFormat.h"
#include "store/RecordStore.h"
#include "store/StoreStatus.h"
#include "store/WorkingRecord.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace tfx {

namespace {

// tfx-export's own texts, translated as the program's are.
struct ExportText
{
    // Gives the free functions in this file a static tr() without making any of them a QObject.
    // The translation context is the struct's own name, so renaming the struct would cut these
    // texts off from their translations.
    Q_DECLARE_TR_FUNCTIONS(ExportText)
};

QByteArray usage()
{
    // Translated first and then encoded for the terminal, since the callers put it straight into
    // the byte streams: on out for --help, on err for a wrong command line.
    return ExportText::tr(
        "usage: tfx-export [--csv] FILE.tfx\n"
        "       tfx-export --plan rate|balance|sheet|mine [--amount X] [--payment LINE=AMOUNT]...\n"
        "                  [--paid-by LINE=EXPENSE]... [--by YYYY-MM] [--csv] FILE.tfx\n"
        "Prints the budget of a Tallyfox document as JSON (or CSV); the file is not changed.\n"
        "With --plan, the debt-free plan in that order, paying X a month for the debts (by default\n"
        "what is left after all expenses) and what the expense lines that pay debts add; with --csv,\n"
        "its month-by-month schedule. For this run only, --payment makes debt line LINE (1-10)\n"
        "require AMOUNT each month and --paid-by lets expense line EXPENSE (1-30, or E1-E15 and\n"
        "E21-E215) pay it, instead of what the document keeps; --by prints the amount needed to be\n"
        "debt-free by that month.\n")
        .toLocal8Bit();
}

ExportArguments refused(const QString &why)
{
    // The request stays unset, and that is what tells runExport to print this result and stop. The
    // reason comes first, then the whole usage text.
    ExportArguments refusal;
    refusal.exitCode = 2;
    refusal.err = "tfx-export: " + why.toLocal8Bit() + "\n" + usage();
    return refusal;
}

// Why a document could not be opened, in words, then the store's own text and code.
QString openFailure(const QString &path, const RecordStore &store)
{
    QString why;
    // Only the codes that a user can act on get words of their own; the rest fall to "cannot be
    // read", and the store's text and number added below still tell them apart.
    switch (store.errorCode()) {
    case FileNotFound:
        why = ExportText::tr("no such file");
        break;
    case InvalidRecordDeclaration:
        // The same code covers two cases: a refused size above 0 means the document is too large,
        // otherwise the content is not a budget document.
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
    // Gives, for instance, "a.tfx: no such file (<store's text>, <code>)". A file system error
    // gets the store's more detailed file text after that.
    QString error = path + QStringLiteral(": ") + why + QStringLiteral(" (") + store.errorText()
        + QStringLiteral(", ") + QString::number(static_cast<int>(store.errorCode())) + QStringLiteral(")");
    if (store.errorCode() == FileSystemError)
        error += QStringLiteral(": ") + store.fileErrorText();
    return error;
}

// A debt line of a LINE=VALUE argument: 1..10, else none.
std::optional<int> debtLineOf(const QString &text)
{
    bool ok = false;
    const int line = text.toInt(&ok);
    // toInt accepts a leading plus sign, so "+3" has to be turned away separately. "1" and "10"
    // pass; "0", "11" and "3x" give none.
    return ok && line >= 1 && line <= 10 && !text.startsWith(QLatin1Char('+')) ? std::optional(line)
                                                                               : std::nullopt;
}

// An expense line by number (1..30) or by field (E1..E15, E21..E215): its label number.
std::optional<int> expenseLineOf(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    // A plain number is settled here, in range or not: "31" gives none without a look at the field
    // names.
    if (ok && !text.startsWith(QLatin1Char('+')))
        return number >= 1 && number <= 30 ? std::optional(number) : std::nullopt;
    for (int n = 1; n <= 30; ++n) {
        const std::string_view field = n <= 15 ? BudgetRecord::expenseFieldName(Column::Left, n)
                                               : BudgetRecord::expenseFieldName(Column::Right, n - 15);
        if (text.compare(QLatin1String(field.data(), qsizetype(field.size())), Qt::CaseInsensitive) == 0)
            return n;
    }
    return std::nullopt;
}

// "2027-12": a calendar month.
std::optional<YearMonth> monthOf(const QString &text)
{
    // Static, so the pattern is compiled once. It wants both digits of the month: "2027-1" does
    // not match.
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    // The pattern lets any digits through, so the ranges are checked here: "2027-13" and "1899-12"
    // both give none.
    if (year < 1900 || month < 1 || month > 12)
        return std::nullopt;
    return YearMonth {year, month};
}

// What the export needs from the document, held by value so that it can be used after the store is
// closed.
struct DocumentRead
{
    BudgetRecord record;
    QByteArray planSettings; // as the document keeps them; empty when it keeps none
    QByteArray lineNames; // likewise
};

// Opens `path` read-only and takes the record the sheet would show, with the plan settings and line
// names kept beside it. Nothing in the file changes. On failure `error` says why.
std::optional<DocumentRead> readDocument(const QString &path, QString &error)
{
    RecordStore store;
    store.open(path, AccessMode::ReadOnly);
    // open reports through the store's error code, so the code has to be looked at before anything
    // is read. The store is still open to questions here, and openFailure takes its details from
    // it.
    if (store.errorCode() != NoError) {
        error = openFailure(path, store);
        return std::nullopt;
    }
    BudgetRecord record;
    RecordReader reader(store);
    // A file that opens can still hold a record that fails to read; this message comes from the
    // reader, not from openFailure.
    if (readWorkingRecord(reader, record).failedCode != NoError) {
        error
            = path + ExportText::tr(": a record cannot be read (") + reader.errorText() + QStringLiteral(")");
        return std::nullopt;
    }
    // The settings and names are fetched before the store is closed, in the order of
    // DocumentRead's fields.
    DocumentRead read {record, store.planSettings(), store.lineNames()};
    store.close();
    return read;
}

// The plan settings of the document with the command line's for this run: a required payment drops the
// line's link, and a link replaces the typed payment.
PlanSettings settingsForRun(const QByteArray &stored, const ExportRequest &request)
{
    // Starts from what the document keeps, so a debt line that the command line does not name
    // keeps its stored payment or link. The result lives only for this run.
    PlanSettings settings = planSettingsFromBytes(stored);
    for (const ExportRequest::Payment &p : request.payments) {
        setPaidBy(settings, p.line, 0);
        settings.required[std::size_t(p.line - 1)] = p.amount;
    }
    // parseExportArguments lets a debt line stand in only one of the two lists, so no line gets
    // both a payment and a link from the command line.
    for (const ExportRequest::PaidBy &p : request.paidBy)
        setPaidBy(settings, p.line, p.expense);
    return settings;
}

} // namespace

// Walks the arguments once from left to right and returns at the first one that is wrong. An
// option with a value takes the next argument by moving the index on, whatever that argument looks
// like. When --csv, --json, --plan, --amount or --by is repeated, the last one counts.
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
            // Exit code 0 and an unset request: the usage goes to out, and no file name is needed.
            // An error in an earlier argument is still reported first.
            ExportArguments help;
            help.out = usage();
            return help;
        } else if (argument == QLatin1String("--plan")) {
            // Checked before the index moves, so that reading the next argument cannot run past
            // the end of the list.
            if (i + 1 >= arguments.size())
                return refused(ExportText::tr("--plan needs an order: rate, balance, sheet or mine"));
            request.planOrder = planOrderFromKey(arguments[++i]);
            if (!request.planOrder)
                return refused(
                    ExportText::tr("unknown plan order %1 (rate, balance, sheet or mine)").arg(arguments[i]));
        } else if (argument == QLatin1String("--amount")) {
            if (i + 1 >= arguments.size())
                return refused(ExportText::tr("--amount needs an amount"));
            const Parsed<Money> parsed = parseMoneyEntry(arguments[++i], 15);
            if (!parsed.value)
                return refused(
                    QStringLiteral("--amount ") + arguments[i] + QStringLiteral(": ") + parsed.reason);
            request.amount = parsed.value;
        } else if (argument == QLatin1String("--payment") || argument == QLatin1String("--paid-by")) {
            // Both options share the LINE= part and its checks; this flag only picks the messages
            // and how the value after the equals sign is read.
            const bool payment = argument == QLatin1String("--payment");
            if (i + 1 >= arguments.size())
                return refused(payment ? ExportText::tr("--payment needs LINE=AMOUNT")
                                       : ExportText::tr("--paid-by needs LINE=EXPENSE"));
            const QString &given = arguments[++i];
            // The option with its value as typed, put into the messages below so that the user
            // sees which of several was refused.
            const QString named = argument + QLatin1Char(' ') + given;
            const qsizetype equals = given.indexOf(QLatin1Char('='));
            const std::optional<int> line = debtLineOf(given.left(equals));
            if (equals < 0 || !line)
                return refused(ExportText::tr("%1: LINE is a debt line from 1 to 10").arg(named));
            const bool namedBefore = std::any_of(request.payments.begin(), request.payments.end(),
                                         [&](const ExportRequest::Payment &p) { return p.line == *line; })
                || std::any_of(request.paidBy.begin(), request.paidBy.end(),
                    [&](const ExportRequest::PaidBy &p) { return p.line == *line; });
            if (namedBefore)
                return refused(
                    ExportText::tr("%1: debt line %2 is given a payment once").arg(named).arg(*line));
            const QString value = given.mid(equals + 1).trimmed();
            if (payment) {
                const Parsed<Money> amount = parseMoneyEntry(value, 15);
                // An empty value is refused whatever the parser makes of it, with a message of its
                // own.
                if (value.isEmpty() || !amount.value)
                    return refused(named + QStringLiteral(": ")
                        + (value.isEmpty() ? ExportText::tr("AMOUNT is missing") : amount.reason));
                // Zero is accepted; only amounts below it are refused.
                if (*amount.value < Money())
                    return refused(
                        named + QStringLiteral(": ") + ExportText::tr("the amount cannot be below 0"));
                request.payments.push_back({*line, *amount.value});
            } else {
                const std::optional<int> expense = expenseLineOf(value);
                if (!expense)
                    return refused(ExportText::tr(
                        "%1: EXPENSE is an expense line from 1 to 30, or E1 to E15 and E21 to E215")
                                       .arg(named));
                // Compared by label number, so "16" and "E21" count as the same expense line.
                const bool paysAnother = std::any_of(request.paidBy.begin(), request.paidBy.end(),
                    [&](const ExportRequest::PaidBy &p) { return p.expense == *expense; });
                if (paysAnother)
                    return refused(ExportText::tr("%1: an expense line pays one debt at most").arg(named));
                request.paidBy.push_back({*line, *expense});
            }
        } else if (argument == QLatin1String("--by")) {
            if (i + 1 >= arguments.size())
                return refused(ExportText::tr("--by needs a month, YYYY-MM"));
            request.by = monthOf(arguments[++i]);
            if (!request.by)
                return refused(
                    ExportText::tr("--by %1: a month is written YYYY-MM, as 2027-12").arg(arguments[i]));
        } else if (argument.startsWith(QLatin1Char('-')) || !request.path.isEmpty()) {
            // Also catches a second file name. A file whose name starts with a dash can still be
            // given with its folder, as "./-name.tfx".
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
    // Checked only after all arguments are read, so --plan may stand before or after the options
    // that depend on it.
    if (!request.planOrder) {
        if (request.amount)
            return refused(ExportText::tr("--amount goes with --plan"));
        if (!request.payments.empty())
            return refused(ExportText::tr("--payment goes with --plan"));
        if (!request.paidBy.empty())
            return refused(ExportText::tr("--paid-by goes with --plan"));
        if (request.by)
            return refused(ExportText::tr("--by goes with --plan"));
    }
    ExportArguments parsed;
    parsed.request = request;
    return parsed;
}

// Parses, checks the month, reads the document, then prints either the plan or the budget. Text is
// appended to out and err, and the caller writes them.
int runExport(const QStringList &arguments, QByteArray &out, QByteArray &err)
{
    const ExportArguments parsed = parseExportArguments(arguments);
    // Covers both --help (text in out, code 0) and a refused line (text in err, code 2).
    if (!parsed.request) {
        out += parsed.out;
        err += parsed.err;
        return parsed.exitCode;
    }
    const ExportRequest &request = *parsed.request;
    const QDate today = QDate::currentDate();
    const YearMonth first {today.year(), today.month()};
    // Plan months are counted from the current one, and a result below 1 lies before it. This is
    // tested before the document is opened, so a wrong month gives code 2 even when the file
    // cannot be read.
    if (request.by && planMonthOf(first, *request.by) < 1) {
        err += "tfx-export: "
            + ExportText::tr("--by %1: the month is before the plan starts (%2)")
                  .arg(QStringLiteral("%1-%2")
                           .arg(request.by->year)
                           .arg(request.by->month, 2, 10, QLatin1Char('0')),
                      calendarMonthText(first))
                  .toLocal8Bit()
            + "\n";
        return 2;
    }
    QString error;
    const std::optional<DocumentRead> document = readDocument(request.path, error);
    if (!document) {
        err += "tfx-export: " + error.toLocal8Bit() + "\n";
        return 1;
    }
    const BudgetRecord &record = document->record;
    Labels labels;
    // Both kinds of export below take these labels, so the settings file's names and then the
    // document's must be in place before either starts.
    loadLabels(labels, SettingsFile());
    // The document's own names, as the sheet shows them while it is open.
    const LineNames installed = labels.text;
    showLineNames(labels, installed, document->lineNames);
    if (request.planOrder) {
        const PlanSettings settings = settingsForRun(document->planSettings, request);
        const std::vector<PlanDebt> debts = planDebts(record, labels, settings);
        const PlanExtras extras = planExtras(settings, first);
        PlanExportDetails details;
        details.fromExpenseLines = linkedExpenseAmount(record, settings);
        details.oneOffs = extras.oneOffs;
        // --amount replaces the calculated remainder; the budget is calculated only when no amount
        // was given.
        const Money left
            = request.amount ? *request.amount : Money::fromUnits(calculate(record).INCOMEEXPTOT.value);
        // The month from --by goes before the one kept in the document; with neither, the details
        // carry no pay-off month.
        if (const std::optional<YearMonth> by = request.by ? request.by : settings.payOffBy) {
            // Here the amount left stands without the expense lines' share, which amountToPayOffBy
            // takes as an argument of its own.
            details.payOffBy = PlanExportDetails::PayOffBy {*by,
                amountToPayOffBy(
                    debts, details.fromExpenseLines, planMonthOf(first, *by), *request.planOrder, extras),
                left};
        }
        // Expense lines that pay debts are already taken off the remainder, so their amount is
        // added back for the plan: with 300 left and 150 from such lines, it pays 450 a month.
        const DebtPlan plan
            = computePlan(debts, left + details.fromExpenseLines, *request.planOrder, true, extras);
        out += exportPlan(request.path, plan, first, request.format, details);
        return 0;
    }
    out += exportBudget(request.path, record, labels, request.format);
    return 0;
}

} // namespace tfx
