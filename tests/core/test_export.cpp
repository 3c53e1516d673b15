// Tests of tfx-export: the worked example as JSON and CSV, labels from the settings, refusals.
#include "app/ExportCommand.h"

#include "labels/Labels.h"
#include "labels/SettingsFile.h"
#include "plan/PlanSettingsFormat.h"
#include "store/RecordStore.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "support/ChildProcess.h"
#include "support/Household.h"
#include "support/StoredRecords.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

using namespace tfx;

namespace {

using test::fileBytes;

// A label with an accent and a character outside the 16-bit range (two UTF-16 code units).
const QString kBeyondLatin1 = QStringLiteral("Caf\u00e9 \U0001F3E0");

// Fixture for the tests that need a document on disk. GoogleTest builds a new fixture object for
// each test, so each one works in its own temporary directory with a freshly written budget.tfx.
// SetUp also stores four labels in the settings, which runExport later shows in its output.
class ExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path lies inside m_dir, so the document goes away with the temporary directory when
        // the fixture is destroyed.
        m_file = m_dir.filePath(QStringLiteral("budget.tfx"));
        BudgetRecord older;
        // An income of 1 tells this record from the worked example with 3000: if the export took
        // the first record, the income checks would fail.
        older.setIncome(1);
        // The sheet would show the last record; so does the export.
        test::writeDocument(m_file, {older, test::workedExample()});

        // The settings are opened with the default constructor, not with a path in m_dir. The
        // labels have to be written before runExport is called, because the tests expect them in
        // its output.
        SettingsFile settings;
        // The comma and the quotes make this label need care in both formats: JSON escapes the
        // quotes, CSV puts the field in quotes and doubles the inner ones.
        settings.write(QStringLiteral("field1"), QStringLiteral("f1"), QStringLiteral("A,\"b\""),
            QStringLiteral("tfx.ini"));
        // A text that starts with an equals sign would be taken for a formula by a spreadsheet.
        // The CSV test expects an apostrophe before it, the JSON test the label as it stands.
        settings.write(QStringLiteral("field2"), QStringLiteral("f2"), QStringLiteral("=SUM(A1)"),
            QStringLiteral("tfx.ini"));
        // Labels are numbered across the sheet: 1 to 30 are the expense lines and 31 is the first
        // debt line, so this one turns up at DT1.
        settings.write(QStringLiteral("field31"), QStringLiteral("f31"), QStringLiteral("Visa"),
            QStringLiteral("tfx.ini"));
        // This label must come through as UTF-8 in both formats, including the character that
        // takes a surrogate pair in a QString.
        settings.write(
            QStringLiteral("field3"), QStringLiteral("f3"), kBeyondLatin1, QStringLiteral("tfx.ini"));
    }

    QTemporaryDir m_dir;
    QString m_file;
};

TEST_F(ExportTest, TheWorkedExampleAsJson)
{
    // Bytes are taken before the run and compared after it, so even a rewrite with equal content
    // but a different layout would show.
    const QByteArray before = fileBytes(m_file);
    QByteArray out, err;
    // An assertion, not an expectation: the rest of the test parses the output and means nothing
    // when the export failed.
    ASSERT_EQ(runExport({m_file}, out, err), 0) << err.toStdString();
    EXPECT_TRUE(err.isEmpty());
    EXPECT_EQ(fileBytes(m_file), before) << "the document is never changed";

    QJsonParseError parseError;
    const QJsonObject doc = QJsonDocument::fromJson(out, &parseError).object();
    ASSERT_EQ(parseError.error, QJsonParseError::NoError) << out.toStdString();
    // The path comes back just as it was given on the command line.
    EXPECT_EQ(doc.value(QStringLiteral("document")).toString(), m_file);
    EXPECT_EQ(doc.value(QStringLiteral("income")).toInt(), 3000);

    const QJsonArray expenses = doc.value(QStringLiteral("expenses")).toArray();
    // There are always 30 entries, although the example fills in few of them: 15 of the left
    // column, then 15 of the right. The tests below rely on these fixed positions.
    ASSERT_EQ(expenses.size(), 30);
    const QJsonObject first = expenses[0].toObject();
    EXPECT_EQ(first.value(QStringLiteral("field")).toString(), QStringLiteral("E1"));
    EXPECT_EQ(first.value(QStringLiteral("label")).toString(), QStringLiteral("A,\"b\""));
    EXPECT_EQ(first.value(QStringLiteral("need")).toBool(), true);
    EXPECT_EQ(expenses[1].toObject().value(QStringLiteral("field")).toString(), QStringLiteral("E2"));
    // toBool() also gives false when the key is missing. The text search further down makes sure
    // that "need" is really written for E2.
    EXPECT_EQ(expenses[1].toObject().value(QStringLiteral("need")).toBool(), false);
    EXPECT_EQ(expenses[2].toObject().value(QStringLiteral("label")).toString(), kBeyondLatin1);
    // Index 15 is the first line of the right column. Its fields are named E2 followed by the
    // line's number in that column, so indexes 15 to 29 are E21 to E215.
    const QJsonObject right1 = expenses[15].toObject();
    EXPECT_EQ(right1.value(QStringLiteral("field")).toString(), QStringLiteral("E21"));
    EXPECT_EQ(right1.value(QStringLiteral("column")).toString(), QStringLiteral("right"));
    // Index 24 is the tenth line on the right (24 - 15 + 1 = 10), hence E210, which must not be
    // read as a line of the left column.
    EXPECT_EQ(expenses[24].toObject().value(QStringLiteral("field")).toString(), QStringLiteral("E210"));
    // Amounts are exact decimals in the text, two places always.
    EXPECT_TRUE(
        out.contains("\"field\": \"E2\", \"label\": \"=SUM(A1)\", \"amount\": 450.50, \"need\": false"));
    // This is the amount of E21. The raw text is searched because a parsed number no longer tells
    // 450.50 from 450.5.
    EXPECT_TRUE(out.contains("\"amount\": 89.99, \"need\": true"));

    const QJsonArray debts = doc.value(QStringLiteral("debts")).toArray();
    ASSERT_EQ(debts.size(), 10);
    // The first debt takes label 31 from the settings written in SetUp.
    EXPECT_EQ(debts[0].toObject().value(QStringLiteral("label")).toString(), QStringLiteral("Visa"));
    // One month's interest is the balance times the yearly rate over twelve: 5,000.00 x 18 % / 12
    // = 75.00. The shown forms are strings with their signs, the others are bare numbers.
    EXPECT_TRUE(out.contains("\"balance\": 5000.00, \"ratePercent\": 18.00, \"rateShown\": \"18.00%\", "
                             "\"monthlyInterest\": 75.00, \"monthlyInterestShown\": \"$75.00\""));
    EXPECT_TRUE(out.contains("\"balance\": 1234.56, \"ratePercent\": 19.99"));
    // A case that needs rounding: 1,234.56 x 19.99 % / 12 = 20.5657, which becomes 20.57. With the
    // 75.00 of the first debt it makes the 95.57 of MONTHLYDEBT.
    EXPECT_TRUE(out.contains("\"monthlyInterest\": 20.57"));

    const QJsonObject totals = doc.value(QStringLiteral("totals")).toObject();
    // One total as it must appear in the text. Both values are strings so that the number of
    // decimals is compared too.
    struct Expected
    {
        const char *name;
        const char *value; // as written in the output
        const char *shown;
    };
    // Needs are 1,200.00 + 89.99 = 1,289.99 and wants 450.50. What is left is in whole units with
    // the cents dropped: 3,000 - 1,740.49 = 1,259.51 gives 1259, and 3,000 - 1,289.99 = 1,710.01
    // gives 1710. The month counts agree with the debt divided by these, fraction dropped:
    // 6,234.56 / 1,259 = 4.95 gives 4, and 6,234.56 / 1,710 = 3.65 gives 3.
    const Expected expected[] = {
        {"WANTTOT", "450.50", "$450.50"},
        {"NEEDTOT", "1289.99", "$1,289.99"},
        {"EXPENSETOT", "1740.49", "$1,740.49"},
        {"DEBTTOT", "6234.56", "$6,234.56"},
        {"MONTHLYDEBT", "95.57", "$95.57"},
        {"INCOMEEXPTOT", "1259", "$1,259.00"},
        {"INCOMENEEDS", "1710", "$1,710.00"},
        {"TIMEALL", "4", "4"},
        {"TIMENEEDS", "3", "3"},
    };
    // Together with the search for each name below, the equal size shows that no further total is
    // exported. A new total has to be added to this table.
    EXPECT_EQ(totals.size(), int(std::size(expected)));
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.name);
        // The entry is rebuilt with its exact spacing: the value without quotes as a JSON number,
        // the shown form with quotes as a string.
        const QByteArray entry
            = QByteArray("\"") + e.name + "\": {\"value\": " + e.value + ", \"shown\": \"" + e.shown + "\"}";
        EXPECT_TRUE(out.contains(entry)) << entry.toStdString();
    }
}

TEST_F(ExportTest, TheWorkedExampleAsCsv)
{
    QByteArray out, err;
    ASSERT_EQ(runExport({QStringLiteral("--csv"), m_file}, out, err), 0);
    // Rows end in CR LF. Splitting at the LF leaves the CR at the end of each row, which is why
    // the expected rows carry it, and an empty piece after the last one.
    const QList<QByteArray> rows = out.split('\n');
    ASSERT_EQ(rows.size(), 1 + 1 + 30 + 10 + 9 + 1); // header, income, lines, debts, totals, final newline
    EXPECT_EQ(rows[0], "kind,field,label,amount,need,rate_percent,monthly_interest\r");
    // The income is a whole number and has no decimals, unlike the amounts of the lines.
    EXPECT_EQ(rows[1], "income,INCOME,Monthly Income,3000,,,\r");
    EXPECT_EQ(rows[2], "expense,E1,\"A,\"\"b\"\"\",1200.00,need,,\r");
    EXPECT_EQ(rows[3], "expense,E2,'=SUM(A1),450.50,want,,\r") << "a label is never a formula";
    EXPECT_TRUE(rows[4].startsWith("expense,E3," + kBeyondLatin1.toUtf8() + ',')) << rows[4].toStdString();
    // Row 17 is the header, the income and 15 lines of the left column further on: 2 + 15 = 17,
    // the first line of the right column.
    EXPECT_EQ(rows[17], "expense,E21,Grocery,89.99,need,,\r");
    // The first debt comes after the header, the income and 30 expense lines: 2 + 30 = 32. The
    // need column stays empty for a debt, as the rate and interest columns do for an expense.
    EXPECT_EQ(rows[32], "debt,DT1,Visa,5000.00,,18.00,75.00\r");
    // The first 23 characters reach up to the comma after the balance, so the rate and the
    // interest of this debt are not compared here.
    EXPECT_EQ(rows[33].left(23), "debt,DT2,Car 2,1234.56,");
    // The caption contains a comma and so has to be quoted. The two rows are looked up by content
    // here; their positions are checked in the next test.
    EXPECT_TRUE(out.contains("total,TIMEALL,\"Time to Pay Debt (all), months\",4,,,\r\n"));
    EXPECT_TRUE(out.contains("total,INCOMEEXPTOT,Income - Expenses (all),1259,,,\r\n"));
}

// Scripts read the totals by name and position: both formats keep each name, caption and place.
TEST_F(ExportTest, TheTotalsKeepTheirNamesCaptionsAndOrder)
{
    QByteArray out, err;
    ASSERT_EQ(runExport({QStringLiteral("--csv"), m_file}, out, err), 0);
    const QList<QByteArray> rows = out.split('\n');
    // The order of this table is part of what is tested: the CSV rows are compared with it by
    // position and the JSON keys are expected in the same sequence.
    const char *const expected[] = {
        "total,WANTTOT,Total Monthly Wants,450.50,,,\r",
        "total,NEEDTOT,Total Monthly Needs,1289.99,,,\r",
        "total,EXPENSETOT,Total Monthly Expenses,1740.49,,,\r",
        "total,INCOMEEXPTOT,Income - Expenses (all),1259,,,\r",
        "total,INCOMENEEDS,Income - Needs,1710,,,\r",
        "total,TIMEALL,\"Time to Pay Debt (all), months\",4,,,\r",
        "total,TIMENEEDS,\"Time to Pay Debt (needs), months\",3,,,\r",
        "total,DEBTTOT,Total Debt,6234.56,,,\r",
        "total,MONTHLYDEBT,Monthly Interest Payment,95.57,,,\r",
    };
    // The rows before the totals are the header, the income, 30 expenses and 10 debts, so the
    // totals start at index 42.
    const qsizetype firstTotal = 1 + 1 + 30 + 10;
    // The extra one is the empty piece after the final line end. The assertion also keeps the
    // indexes in the loop below inside the list.
    ASSERT_EQ(rows.size(), firstTotal + qsizetype(std::size(expected)) + 1);
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(rows[firstTotal + qsizetype(i)], expected[i]);

    // Emptied between the runs, so that the searches below cannot find anything left over from the
    // CSV.
    out.clear();
    ASSERT_EQ(runExport({m_file}, out, err), 0);
    // The search starts from the "totals" key. Each name then has to be found after the one before
    // it, which checks the order in the text; a parsed QJsonObject would not keep that order.
    qsizetype previous = out.indexOf("\"totals\"");
    ASSERT_GE(previous, 0);
    for (const char *row : expected) {
        // The name is the second field of the expected CSV row. Captions with commas do no harm,
        // as they come after it.
        const QByteArray key = "\"" + QByteArray(row).split(',')[1] + "\": {\"value\": ";
        const qsizetype at = out.indexOf(key);
        // A missing key gives -1 and fails here as well, because the previous position is never
        // below 0 at that point in a run that has found its keys.
        EXPECT_GT(at, previous) << key.toStdString();
        previous = at;
    }
}

// A month count that is never reached has no number: null in JSON, "Never" as shown, an empty
// amount in CSV; the other count is exported as it is.
TEST(Export, AMonthCountThatNeverComesIsNullShownAsNever)
{
    Labels labels;
    // The path names no existing file, so the captions do not depend on labels that another test
    // has written to the settings.
    loadLabels(labels, SettingsFile(QStringLiteral("/nonexistent")));
    // The income is 1,500 in place of 3,000. After all expenses of 1,740.49 nothing is left to pay
    // debts with, while 1,289.99 of needs leaves 210.01, counted as 210.
    const BudgetRecord record = test::workedExample(1500); // −240 after all, 210 after needs
    const QByteArray json = exportBudget(QStringLiteral("b.tfx"), record, labels, ExportFormat::Json);
    QJsonParseError parseError;
    const QJsonObject totals
        = QJsonDocument::fromJson(json, &parseError).object().value(QStringLiteral("totals")).toObject();
    ASSERT_EQ(parseError.error, QJsonParseError::NoError) << json.toStdString();
    const QJsonObject all = totals.value(QStringLiteral("TIMEALL")).toObject();
    // isNull() holds only for a JSON null: a missing key gives an undefined value, for which it is
    // false. A reader can thus tell "never" from a total that is not there.
    EXPECT_TRUE(all.value(QStringLiteral("value")).isNull());
    EXPECT_TRUE(all.contains(QStringLiteral("value")));
    EXPECT_EQ(all.value(QStringLiteral("shown")).toString(), QStringLiteral("Never"));
    const QJsonObject needs = totals.value(QStringLiteral("TIMENEEDS")).toObject();
    // The whole months in 6,234.56 / 210 = 29.69.
    EXPECT_EQ(needs.value(QStringLiteral("value")).toInt(), 29);
    EXPECT_EQ(needs.value(QStringLiteral("shown")).toString(), QStringLiteral("29"));

    const QByteArray csv = exportBudget(QStringLiteral("b.tfx"), record, labels, ExportFormat::Csv);
    // Four commas follow the caption: the empty amount, then the empty need, rate and interest
    // columns. The row keeps its seven fields even without a number.
    EXPECT_TRUE(csv.contains("total,TIMEALL,\"Time to Pay Debt (all), months\",,,,\r\n"))
        << csv.toStdString();
    EXPECT_TRUE(csv.contains("total,TIMENEEDS,\"Time to Pay Debt (needs), months\",29,,,\r\n"));
}

// Two kinds of refusal are told apart by exit code: 1 when the file named cannot be used, 2 when
// the command line itself is wrong. In both cases standard output stays empty, so a script that
// redirects it gets no partial export.
TEST_F(ExportTest, TheCommandRefusesWhatItCannotRead)
{
    const QString junk = m_dir.filePath(QStringLiteral("notes.tfx"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("groceries 40\n");
    // Closed before the export runs, so that the text has left the buffer of QFile and is in the
    // file the command reads.
    file.close();
    // Ten thousand records' worth, more than any document of ours holds.
    const QString large = m_dir.filePath(QStringLiteral("large.tfx"));
    // A copy of the good document is enlarged, so it still begins like a budget document and its
    // size is what sets it apart.
    ASSERT_TRUE(QFile::copy(m_file, large));
    ASSERT_TRUE(QFile(large).resize(10000LL * kRecordSize));

    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char *message;
    };
    // The empty argument list shows that leaving out the file prints the usage, and the last case
    // that a second file is refused even when it is the same one.
    const Case cases[] = {
        {{junk}, 1, "not a Tallyfox budget document"},
        {{m_dir.filePath(QStringLiteral("missing.tfx"))}, 1, "no such file"},
        {{large}, 1, ": too large to be a Tallyfox budget document ("},
        {{}, 2, "usage: tfx-export"},
        {{QStringLiteral("--xml"), m_file}, 2, "unexpected argument --xml"},
        {{m_file, m_file}, 2, "unexpected argument"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        QByteArray out, err;
        EXPECT_EQ(runExport(c.arguments, out, err), c.exitCode);
        EXPECT_TRUE(out.isEmpty());
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
    }
    // A file that is refused must keep its content, just like one that is exported.
    EXPECT_EQ(fileBytes(junk), QByteArray("groceries 40\n"));
}

// The command line, read into what it asks for: the last format named counts, options come in any order
// around the file, and --help prints the usage to standard output.
TEST(ExportArgumentsTest, TheCommandLineIsReadIntoARequest)
{
    // The request expected for a command line. An empty order or amount means that the option was
    // not given, which differs from any value it could have.
    struct Case
    {
        QStringList arguments;
        ExportFormat format;
        std::optional<PlanOrder> order;
        std::optional<Money> amount;
    };
    const QString file = QStringLiteral("b.tfx");
    // The third case names both formats, and the later --json wins over --csv. The last one puts
    // the file at the end and the options in mixed order; its amount is typed with a thousands
    // comma, so 1,500.50 must become 150050 cents.
    const Case cases[] = {
        {{file}, ExportFormat::Json, {}, {}},
        {{QStringLiteral("--csv"), file}, ExportFormat::Csv, {}, {}},
        {{QStringLiteral("--csv"), file, QStringLiteral("--json")}, ExportFormat::Json, {}, {}},
        {{file, QStringLiteral("--plan"), QStringLiteral("balance")}, ExportFormat::Json,
            PlanOrder::SmallestBalance, {}},
        {{QStringLiteral("--amount"), QStringLiteral("1,500.50"), QStringLiteral("--csv"),
             QStringLiteral("--plan"), QStringLiteral("sheet"), file},
            ExportFormat::Csv, PlanOrder::Sheet, Money::fromCents(150050)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ExportArguments parsed = parseExportArguments(c.arguments);
        // Asserted first, since the lines below dereference the optional.
        ASSERT_TRUE(parsed.request.has_value()) << parsed.err.toStdString();
        EXPECT_EQ(parsed.request->path, file);
        EXPECT_EQ(parsed.request->format, c.format);
        EXPECT_EQ(parsed.request->planOrder, c.order);
        EXPECT_EQ(parsed.request->amount, c.amount);
        // A command line that was understood leaves nothing to print on either stream; text there
        // belongs to help or to a refusal.
        EXPECT_TRUE(parsed.out.isEmpty());
        EXPECT_TRUE(parsed.err.isEmpty());
    }
    for (const QString &help : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        // A file is named as well, yet help wins: no request comes back, so the caller has nothing
        // to export, and exit code 0 marks it as no error.
        const ExportArguments asked = parseExportArguments({file, help});
        EXPECT_FALSE(asked.request.has_value());
        EXPECT_EQ(asked.exitCode, 0);
        EXPECT_TRUE(asked.out.startsWith("usage: tfx-export [--csv] FILE.tfx\n")) << asked.out.toStdString();
        EXPECT_TRUE(asked.err.isEmpty());
    }
}

// Adds a second document, the household with three debts, to the one of the base fixture. The
// labels written by the base stay in use, so the first debt is called Visa here too.
class PlanExportTest : public ExportTest
{
protected:
    void SetUp() override
    {
        // The base comes first: it writes the labels that the plan's debts are shown with.
        ExportTest::SetUp();
        m_plan = m_dir.filePath(QStringLiteral("household.tfx"));
        test::writeDocument(m_plan, {test::household()});
    }

    // Runs the command with the arguments and returns the parsed plan. It returns a value, so it
    // can use only EXPECT checks: the ASSERT ones leave the function with a plain return. After
    // output that does not parse, the caller gets an empty object and its own checks fail.
    QJsonObject planJson(const QStringList &arguments)
    {
        QByteArray out, err;
        EXPECT_EQ(runExport(arguments, out, err), 0) << err.toStdString();
        EXPECT_TRUE(err.isEmpty());
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(out, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        return json.object();
    }

    QString m_plan;
};

TEST_F(PlanExportTest, ThePlanAsJsonLeavesTheFileAsItWas)
{
    // Planning reads the document and computes from it; the result must go to the output and not
    // back into the file.
    const QByteArray before = fileBytes(m_plan);
    const QJsonObject plan = planJson({QStringLiteral("--plan"), QStringLiteral("rate"), m_plan});
    EXPECT_EQ(fileBytes(m_plan), before);

    EXPECT_EQ(plan.value("months").toInt(), 33);
    // An exact comparison of doubles works here, because the number in the JSON text and the one
    // in the code are the same decimal read into the same type.
    EXPECT_EQ(plan.value("interest").toDouble(), 2727.16);
    EXPECT_EQ(plan.value("amount").toDouble(), 1139.0); // what is left after all expenses
    EXPECT_EQ(plan.value("order").toString(), QStringLiteral("rate"));
    EXPECT_EQ(plan.value("outcome").toString(), QStringLiteral("paidOff"));
    // The interest of all three debts in month 1: 103.05 + 59.58 + 67.50 = 230.13.
    EXPECT_EQ(plan.value("firstMonthInterest").toDouble(), 230.13);
    // Month 1 is this month, so month 33 is 32 months on.
    const QDate end = QDate::currentDate().addMonths(32);
    // Only year and month are compared. addMonths() moves a day that the target month lacks back
    // to its last day, so the month is right even when the test runs on the 31st.
    EXPECT_EQ(plan.value("ends").toObject().value("year").toInt(), end.year());
    EXPECT_EQ(plan.value("ends").toObject().value("month").toInt(), end.month());

    const QJsonArray debts = plan.value("debts").toArray();
    ASSERT_EQ(debts.size(), 3);
    // Lines are counted from 1, as on the sheet, while the array counts from 0.
    EXPECT_EQ(debts[0].toObject().value("line").toInt(), 1);
    EXPECT_EQ(debts[0].toObject().value("label").toString(), QStringLiteral("Visa"));
    EXPECT_EQ(debts[0].toObject().value("ratePercent").toDouble(), 22.9);
    // With the highest rate first, the debt at 4.50 % comes last, so the month it is paid off is
    // the month the plan ends.
    EXPECT_EQ(debts[2].toObject().value("paidOffMonth").toInt(), 33);
    double interest = 0;
    for (const QJsonValue d : debts)
        interest += d.toObject().value("interest").toDouble();
    // The parts add up to the total. The tolerance of half a cent allows for the binary error of
    // adding doubles, but not for a difference of one cent.
    EXPECT_NEAR(interest, 2727.16, 0.005);

    const QJsonArray schedule = plan.value("schedule").toArray();
    ASSERT_EQ(schedule.size(), 33);
    const QJsonObject first = schedule[0].toObject();
    EXPECT_EQ(first.value("month").toInt(), 1);
    // The month count of the plan starts at 1, and year and calendar month tell which real month
    // that is.
    EXPECT_EQ(first.value("year").toInt(), QDate::currentDate().year());
    EXPECT_EQ(first.value("calendarMonth").toInt(), QDate::currentDate().month());
    const QJsonArray month1 = first.value("debts").toArray();
    ASSERT_EQ(month1.size(), 3);
    // 5,400 at 22.90 %: 103.05 of interest; it gets everything the other two's interest leaves.
    EXPECT_EQ(month1[0].toObject().value("interest").toDouble(), 103.05);
    EXPECT_EQ(month1[0].toObject().value("payment").toDouble(), 1011.92); // 1,139 - 59.58 - 67.50
    EXPECT_EQ(month1[1].toObject().value("payment").toDouble(), 59.58);
    // A payment that just covers the interest of 67.50 leaves the balance where it was.
    EXPECT_EQ(month1[2].toObject().value("balance").toDouble(), 18000.0);
    // Index 32 is month 33, the last one; each debt is still listed there, with a balance of 0.
    const QJsonArray last = schedule[32].toObject().value("debts").toArray();
    for (const QJsonValue d : last)
        EXPECT_EQ(d.toObject().value("balance").toDouble(), 0.0);
}

TEST_F(PlanExportTest, AnAmountThatNeverEndsAndOneTyped)
{
    // The three debts cost 230.13 of interest in the first month, so 189 does not even cover that
    // and they are never paid off. The end is then null in the JSON and the schedule empty, while
    // the amount is still reported.
    const QJsonObject never = planJson({QStringLiteral("--plan"), QStringLiteral("balance"),
        QStringLiteral("--amount"), QStringLiteral("189"), m_plan});
    EXPECT_TRUE(never.value("months").isNull());
    EXPECT_TRUE(never.value("ends").isNull());
    EXPECT_EQ(never.value("outcome").toString(), QStringLiteral("never"));
    EXPECT_EQ(never.value("amount").toDouble(), 189.0);
    EXPECT_TRUE(never.value("schedule").toArray().isEmpty());
    EXPECT_TRUE(never.value("sentence").toString().startsWith(QStringLiteral("Never: the 189.00 left")));

    // The typed amount replaces the 1,139.00 that the document leaves. Here --amount stands before
    // --plan, which must work as well as the other order.
    const QJsonObject more = planJson({QStringLiteral("--amount"), QStringLiteral("1,500.50"),
        QStringLiteral("--plan"), QStringLiteral("sheet"), m_plan});
    EXPECT_EQ(more.value("amount").toDouble(), 1500.5);
    // More money than the 1,139.00 that needs 33 months has to finish sooner. The order is no
    // disturbance: the household's lines already stand from the highest rate to the lowest.
    EXPECT_LT(more.value("months").toInt(), 33);
}

TEST_F(PlanExportTest, TheScheduleAsCsv)
{
    const QByteArray before = fileBytes(m_plan);
    QByteArray out, err;
    ASSERT_EQ(runExport({QStringLiteral("--plan"), QStringLiteral("rate"), QStringLiteral("--csv"), m_plan},
                  out, err),
        0)
        << err.toStdString();
    EXPECT_EQ(fileBytes(m_plan), before);
    const QList<QByteArray> rows = out.split('\n');
    // A header, one row for each of the three debts in each of the 33 months, and the empty piece
    // after the final line end: 101 in all.
    ASSERT_EQ(rows.size(), 1 + 33 * 3 + 1);
    EXPECT_EQ(rows[0], "month,year,calendar_month,line,label,payment,interest,balance\r");
    const QDate today = QDate::currentDate();
    // The three leading columns are the same for each debt of a month. They are made from today's
    // date, since the command starts the plan in the current month.
    const QByteArray month1
        = "1," + QByteArray::number(today.year()) + ',' + QByteArray::number(today.month()) + ',';
    // The balance is the one after the payment: 5,400.00 + 103.05 - 1,011.92 = 4,491.13.
    EXPECT_EQ(rows[1], month1 + "1,Visa,1011.92,103.05,4491.13\r");
    EXPECT_EQ(rows[2], month1 + "2,Car 2,59.58,59.58,11000.00\r");
    // Row 99 is the last row with content: 33 months of three rows come after the header at index
    // 0.
    EXPECT_TRUE(rows[99].startsWith("33,")) << rows[99].toStdString();
    EXPECT_TRUE(rows[99].endsWith(",0.00\r")) << rows[99].toStdString();
}

TEST_F(PlanExportTest, TheEndIsCountedFromTheMonthGiven)
{
    const BudgetRecord record = test::household();
    Labels labels;
    loadLabels(labels, SettingsFile());
    // Calls the plan functions directly instead of the command. That allows a fixed first month,
    // so the dates in the expected text do not depend on the day the test runs.
    const DebtPlan plan
        = computePlan(planDebts(record, labels), Money::fromUnits(1139), PlanOrder::HighestRate, true);
    // December is chosen as the start so that the second month already falls in the next year.
    // Month 33 is 32 months later: 24 lead to December 2028 and 8 more to August 2029.
    const QByteArray text = exportPlan(m_plan, plan, {2026, 12}, ExportFormat::Json);
    // The summary comes first, in this order.
    EXPECT_TRUE(text.startsWith("{\n  \"months\": 33,\n  \"ends\": {\"year\": 2029, \"month\": 8},\n  "
                                "\"interest\": 2727.16,\n  \"amount\": 1139.00,\n"))
        << text.left(200).toStdString();
    const QJsonObject json = QJsonDocument::fromJson(text).object();
    EXPECT_EQ(json.value("ends").toObject().value("year").toInt(), 2029);
    EXPECT_EQ(json.value("ends").toObject().value("month").toInt(), 8);
    EXPECT_EQ(json.value("sentence").toString(),
        QStringLiteral("Debt-free in 33 months, by August 2029, paying 2,727.16 in interest"));
    // Index 1 is month 2, which must become January 2027 and not month 13 of 2026.
    EXPECT_EQ(json.value("schedule").toArray()[1].toObject().value("year").toInt(), 2027);
    EXPECT_EQ(json.value("schedule").toArray()[1].toObject().value("calendarMonth").toInt(), 1);
}

TEST_F(PlanExportTest, TheCommandRefusesAWrongPlan)
{
    struct Case
    {
        QStringList arguments;
        const char *message;
    };
    // The first and the third case end right after an option that needs a value. The last one
    // gives a valid amount, but no plan that it could belong to.
    const Case cases[] = {
        {{QStringLiteral("--plan")}, "--plan needs an order"},
        {{QStringLiteral("--plan"), QStringLiteral("snowball"), m_plan}, "unknown plan order snowball"},
        {{QStringLiteral("--plan"), QStringLiteral("rate"), QStringLiteral("--amount")},
            "--amount needs an amount"},
        {{QStringLiteral("--plan"), QStringLiteral("rate"), QStringLiteral("--amount"),
             QStringLiteral("lots"), m_plan},
            "--amount lots: "},
        {{QStringLiteral("--amount"), QStringLiteral("100"), m_plan}, "--amount goes with --plan"},
    };
    const QByteArray before = fileBytes(m_plan);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        QByteArray out, err;
        // Each of these is a mistake on the command line, hence exit code 2, and the usage is
        // printed along with the message.
        EXPECT_EQ(runExport(c.arguments, out, err), 2);
        EXPECT_TRUE(out.isEmpty());
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
        EXPECT_TRUE(err.contains("usage: tfx-export")) << err.toStdString();
    }
    EXPECT_EQ(fileBytes(m_plan), before);
}

// The household's document keeps what it pays: expense line E4 (320.00) pays Car 2, line 3 requires
// 150.00, its own order is line 3 first, 500.00 comes in next month and it aims at a month a year on.
class PlanSettingsExportTest : public PlanExportTest
{
protected:
    void SetUp() override
    {
        // Runs first because it creates the document at m_plan that the settings are stored in
        // below.
        PlanExportTest::SetUp();
        const QDate today = QDate::currentDate();
        const QDate next = today.addMonths(1);
        // Eleven months on is month 12 of the plan, because the current month is month 1.
        const QDate aim = today.addMonths(11);
        PlanSettings s;
        setPaidBy(s, 2, 4);
        s.required[2] = Money::fromUnits(150);
        s.myOrder = {3, 1, 2};
        s.oneOffs = {{{next.year(), next.month()}, Money::fromUnits(500)}};
        s.payOffBy = YearMonth {aim.year(), aim.month()};
        RecordStore store;
        store.open(m_plan);
        ASSERT_EQ(store.errorCode(), NoError);
        store.setPlanSettings(planSettingsBytes(s));
        ASSERT_EQ(store.errorCode(), NoError);
        // Closed before the bytes are taken, so m_before is the document as it stands with no
        // store at work on it, and the commands under test find it closed.
        store.close();
        m_before = fileBytes(m_plan);
    }
    // GoogleTest calls this after each test of the fixture, so the check that no option writes to
    // the document need not be repeated in the tests.
    void TearDown() override { EXPECT_EQ(fileBytes(m_plan), m_before) << "the document was changed"; }

    // Takes the list by value because it appends the document's path to it; the caller's arguments
    // stay as they are and can be used for another run.
    QJsonObject run(QStringList arguments)
    {
        arguments << m_plan;
        return planJson(arguments);
    }

    // The document with its plan settings already stored, so it differs from what
    // PlanExportTest::SetUp wrote.
    QByteArray m_before;
};

// Month 1 worked by hand. Interest: Visa 5,400.00 at 22.90 % 103.05, Car 2 11,000.00 at 6.50 % 59.58,
// line 3 18,000.00 at 4.50 % 67.50. The money for the debts is what is left (1,139.00) and what the
// expense lines that pay debts bring; each debt is paid what it requires, the rest goes first in order.
TEST_F(PlanSettingsExportTest, WhatTheDocumentKeepsAndWhatTheCommandLineOverrides)
{
    struct Case
    {
        const char *what;
        QStringList arguments;
        // The whole monthly money for the debts: what is left after expenses, or the typed amount,
        // plus fromExpenseLines.
        double amount;
        double fromExpenseLines;
        // The sum of what the debts must be paid in month 1. A debt with nothing set counts with
        // its interest: 103.05 + 320.00 + 150.00 = 573.05.
        double firstMonthRequired;
        // A 0 means that no payment is set for the line, and the debt then requires its interest.
        std::array<double, 3> required; // by debt line
        std::array<const char *, 3> paidBy; // by debt line; nullptr for none
        // A vector in the plan's order and not by line, so the cases also check which debt comes
        // first.
        std::vector<std::pair<int, double>> thisMonth; // line, payment, in the plan's order
    };
    // In each case the payments add up to the amount, for instance 989.00 + 320.00 + 150.00 =
    // 1,459.00 in the first: no money is left over while debts remain. The options override the
    // document for one run, so each case starts again from the stored settings.
    const Case cases[] = {
        // 103.05 + 320.00 + 150.00 required; 1,459.00 - 573.05 = 885.95 more to the Visa.
        {"as the document keeps it", {QStringLiteral("--plan"), QStringLiteral("rate")}, 1459, 320, 573.05,
            {0, 320, 150}, {nullptr, "E4", nullptr}, {{1, 989.00}, {2, 320.00}, {3, 150.00}}},
        // The household's own order: what is left goes to line 3.
        {"in its own order", {QStringLiteral("--plan"), QStringLiteral("mine")}, 1459, 320, 573.05,
            {0, 320, 150}, {nullptr, "E4", nullptr}, {{3, 1035.95}, {1, 103.05}, {2, 320.00}}},
        // A typed payment drops the line's link: 1,139.00 - (103.05 + 100.00 + 150.00) = 785.95 more.
        {"--payment",
            {QStringLiteral("--plan"), QStringLiteral("rate"), QStringLiteral("--payment"),
                QStringLiteral("2=100")},
            1139, 0, 353.05, {0, 100, 150}, {nullptr, nullptr, nullptr},
            {{1, 889.00}, {2, 100.00}, {3, 150.00}}},
        // E22 (186.00) pays line 3 as well: 1,645.00 - (103.05 + 320.00 + 186.00) = 1,035.95 more.
        {"--paid-by by field",
            {QStringLiteral("--plan"), QStringLiteral("rate"), QStringLiteral("--paid-by"),
                QStringLiteral("3=E22")},
            1645, 506, 609.05, {0, 320, 186}, {nullptr, "E4", "E22"},
            {{1, 1139.00}, {2, 320.00}, {3, 186.00}}},
        {"--paid-by by number",
            {QStringLiteral("--plan"), QStringLiteral("rate"), QStringLiteral("--paid-by"),
                QStringLiteral("3=17")},
            1645, 506, 609.05, {0, 320, 186}, {nullptr, "E4", "E22"},
            {{1, 1139.00}, {2, 320.00}, {3, 186.00}}},
        // E4 moves to the Visa, which then requires 320.00, and Car 2 is back to its interest: in sheet
        // order 1,459.00 - (320.00 + 59.58 + 150.00) = 929.42 more goes to the Visa.
        {"--paid-by moves a link, --payment on another line",
            {QStringLiteral("--plan"), QStringLiteral("sheet"), QStringLiteral("--paid-by"),
                QStringLiteral("1=E4"), QStringLiteral("--payment"), QStringLiteral("3=150")},
            1459, 320, 529.58, {320, 0, 150}, {"E4", nullptr, nullptr},
            {{1, 1249.42}, {2, 59.58}, {3, 150.00}}},
        // --amount replaces what is left; the linked line still adds its own.
        {"--amount",
            {QStringLiteral("--plan"), QStringLiteral("rate"), QStringLiteral("--amount"),
                QStringLiteral("1000")},
            1320, 320, 573.05, {0, 320, 150}, {nullptr, "E4", nullptr},
            {{1, 850.00}, {2, 320.00}, {3, 150.00}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QJsonObject plan = run(c.arguments);
        EXPECT_EQ(plan.value("amount").toDouble(), c.amount);
        EXPECT_EQ(plan.value("fromExpenseLines").toDouble(), c.fromExpenseLines);
        EXPECT_EQ(plan.value("firstMonthRequired").toDouble(), c.firstMonthRequired);
        EXPECT_EQ(plan.value("outcome").toString(), QStringLiteral("paidOff"));
        const QJsonArray debts = plan.value("debts").toArray();
        ASSERT_EQ(debts.size(), 3);
        for (const QJsonValue d : debts) {
            const int line = d.toObject().value("line").toInt();
            // An assertion, since the line is used as an index into two arrays of three.
            ASSERT_TRUE(line >= 1 && line <= 3);
            // Each debt is found by its line number and not by its place in the array. The
            // expected values can so be listed by line whatever order the plan has.
            const auto at = std::size_t(line - 1);
            EXPECT_EQ(d.toObject().value("required").toDouble(), c.required[at]) << "line " << line;
            // A debt without a link must have a JSON null, not an empty text or a missing key.
            if (c.paidBy[at])
                EXPECT_EQ(d.toObject().value("paidBy").toString(), QString::fromLatin1(c.paidBy[at]));
            else
                EXPECT_TRUE(d.toObject().value("paidBy").isNull()) << "line " << line;
        }
        const QJsonArray thisMonth = plan.value("thisMonth").toArray();
        // The equal size keeps the index of the loop below inside the expected list.
        ASSERT_EQ(thisMonth.size(), qsizetype(c.thisMonth.size()));
        const QJsonArray month1 = plan.value("schedule").toArray()[0].toObject().value("debts").toArray();
        for (qsizetype i = 0; i < thisMonth.size(); ++i) {
            EXPECT_EQ(thisMonth[i].toObject().value("line").toInt(), c.thisMonth[std::size_t(i)].first);
            EXPECT_EQ(
                thisMonth[i].toObject().value("payment").toDouble(), c.thisMonth[std::size_t(i)].second);
            // The schedule's first month says the same.
            EXPECT_EQ(month1[i].toObject().value("payment").toDouble(), c.thisMonth[std::size_t(i)].second);
        }
    }
}

// The one-off amount of next month is spent in the plan's order: month 2 worked by hand. Interest on
// what month 1 left: Visa 4,514.05 86.14, Car 2 10,739.58 58.17, line 3 17,917.50 67.19; required
// 86.14 + 320.00 + 150.00 = 556.14; 1,459.00 - 556.14 + 500.00 = 1,402.86 more to the Visa.
TEST_F(PlanSettingsExportTest, AOneOffAmountIsSpentInItsMonth)
{
    const QJsonObject plan = run({QStringLiteral("--plan"), QStringLiteral("rate")});
    const QJsonArray oneOffs = plan.value("oneOffs").toArray();
    ASSERT_EQ(oneOffs.size(), 1);
    const QDate next = QDate::currentDate().addMonths(1);
    EXPECT_EQ(oneOffs[0].toObject().value("year").toInt(), next.year());
    EXPECT_EQ(oneOffs[0].toObject().value("month").toInt(), next.month());
    // The month is given twice: by calendar, and by its place in the plan, where the current month
    // is 1 and the next one 2.
    EXPECT_EQ(oneOffs[0].toObject().value("planMonth").toInt(), 2);
    EXPECT_EQ(oneOffs[0].toObject().value("amount").toDouble(), 500.0);
    const QJsonArray month2 = plan.value("schedule").toArray()[1].toObject().value("debts").toArray();
    EXPECT_EQ(month2[0].toObject().value("interest").toDouble(), 86.14);
    EXPECT_EQ(month2[0].toObject().value("payment").toDouble(), 1489.00);
    // The balance of 4,514.05 plus 86.14 of interest less 1,489.00 paid leaves 3,111.19. The
    // payment is the interest of 86.14 and the 1,402.86 that no other debt requires.
    EXPECT_EQ(month2[0].toObject().value("balance").toDouble(), 3111.19);
    // The other two debts get just what they require, so the one-off amount went to the first debt
    // as a whole.
    EXPECT_EQ(month2[1].toObject().value("payment").toDouble(), 320.00);
    EXPECT_EQ(month2[2].toObject().value("payment").toDouble(), 150.00);
}

// The amount needed by a month is the least that makes it: with it the plan ends in time, with a cent
// less it does not. The document's own month counts unless --by names another.
TEST_F(PlanSettingsExportTest, ByAMonthPrintsTheLeastAmountThatMakesIt)
{
    const QDate today = QDate::currentDate();
    // Writes a date in the YYYY-MM form that --by expects.
    const auto monthArgument = [](QDate d) { return d.toString(QStringLiteral("yyyy-MM")); };
    struct Case
    {
        const char *what;
        QStringList extra;
        int months;
    };
    // The month count includes the current month: the document aims 11 months on, which is month
    // 12; 17 months on is month 18; and this month is month 1, where the debts have to go in a
    // single payment.
    const Case cases[] = {
        {"the document's month", {}, 12},
        {"--by", {QStringLiteral("--by"), monthArgument(today.addMonths(17))}, 18},
        {"--by this month", {QStringLiteral("--by"), monthArgument(today)}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QJsonObject plan
            = run(QStringList {QStringLiteral("--plan"), QStringLiteral("rate")} + c.extra);
        const QJsonObject by = plan.value("payOffBy").toObject();
        // The way back from the count to the calendar: month 1 is today's month, so one less is
        // added.
        const QDate month = today.addMonths(c.months - 1);
        EXPECT_EQ(by.value("year").toInt(), month.year());
        EXPECT_EQ(by.value("month").toInt(), month.month());
        EXPECT_EQ(by.value("months").toInt(), c.months);
        const double needed = by.value("amountNeeded").toDouble();
        // The difference is taken from the 1,139.00 left after expenses, without the 320.00 that
        // E4 brings. amountNeeded is thus the same kind of amount as the one --amount takes, which
        // the runs below depend on.
        EXPECT_NEAR(by.value("againstNow").toDouble(), needed - 1139.0, 0.001);
        // Runs the command again with the given amount and returns the number of months. The
        // amount is written with two decimals, so that subtracting 0.01 is exactly one cent on the
        // command line.
        const auto monthsWith = [&](double amount) {
            const QJsonObject p = run(QStringList {QStringLiteral("--plan"), QStringLiteral("rate"),
                                          QStringLiteral("--amount"), QString::number(amount, 'f', 2)}
                + c.extra);
            return p.value("months").toInt();
        };
        // These two checks together pin the amount to the cent: it is enough, and the next smaller
        // amount is not.
        EXPECT_LE(monthsWith(needed), c.months);
        EXPECT_GT(monthsWith(needed - 0.01), c.months);
    }
}

TEST_F(PlanSettingsExportTest, AWrongPaymentLinkOrMonthIsRefusedByName)
{
    // Puts a valid plan before the options under test, so that the refusal comes from these
    // options.
    const auto plan = [](const QStringList &more) {
        return QStringList {QStringLiteral("--plan"), QStringLiteral("rate")} + more;
    };
    const QString lastYear = QDate::currentDate().addYears(-1).toString(QStringLiteral("yyyy-MM"));
    struct Case
    {
        QStringList arguments;
        const char *message;
    };
    // The bounds are tried on both sides: debt lines run from 1 to 10, so 0 and 11 are refused,
    // and expense numbers from 1 to 30, so 0 and 31 are. E16 and E20 lie in the gap between E15 on
    // the left and E21 on the right. E4 and 4 name the same expense line, so using both for two
    // debts is refused as well.
    const Case cases[] = {
        {plan({QStringLiteral("--payment")}), "--payment needs LINE=AMOUNT"},
        {plan({QStringLiteral("--payment"), QStringLiteral("100")}), "--payment 100: LINE is a debt line"},
        {plan({QStringLiteral("--payment"), QStringLiteral("0=100")}),
            "--payment 0=100: LINE is a debt line"},
        {plan({QStringLiteral("--payment"), QStringLiteral("11=100")}),
            "--payment 11=100: LINE is a debt line"},
        {plan({QStringLiteral("--payment"), QStringLiteral("x=100")}),
            "--payment x=100: LINE is a debt line"},
        {plan({QStringLiteral("--payment"), QStringLiteral("1=")}), "--payment 1=: AMOUNT is missing"},
        {plan({QStringLiteral("--payment"), QStringLiteral("1=lots")}), "--payment 1=lots: "},
        {plan({QStringLiteral("--payment"), QStringLiteral("1=-5")}),
            "--payment 1=-5: the amount cannot be below 0"},
        {plan({QStringLiteral("--payment"), QStringLiteral("1=5"), QStringLiteral("--paid-by"),
             QStringLiteral("1=E4")}),
            "--paid-by 1=E4: debt line 1 is given a payment once"},
        {plan({QStringLiteral("--payment"), QStringLiteral("2=5"), QStringLiteral("--payment"),
             QStringLiteral("2=6")}),
            "--payment 2=6: debt line 2 is given a payment once"},
        {plan({QStringLiteral("--paid-by")}), "--paid-by needs LINE=EXPENSE"},
        {plan({QStringLiteral("--paid-by"), QStringLiteral("1=E16")}),
            "--paid-by 1=E16: EXPENSE is an expense line"},
        {plan({QStringLiteral("--paid-by"), QStringLiteral("1=E20")}),
            "--paid-by 1=E20: EXPENSE is an expense line"},
        {plan({QStringLiteral("--paid-by"), QStringLiteral("1=31")}),
            "--paid-by 1=31: EXPENSE is an expense line"},
        {plan({QStringLiteral("--paid-by"), QStringLiteral("1=0")}),
            "--paid-by 1=0: EXPENSE is an expense line"},
        {plan({QStringLiteral("--paid-by"), QStringLiteral("1=E4"), QStringLiteral("--paid-by"),
             QStringLiteral("2=4")}),
            "--paid-by 2=4: an expense line pays one debt at most"},
        {plan({QStringLiteral("--by")}), "--by needs a month"},
        {plan({QStringLiteral("--by"), QStringLiteral("2027-13")}),
            "--by 2027-13: a month is written YYYY-MM"},
        {plan({QStringLiteral("--by"), QStringLiteral("12/2027")}),
            "--by 12/2027: a month is written YYYY-MM"},
        {plan({QStringLiteral("--by"), lastYear}), "the month is before the plan starts"},
        {{QStringLiteral("--payment"), QStringLiteral("1=5")}, "--payment goes with --plan"},
        {{QStringLiteral("--paid-by"), QStringLiteral("1=E4")}, "--paid-by goes with --plan"},
        {{QStringLiteral("--by"), QStringLiteral("2030-01")}, "--by goes with --plan"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        QByteArray out, err;
        // The file first, so that a value left out is not taken from it.
        EXPECT_EQ(runExport(QStringList {m_plan} + c.arguments, out, err), 2);
        EXPECT_TRUE(out.isEmpty());
        // The message repeats the option and its value as typed, so that the wrong one can be
        // found among several.
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
    }
}

// Ten debts of 10,000.00 at 3 % to 30 %; paying one cent more than their first month's interest in
// sheet order runs to the 1,200-month limit.
BudgetRecord tenDebts()
{
    BudgetRecord r;
    r.setIncome(2000);
    for (int line = 1; line <= 10; ++line) {
        r.setBalance(line, Money::fromUnits(10000));
        r.setRate(line, Money::fromUnits(std::int64_t(300) * line));
    }
    return r;
}

// Scripts parse the plan's text: it stays the same to the byte. The files in tests/data/export and the
// digests of the longest plan were written by the export before its text was built in one buffer, and
// then again when the JSON gained what each debt requires, what the expense lines bring, the one-off
// amounts, the month to be debt-free by and this month's payments (keys added, none changed: the CSV kept
// its digest); the labels need escaping in both formats.
TEST(PlanExportGoldenTest, ThePlanTextIsKeptByteForByte)
{
    Labels labels;
    loadLabels(labels, SettingsFile(QStringLiteral("/nonexistent/tfx.ini")));
    // The labels of the debt lines start at index 31. The quotes and the tab need escaping in
    // JSON, and the quotes doubling in CSV.
    labels.text[31] = QStringLiteral("Visa \"Gold\"\t1");
    // This label both looks like a formula and contains a comma, so in CSV the two treatments meet
    // in one field.
    labels.text[32] = QStringLiteral("=Car, 2");
    labels.text[33] = kBeyondLatin1;
    const QString document = QStringLiteral("budget \"\u20ac\".tfx");
    // Makes the text of one plan with the labels above and a fixed first month. With today's month
    // the stored files would match only in the month they were made.
    const auto text = [&](const BudgetRecord &record, Money amount, PlanOrder order, ExportFormat format) {
        const DebtPlan plan = computePlan(planDebts(record, labels), amount, order, true);
        return exportPlan(document, plan, {2026, 12}, format);
    };

    struct Case
    {
        const char *file;
        BudgetRecord record;
        Money amount;
        PlanOrder order;
        ExportFormat format;
    };
    // Besides a plan that ends, in both formats, the cases include one that never ends and one
    // without debts, where parts of the JSON are null or empty.
    const Case cases[] = {
        {"plan-household-rate.json", test::household(), Money::fromUnits(1139), PlanOrder::HighestRate,
            ExportFormat::Json},
        {"plan-household-rate.csv", test::household(), Money::fromUnits(1139), PlanOrder::HighestRate,
            ExportFormat::Csv},
        {"plan-household-never.json", test::household(), Money::fromUnits(189), PlanOrder::SmallestBalance,
            ExportFormat::Json},
        {"plan-no-debts.json", BudgetRecord(), Money::fromUnits(100), PlanOrder::Sheet, ExportFormat::Json},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray golden = fileBytes(QStringLiteral(TFX_SOURCE_DIR "/tests/data/export/") + c.file);
        // Without this check an empty result for the stored text would lead to a confusing
        // comparison instead of a plain failure.
        ASSERT_FALSE(golden.isEmpty());
        const QByteArray made = text(c.record, c.amount, c.order, c.format);
        // On a difference, the first line that differs.
        const QList<QByteArray> want = golden.split('\n');
        const QList<QByteArray> got = made.split('\n');
        // Stops at the shorter of the two. Lines that one text has beyond the other are caught by
        // the comparison of the whole text below.
        for (qsizetype i = 0; i < std::min(want.size(), got.size()); ++i) {
            if (want[i] != got[i]) {
                ADD_FAILURE() << "line " << i + 1 << "\nwant: " << want[i].toStdString()
                              << "\ngot:  " << got[i].toStdString();
                // One changed line can shift those after it, so the first difference is enough.
                break;
            }
        }
        EXPECT_EQ(made, golden);
    }

    // The longest plan (1,200 months of ten debts) is too large to keep as a file: its size and digest.
    struct Longest
    {
        ExportFormat format;
        qsizetype size;
        const char *sha256;
    };
    const Longest longest[] = {
        {ExportFormat::Json, 949873, "1d906feff5e5c6e26e8cf5a5d6a0270749d18bc35b04fec627ff3a35042892a5"},
        {ExportFormat::Csv, 553593, "5e16719fd589967c2336d8dde01dd2b9f96489865197ff1fc1e793dcfc0241db"},
    };
    for (const Longest &l : longest) {
        SCOPED_TRACE(l.format == ExportFormat::Json ? "longest plan as JSON" : "longest plan as CSV");
        // The rates add up to 165 %, so the first month's interest is 10,000.00 x 165 % / 12 =
        // 1,375.00. The 137501 cents are one cent more, which keeps the plan running to its limit.
        const QByteArray made = text(tenDebts(), Money::fromCents(137501), PlanOrder::Sheet, l.format);
        // The size is compared as well because it says more than a digest when the test fails: an
        // equal size points to changed characters, another one to text added or lost.
        EXPECT_EQ(made.size(), l.size);
        EXPECT_EQ(QCryptographicHash::hash(made, QCryptographicHash::Sha256).toHex(), QByteArray(l.sha256));
    }
}

// The installed command itself, while the program holds the document open.
TEST_F(ExportTest, TheExecutableReadsADocumentThatIsOpenInTheProgram)
{
    const test::Program program = test::builtProgram(QStringLiteral("tfx-export"));
    ASSERT_FALSE(program.path.isEmpty()) << "tfx-export " << program.notFound.toStdString();
    // This store keeps the document open until the end of the test, so both runs of the command
    // take place while it is held.
    RecordStore holder;
    holder.open(m_file);
    ASSERT_EQ(holder.errorCode(), NoError);

    const test::ChildEnd run = test::runChild(program, {QStringLiteral("--csv"), m_file}, {}, 20000);
    ASSERT_TRUE(run.exited) << run.describe();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("debt,DT1,Visa,5000.00,,18.00,75.00"));

    // A directory takes the place of the document. This must end as a refusal with exit code 1,
    // and the message must start with the command's name.
    const test::ChildEnd refuse = test::runChild(program, {m_dir.path()}, {}, 20000);
    ASSERT_TRUE(refuse.exited) << refuse.describe();
    EXPECT_EQ(refuse.exitCode, 1);
    EXPECT_TRUE(refuse.err.startsWith("tfx-export: "));
}

// Output that cannot be written (a full disk) is a failed export, for a short document and a long one.
TEST_F(ExportTest, TheExecutableFailsWhenItsOutputCannotBeWritten)
{
    const test::Program program = test::builtProgram(QStringLiteral("tfx-export"));
    ASSERT_FALSE(program.path.isEmpty()) << "tfx-export " << program.notFound.toStdString();
    const test::Program shell = test::systemTool(QStringLiteral("sh"));
    ASSERT_FALSE(shell.path.isEmpty()) << "sh " << shell.notFound.toStdString();
    // On Linux each write to /dev/full fails as if the disk had no space left, so the failure
    // needs no full disk.
    ASSERT_TRUE(QFile::exists(QStringLiteral("/dev/full")));
    for (const QString &format : {QStringLiteral("--csv"), QStringLiteral("--json")}) {
        SCOPED_TRACE(format.toStdString());
        // First a run with its output captured. It shows that the export succeeds and has
        // something to write, so the failure below comes from the output and not from the
        // arguments.
        const test::ChildEnd sized = test::runChild(program, {format, m_file});
        ASSERT_TRUE(sized.succeeded()) << sized.describe();
        ASSERT_GT(sized.out.size(), 0);

        // The shell is there for the redirection. After the script text, the first argument
        // becomes $0, here the program's path, and the others become "$@". With exec the program
        // replaces the shell, so the exit code is its own.
        const test::ChildEnd full = test::runChild(shell,
            {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >/dev/full"), program.path, format,
                m_file});
        ASSERT_TRUE(full.exited) << full.describe();
        EXPECT_EQ(full.exitCode, 1) << sized.out.size() << " bytes; " << full.describe();
    }
}

} // namespace
