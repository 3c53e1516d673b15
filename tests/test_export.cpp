// Tests of tfx-export: the worked example as JSON and CSV, labels from the settings, refusals.
#include "budget/Export.h"

#include "budget/RecordStore.h"
#include "labels/SettingsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "support/StoredRecords.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

using namespace tfx;

namespace {

using test::fileBytes;

// A label with an accent and a character outside the 16-bit range (two UTF-16 code units).
const QString kBeyondLatin1 = QStringLiteral("Caf\u00e9 \U0001F3E0");

// GoogleTest builds a new fixture for each test, so each gets its own folder and a freshly written
// document. The labels are not part of the document: SetUp() writes them to the settings, from
// which the export picks them up.
class ExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_file = m_dir.filePath(QStringLiteral("budget.tfx"));
        BudgetRecord older;
        // An income of 1 gives away an export that picks the first record, since the example's
        // income is 3000.
        older.setIncome(1);
        // The sheet would show the last record; so does the export.
        test::writeDocument(m_file, {older, test::workedExample()});

        // The section number selects the line: field1 to field3 label E1 to E3, and field31, after
        // the thirty expense lines, labels DT1. This label holds a comma and quotes, which both
        // formats have to escape.
        SettingsFile settings;
        settings.write(QStringLiteral("field1"), QStringLiteral("f1"), QStringLiteral("A,\"b\""),
            QStringLiteral("tfx.ini"));
        // A spreadsheet would take a cell that starts with an equals sign as a formula.
        settings.write(QStringLiteral("field2"), QStringLiteral("f2"), QStringLiteral("=SUM(A1)"),
            QStringLiteral("tfx.ini"));
        settings.write(QStringLiteral("field31"), QStringLiteral("f31"), QStringLiteral("Visa"),
            QStringLiteral("tfx.ini"));
        settings.write(
            QStringLiteral("field3"), QStringLiteral("f3"), kBeyondLatin1, QStringLiteral("tfx.ini"));
    }

    QTemporaryDir m_dir;
    QString m_file;
};

TEST_F(ExportTest, TheWorkedExampleAsJson)
{
    // Kept to compare byte for byte after the export.
    const QByteArray before = fileBytes(m_file);
    QByteArray out, err;
    ASSERT_EQ(runExport({m_file}, out, err), 0) << err.toStdString();
    EXPECT_TRUE(err.isEmpty());
    EXPECT_EQ(fileBytes(m_file), before) << "the document is never changed";

    QJsonParseError parseError;
    // Unparsable output would give an empty object here; the next assertion stops the test before
    // its fields are read.
    const QJsonObject doc = QJsonDocument::fromJson(out, &parseError).object();
    ASSERT_EQ(parseError.error, QJsonParseError::NoError) << out.toStdString();
    EXPECT_EQ(doc.value(QStringLiteral("document")).toString(), m_file);
    EXPECT_EQ(doc.value(QStringLiteral("income")).toInt(), 3000);

    const QJsonArray expenses = doc.value(QStringLiteral("expenses")).toArray();
    ASSERT_EQ(expenses.size(), 30);
    const QJsonObject first = expenses[0].toObject();
    EXPECT_EQ(first.value(QStringLiteral("field")).toString(), QStringLiteral("E1"));
    EXPECT_EQ(first.value(QStringLiteral("label")).toString(), QStringLiteral("A,\"b\""));
    EXPECT_EQ(first.value(QStringLiteral("need")).toBool(), true);
    EXPECT_EQ(expenses[1].toObject().value(QStringLiteral("field")).toString(), QStringLiteral("E2"));
    EXPECT_EQ(expenses[1].toObject().value(QStringLiteral("need")).toBool(), false);
    EXPECT_EQ(expenses[2].toObject().value(QStringLiteral("label")).toString(), kBeyondLatin1);
    const QJsonObject right1 = expenses[15].toObject();
    EXPECT_EQ(right1.value(QStringLiteral("field")).toString(), QStringLiteral("E21"));
    EXPECT_EQ(right1.value(QStringLiteral("column")).toString(), QStringLiteral("right"));
    EXPECT_EQ(expenses[24].toObject().value(QStringLiteral("field")).toString(), QStringLiteral("E210"));
    // Amounts are exact decimals in the text, two places always.
    EXPECT_TRUE(
        out.contains("\"field\": \"E2\", \"label\": \"=SUM(A1)\", \"amount\": 450.50, \"need\": false"));
    // Searched in the raw text, because a parsed number no longer shows how many decimals were
    // written.
    EXPECT_TRUE(out.contains("\"amount\": 89.99, \"need\": true"));

    const QJsonArray debts = doc.value(QStringLiteral("debts")).toArray();
    ASSERT_EQ(debts.size(), 10);
    EXPECT_EQ(debts[0].toObject().value(QStringLiteral("label")).toString(), QStringLiteral("Visa"));
    EXPECT_TRUE(out.contains("\"balance\": 5000.00, \"ratePercent\": 18.00, \"rateShown\": \"18.00%\", "
                             "\"monthlyInterest\": 75.00, \"monthlyInterestShown\": \"$75.00\""));
    EXPECT_TRUE(out.contains("\"balance\": 1234.56, \"ratePercent\": 19.99"));
    EXPECT_TRUE(out.contains("\"monthlyInterest\": 20.57"));

    const QJsonObject totals = doc.value(QStringLiteral("totals")).toObject();
    // Both forms are kept as text: the bare number that a program reads and the string that a
    // person sees.
    struct Expected
    {
        const char *name;
        const char *value; // as written in the output
        const char *shown;
    };
    // The two income differences are whole numbers as values but are shown as money with two
    // decimals; the two times are plain numbers in both forms.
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
    // The loop below would not notice an additional total, so the count is checked first.
    EXPECT_EQ(totals.size(), int(std::size(expected)));
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.name);
        // Rebuilds the whole entry, such as "TIMEALL": {"value": 4, "shown": "4"}, so spacing and
        // the order of the keys count as well.
        const QByteArray entry
            = QByteArray("\"") + e.name + "\": {\"value\": " + e.value + ", \"shown\": \"" + e.shown + "\"}";
        EXPECT_TRUE(out.contains(entry)) << entry.toStdString();
    }
}

TEST_F(ExportTest, TheWorkedExampleAsCsv)
{
    QByteArray out, err;
    ASSERT_EQ(runExport({QStringLiteral("--csv"), m_file}, out, err), 0);
    // Rows end in CR LF. Splitting at the LF leaves the CR on each row, which is why the expected
    // rows end in \r, and leaves an empty piece after the last one: 52 in all.
    const QList<QByteArray> rows = out.split('\n');
    ASSERT_EQ(rows.size(), 1 + 1 + 30 + 10 + 9 + 1); // header, income, lines, debts, totals, final newline
    EXPECT_EQ(rows[0], "kind,field,label,amount,need,rate_percent,monthly_interest\r");
    EXPECT_EQ(rows[1], "income,INCOME,Monthly Income,3000,,,\r");
    // A label with a comma or quotes is put in quotes and its own quotes are doubled, so A,"b"
    // becomes "A,""b""".
    EXPECT_EQ(rows[2], "expense,E1,\"A,\"\"b\"\"\",1200.00,need,,\r");
    // The leading apostrophe makes it text in a spreadsheet. The JSON export keeps the label as it
    // was entered.
    EXPECT_EQ(rows[3], "expense,E2,'=SUM(A1),450.50,want,,\r") << "a label is never a formula";
    EXPECT_TRUE(rows[4].startsWith("expense,E3," + kBeyondLatin1.toUtf8() + ',')) << rows[4].toStdString();
    // Expenses start at row 2, so this is 2 + 15, the first right line. SetUp() writes no label
    // for it.
    EXPECT_EQ(rows[17], "expense,E21,Grocery,89.99,need,,\r");
    // The debts follow the thirty expenses: 2 + 30 = 32. The need column stays empty for them.
    EXPECT_EQ(rows[32], "debt,DT1,Visa,5000.00,,18.00,75.00\r");
    // The first 23 characters reach through the comma after the balance; rate and interest are
    // left out of this comparison.
    EXPECT_EQ(rows[33].left(23), "debt,DT2,Car 2,1234.56,");
    // The comma in this label calls for quotes; the parentheses in the next one do not.
    EXPECT_TRUE(out.contains("total,TIMEALL,\"Time to Pay Debt (all), months\",4,,,\r\n"));
    EXPECT_TRUE(out.contains("total,INCOMEEXPTOT,Income - Expenses (all),1259,,,\r\n"));
}

TEST_F(ExportTest, TheCommandRefusesWhatItCannotRead)
{
    // A file that exists and can be read but holds plain text, as opposed to the missing one
    // below.
    const QString junk = m_dir.filePath(QStringLiteral("notes.tfx"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("groceries 40\n");
    file.close();

    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char *message;
    };
    // Exit code 1 stands for a document that cannot be exported, 2 for a wrong command line.
    const Case cases[] = {
        {{junk}, 1, "not a Tallyfox budget document"},
        {{m_dir.filePath(QStringLiteral("missing.tfx"))}, 1, "no such file"},
        {{}, 2, "usage: tfx-export"},
        {{QStringLiteral("--xml"), m_file}, 2, "unexpected argument --xml"},
        {{m_file, m_file}, 2, "unexpected argument"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        QByteArray out, err;
        EXPECT_EQ(runExport(c.arguments, out, err), c.exitCode);
        // A refusal writes to the error text alone, so a caller does not mistake part of an export
        // for a result.
        EXPECT_TRUE(out.isEmpty());
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
    }
    EXPECT_EQ(fileBytes(junk), QByteArray("groceries 40\n"));
}

// The installed command itself, while the program holds the document open.
TEST_F(ExportTest, TheExecutableReadsADocumentThatIsOpenInTheProgram)
{
    // The environment variable names the build folder; without it, the folder above the test
    // program's is used.
    const QString buildDir
        = qEnvironmentVariable("TFX_BUILD_DIR", QCoreApplication::applicationDirPath() + "/..");
    const QString program = buildDir + QStringLiteral("/tfx-export");
    ASSERT_TRUE(QFile::exists(program)) << program.toStdString();
    // Lives until the end of the test, so the document is still open in this process while the
    // command reads it from another.
    RecordStore holder;
    holder.open(m_file);
    ASSERT_EQ(holder.errorCode(), NoError);

    QProcess run;
    run.start(program, {QStringLiteral("--csv"), m_file});
    // Also false if the command could not be started; the limit of 20 seconds keeps a hanging
    // command from blocking the tests.
    ASSERT_TRUE(run.waitForFinished(20000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_TRUE(run.readAllStandardOutput().contains("debt,DT1,Visa,5000.00,,18.00,75.00"));

    QProcess refuse;
    // A folder exists but is no document, so the command must fail with code 1 and put its own
    // name before the message.
    refuse.start(program, {m_dir.path()});
    ASSERT_TRUE(refuse.waitForFinished(20000));
    EXPECT_EQ(refuse.exitCode(), 1);
    EXPECT_TRUE(refuse.readAllStandardError().startsWith("tfx-export: "));
}

} // namespace
