// Tests of the document commands: start-up choice, open, save, New, Open, Save As and openOrCreate.
#include "controller/DocumentCommands.h"

#include "controller/Recalculation.h"

#include "support/ChildProcess.h"
#include "support/CraftedFiles.h"
#include "support/FaultVfs.h"
#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"
#include "support/StoredRecords.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include <sys/stat.h>

using namespace tfx;

namespace {

// A budget with values in a few fields, distinct for each `seed`.
BudgetRecord budget(int seed)
{
    BudgetRecord record;
    record.setIncome(2500 + seed);
    record.setExpense(Column::Left, 2, Money::fromCents(45050 + seed));
    record.setNeed(Column::Left, 2, 1);
    record.setExpense(Column::Right, 10, Money::fromUnits(75));
    record.setBalance(1, Money::fromUnits(1200 + seed));
    record.setRate(1, Money::fromUnits(1800));
    record.setString("CAST", QByteArray("kept through every save"));
    return record;
}

std::vector<BudgetRecord> recordsIn(const QString &path)
{
    return test::recordsIn(path).records;
}

using test::fileBytes;
using test::writeDocument;

// One running program: its state, its user, its settings and its commands, in a temporary current
// directory that every fixed name resolves against.
class DocumentsTest : public ::testing::Test
{
protected:
    DocumentsTest()
        : m_here(m_dir.path())
        , m_settings(m_dir.filePath(QStringLiteral("config")))
        , m_commands(m_state, m_ui, m_settings)
    { }
    // Failing disk operations come from the fault VFS, armed by the tests that need one.
    static void SetUpTestSuite() { test::installFaultVfs(); }
    void TearDown() override { test::disarmFault(); }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString remembered() const
    {
        return m_settings.read(QStringLiteral("CurrentFile"), QStringLiteral("LedgerbookFile"),
            QStringLiteral("<none>"), QStringLiteral("tfx.ini"));
    }
    void remember(const QString &file)
    {
        m_settings.write(
            QStringLiteral("CurrentFile"), QStringLiteral("LedgerbookFile"), file, QStringLiteral("tfx.ini"));
    }
    // A document holding `records`, remembered from the last run and opened by the start-up.
    QString startWith(const std::vector<BudgetRecord> &records, const QString &name = QStringLiteral("a.tfx"))
    {
        QString file = path(name);
        writeDocument(file, records);
        remember(file);
        start();
        return file;
    }
    // Start-up steps 9 and 10 of the sheet.
    bool start()
    {
        const bool created = m_commands.loadLastDocument();
        m_commands.openDocument();
        return created;
    }
    // What the user types followed by the recalculation that a Tab triggers, then the save.
    void typeAndSave(int units)
    {
        m_state.record.setExpense(Column::Left, 1, Money::fromUnits(units));
        recalculate(m_state);
        m_commands.saveRecord();
    }
    // The document holds one record, and it is the one saved after typeAndSave(units).
    static void expectTheOnlyRecordTyped(const QString &file, int units)
    {
        const auto records = recordsIn(file);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].expense(Column::Left, 1), Money::fromUnits(units));
    }
    // A save that `fail` makes fail (`failed` then says whether the failure happened) shows one box
    // and keeps the last good record; the next save works as if nothing had happened.
    void expectAFailedSaveKeepsTheLastGoodRecord(
        const std::function<void()> &fail, const std::function<bool()> &failed)
    {
        const QString file = startWith({budget(1)});
        typeAndSave(20);
        const BudgetRecord lastGood = recordsIn(file).at(0);

        fail();
        typeAndSave(21);
        ASSERT_TRUE(failed());
        ASSERT_EQ(m_ui.boxes().size(), 1u);
        EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("Can't Add Saved Record"));
        const auto records = recordsIn(file);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0], lastGood);

        typeAndSave(22);
        EXPECT_EQ(m_ui.boxes().size(), 1u);
        expectTheOnlyRecordTyped(file, 22);
    }
    QStringList boxCaptions() const { return m_ui.boxCaptions(); }

    QTemporaryDir m_dir;
    test::ScopedCurrentDirectory m_here;
    ProgramState m_state;
    ScriptedUserInterface m_ui;
    SettingsFile m_settings;
    DocumentCommands m_commands;
};

// ---- Start-up -----------------------------------------------------------------------------------

TEST_F(DocumentsTest, FirstStartWithoutAnythingCreatesNewfileStampedAsNew)
{
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(start());
    const auto records = recordsIn(path(QStringLiteral("Newfile.tfx")));
    ASSERT_EQ(records.size(), 1u);
    BudgetRecord expected;
    const BudgetRecord &stored = records[0];
    EXPECT_EQ(stored.income(), 0);
    EXPECT_EQ(stored.expense(Column::Left, 1), Money());
    const std::int32_t day = stored.longValue("CREATEDDATE");
    EXPECT_GE(day, QDate(1800, 12, 28).daysTo(today));
    EXPECT_LE(day, QDate(1800, 12, 28).daysTo(today) + 1);
    EXPECT_GT(stored.longValue("CREATEDTIME"), 0);
    EXPECT_EQ(stored.longValue("CHANGEDDATE"), day);
    EXPECT_EQ(stored.longValue("CHANGEDTIME"), stored.longValue("CREATEDTIME"));
    // Apart from the stamps, a new document is the cleared record.
    expected.setLong("CREATEDDATE", day);
    expected.setLong("CREATEDTIME", stored.longValue("CREATEDTIME"));
    expected.setLong("CHANGEDDATE", day);
    expected.setLong("CHANGEDTIME", stored.longValue("CREATEDTIME"));
    EXPECT_EQ(stored, expected);

    EXPECT_EQ(m_state.documentPath, QStringLiteral("Newfile.tfx"));
    EXPECT_EQ(remembered(), QDir::currentPath() + QStringLiteral("/Newfile.tfx"));
    EXPECT_TRUE(m_ui.boxes().empty());
    EXPECT_TRUE(m_commands.isDocumentOpen());
    EXPECT_EQ(m_state.record, stored);
}

TEST_F(DocumentsTest, FirstStartOpensExampleWhenItIsThere)
{
    writeDocument(path(QStringLiteral("Example.tfx")), {budget(1)});
    EXPECT_FALSE(start());
    EXPECT_EQ(m_state.record, budget(1));
    EXPECT_EQ(remembered(), QDir::currentPath() + QStringLiteral("/Example.tfx"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Newfile.tfx"))));
    EXPECT_EQ(m_state.results.WANTTOT.value, Money::fromUnits(75)) << "recalculated on open";
    EXPECT_TRUE(m_ui.boxes().empty());
}

// Losing the settings file must not wipe the budget typed into a Newfile.tfx of an earlier run.
TEST_F(DocumentsTest, AnExistingNewfileIsOpenedNotReplaced)
{
    writeDocument(path(QStringLiteral("Newfile.tfx")), {budget(2)});
    EXPECT_FALSE(start());
    EXPECT_EQ(m_state.record, budget(2));
    EXPECT_EQ(recordsIn(path(QStringLiteral("Newfile.tfx"))).size(), 1u);
}

TEST_F(DocumentsTest, TheRememberedDocumentIsOpenedAndStartingTwiceReopensIt)
{
    writeDocument(path(QStringLiteral("Example.tfx")), {budget(1)});
    writeDocument(path(QStringLiteral("mine.tfx")), {budget(3)});
    remember(path(QStringLiteral("mine.tfx")));
    EXPECT_FALSE(start());
    EXPECT_EQ(m_state.record, budget(3));
    typeAndSave(99);
    m_commands.closeDocument();

    ProgramState again;
    DocumentCommands second(again, m_ui, m_settings);
    EXPECT_FALSE(second.loadLastDocument());
    second.openDocument();
    EXPECT_EQ(again.record.expense(Column::Left, 1), Money::fromUnits(99));
    EXPECT_EQ(again.documentPath, path(QStringLiteral("mine.tfx")));
}

TEST_F(DocumentsTest, APathLongerThanAHundredCharactersIsKeptWhole)
{
    const QString dir
        = path(QString(70, QLatin1Char('x')) + QLatin1Char('/') + QString(40, QLatin1Char('y')));
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/budget.tfx");
    ASSERT_GT(file.size(), 100);
    writeDocument(file, {budget(4)});
    remember(file);
    start();
    EXPECT_EQ(m_state.record, budget(4));
    EXPECT_EQ(remembered(), file);
    EXPECT_EQ(m_state.documentPath, file);
    typeAndSave(5);
    EXPECT_EQ(recordsIn(file).at(0).expense(Column::Left, 1), Money::fromUnits(5));
}

// ---- Open and save ------------------------------------------------------------------------------

// A document of several records shows the last one read, and that is the one it keeps.
TEST_F(DocumentsTest, ADocumentOfSeveralRecordsKeepsTheOneItShows)
{
    for (const int count : {2, 3}) {
        SCOPED_TRACE(count);
        std::vector<BudgetRecord> records;
        for (int i = 1; i <= count; ++i)
            records.push_back(budget(i));
        const QString file = startWith(records, QStringLiteral("several%1.tfx").arg(count));
        EXPECT_EQ(m_state.record, budget(count));
        EXPECT_EQ(recordsIn(file), std::vector<BudgetRecord>({budget(count)}));

        // A save replaces that very record: still one, the one shown.
        m_commands.saveRecord();
        EXPECT_EQ(recordsIn(file), std::vector<BudgetRecord>({budget(count)}));
        EXPECT_TRUE(m_ui.boxes().empty());

        // Save As copies what is shown, and the next open shows it again.
        const QString copy = path(QStringLiteral("copy%1.tfx").arg(count));
        m_ui.confirmNextFileDialog(copy);
        m_commands.fileSaveAs();
        EXPECT_EQ(recordsIn(copy), std::vector<BudgetRecord>({budget(count)}));
        m_commands.closeDocument();
        m_state.record.clear();
        m_commands.openDocument();
        EXPECT_EQ(m_state.record, budget(count));
        // Recalculated: the results and the snapshot are those of the record read.
        EXPECT_EQ(m_state.results, calculate(budget(count)));
        EXPECT_EQ(m_state.snapshot.bytes(), budget(count).image());
        m_commands.closeDocument();
    }
}

TEST_F(DocumentsTest, TwoSavesInARowLeaveOneRecordEqualToTheSnapshot)
{
    const QString file = startWith({budget(1)});
    typeAndSave(10);
    m_commands.saveRecord();
    const auto records = recordsIn(file);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].image(), m_state.snapshot.bytes());
    EXPECT_EQ(records[0], m_state.record);
    EXPECT_EQ(records[0].string("CAST").left(23), QByteArray("kept through every save"));
}

TEST_F(DocumentsTest, ASaveAfterOpeningAnEmptyDocumentLeavesOneRecord)
{
    const QString file = path(QStringLiteral("empty.tfx"));
    writeDocument(file, {});
    remember(file);
    m_state.record = budget(5); // what the program held before the open
    start();
    EXPECT_EQ(m_state.record, budget(5)) << "an open that reads no record leaves the record";
    m_commands.saveRecord();
    const auto records = recordsIn(file);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], budget(5));
}

TEST_F(DocumentsTest, ASaveWritesTheSnapshotNotAValueTypedSinceTheLastRecalculation)
{
    const QString file = startWith({budget(1)});
    m_state.record.setIncome(123456); // typed, never recalculated
    m_commands.saveRecord();
    EXPECT_EQ(m_state.record, budget(1));
    EXPECT_EQ(recordsIn(file).at(0), budget(1));
}

// ---- File menu ----------------------------------------------------------------------------------

TEST_F(DocumentsTest, CancellingAnyDialogChangesNothing)
{
    const QString file = startWith({budget(1)});
    const QByteArray settingsBefore = fileBytes(m_settings.pathOf(QStringLiteral("tfx.ini")));
    const QByteArray documentBefore = fileBytes(file);
    for (bool (DocumentCommands::*command)() :
        {&DocumentCommands::fileNew, &DocumentCommands::fileOpen, &DocumentCommands::fileSaveAs}) {
        m_ui.cancelNextFileDialog();
        EXPECT_FALSE((m_commands.*command)()) << "a cancelled dialog reported as done";
        EXPECT_TRUE(m_commands.isDocumentOpen()) << "not closed";
    }
    ASSERT_EQ(m_ui.fileDialogs().size(), 3u);
    EXPECT_EQ(m_state.documentPath, file);
    EXPECT_TRUE(m_state.saveAsPath.isEmpty());
    EXPECT_EQ(fileBytes(m_settings.pathOf(QStringLiteral("tfx.ini"))), settingsBefore);
    EXPECT_EQ(fileBytes(file), documentBefore);
    EXPECT_EQ(m_state.record, budget(1));
    EXPECT_TRUE(m_ui.boxes().empty());
}

TEST_F(DocumentsTest, TheDialogsGetTheirTitlesFilterKindAndStartingPaths)
{
    const QString file = startWith({budget(1)});
    const QString copy1 = path(QStringLiteral("copy1.tfx"));
    const QString copy2 = path(QStringLiteral("copy2.tfx"));
    m_ui.cancelNextFileDialog();
    m_commands.fileNew();
    m_ui.cancelNextFileDialog();
    m_commands.fileOpen();
    m_ui.confirmNextFileDialog(copy1);
    m_commands.fileSaveAs();
    m_ui.confirmNextFileDialog(copy2);
    m_commands.fileSaveAs();
    const auto &calls = m_ui.fileDialogs();
    ASSERT_EQ(calls.size(), 4u);
    struct Expected
    {
        FileDialogKind kind;
        const char *title;
        QString start;
    };
    const Expected expected[] = {
        {FileDialogKind::Save, "Create a New TFX File", file},
        {FileDialogKind::Open, "Open a Different TFX File", file},
        {FileDialogKind::Save, "Save TFX File As ...", QString()},
        {FileDialogKind::Save, "Save TFX File As ...", copy1},
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].kind, expected[i].kind);
        EXPECT_EQ(calls[i].title, QString::fromLatin1(expected[i].title));
        EXPECT_EQ(calls[i].filter, QStringLiteral("TFX|*.tfx|ALL|*.*"));
        EXPECT_EQ(calls[i].pathOnEntry, expected[i].start);
    }
}

TEST_F(DocumentsTest, SaveAsCopiesAndFurtherSavesChangeOnlyTheNewFile)
{
    const QString file = startWith({budget(1)});
    const QString target = path(QStringLiteral("b.tfx"));
    typeAndSave(11);
    m_state.record.setIncome(777); // typed after the last save: Save As does not save first
    m_ui.confirmNextFileDialog(target);
    EXPECT_TRUE(m_commands.fileSaveAs());
    EXPECT_TRUE(m_ui.boxes().empty());
    EXPECT_EQ(m_state.documentPath, target);
    EXPECT_EQ(remembered(), target);
    EXPECT_EQ(m_state.documentPath, target);
    EXPECT_EQ(recordsIn(target), recordsIn(file));
    EXPECT_EQ(m_state.record.expense(Column::Left, 1), Money::fromUnits(11));
    EXPECT_EQ(m_state.record.income(), budget(1).income());

    const QByteArray original = fileBytes(file);
    typeAndSave(12);
    typeAndSave(13);
    EXPECT_EQ(fileBytes(file), original);
    expectTheOnlyRecordTyped(target, 13);
}

TEST_F(DocumentsTest, OpenSwitchesDocumentsAndAFailedOpenSaysSoAndGoesBack)
{
    const QString first = path(QStringLiteral("a.tfx"));
    const QString second = path(QStringLiteral("b.tfx"));
    const QString junk = path(QStringLiteral("junk.tfx"));
    writeDocument(first, {budget(1)});
    writeDocument(second, {budget(2)});
    QFile junkFile(junk);
    ASSERT_TRUE(junkFile.open(QIODevice::WriteOnly));
    junkFile.write("this is a shopping list, not a budget");
    junkFile.close();
    remember(first);
    start();

    m_ui.confirmNextFileDialog(second);
    EXPECT_TRUE(m_commands.fileOpen());
    EXPECT_EQ(m_state.record, budget(2));
    EXPECT_EQ(remembered(), second);
    EXPECT_TRUE(m_ui.boxes().empty());

    // Not a document: the user is told which file and why, and the sheet stays with b.tfx.
    m_ui.confirmNextFileDialog(junk);
    m_commands.fileOpen();
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("File Access Error"));
    EXPECT_EQ(m_ui.boxes()[0].text,
        QStringLiteral("File (") + junk
            + QStringLiteral(") could not be opened.  Error: Invalid Record Declaration (47)."));
    EXPECT_EQ(m_ui.boxes()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(m_state.documentPath, second);
    EXPECT_EQ(remembered(), second);
    EXPECT_EQ(m_state.documentPath, second);
    EXPECT_EQ(m_state.record, budget(2));
    // Saves go on working, into b.tfx; the junk stays as it was.
    typeAndSave(1);
    EXPECT_EQ(m_ui.boxes().size(), 1u);
    expectTheOnlyRecordTyped(second, 1);
    EXPECT_EQ(fileBytes(junk), QByteArray("this is a shopping list, not a budget"));
}

TEST_F(DocumentsTest, NewOverTheCurrentDocumentReplacesItWithAnEmptyBudget)
{
    const QString file = startWith({budget(1)});
    m_ui.confirmNextFileDialog(file); // after the dialog's own replace question
    EXPECT_TRUE(m_commands.fileNew());
    EXPECT_TRUE(m_ui.boxes().empty());
    const auto records = recordsIn(file);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].income(), 0);
    EXPECT_EQ(records[0].expense(Column::Left, 2), Money());
    EXPECT_GT(records[0].longValue("CREATEDDATE"), 0);
    EXPECT_EQ(m_state.record, records[0]);
    EXPECT_TRUE(m_commands.isDocumentOpen());
    EXPECT_EQ(m_state.documentPath, file);
}

TEST_F(DocumentsTest, NewAtAnotherPathBecomesTheCurrentDocument)
{
    const QString file = startWith({budget(1)});
    const QString fresh = path(QStringLiteral("fresh.tfx"));
    m_ui.confirmNextFileDialog(fresh);
    m_commands.fileNew();
    EXPECT_EQ(remembered(), fresh);
    EXPECT_EQ(recordsIn(file).at(0), budget(1));
    typeAndSave(8);
    EXPECT_EQ(recordsIn(fresh).at(0).expense(Column::Left, 1), Money::fromUnits(8));
}

// ---- Journals from outside ----------------------------------------------------------------------

namespace {

const QByteArray kThesis = "Chapter 1. Three years of work.\n";

// A shared document with a crafted journal beside it that names `victim` as its super-journal: the
// journal of tests/data names thesis.tex in the current folder, which is the document's while this lives.
struct HostileJournal
{
    QString document;
    QString journal;
    QString victim;
    test::ScopedCurrentDirectory here;
    QByteArray documentBytes;
    QByteArray journalBytes;

    explicit HostileJournal(const QString &folder)
        : document(QDir(folder).canonicalPath() + QStringLiteral("/shared.tfx"))
        , journal(document + QStringLiteral("-journal"))
        , victim(QDir(folder).canonicalPath() + QStringLiteral("/thesis.tex"))
        , here(QDir(folder).canonicalPath())
    {
        test::layCrafted(test::craftedPath(QStringLiteral("journals/budget.tfx")), document);
        QFile file(victim);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kThesis) == kThesis.size());
        file.close();
        test::layCrafted(
            test::craftedPath(QStringLiteral("journals/foreign/super-journal/full-name.journal")), journal);
        documentBytes = fileBytes(document);
        journalBytes = fileBytes(journal);
    }
    void expectUntouched() const
    {
        EXPECT_EQ(fileBytes(victim), kThesis) << "the file the journal names must survive";
        EXPECT_EQ(fileBytes(document), documentBytes);
        EXPECT_EQ(fileBytes(journal), journalBytes);
    }
};

} // namespace

TEST_F(DocumentsTest, AHostileJournalStopsTheStartUpOpenWithAMessageAndTouchesNothing)
{
    const HostileJournal shared(m_dir.path());
    remember(shared.document);
    start();
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("Can't Open TFX"));
    EXPECT_EQ(m_ui.boxes()[0].icon, MessageIcon::Exclamation);
    const QString &text = m_ui.boxes()[0].text;
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("The document ") + shared.document + QStringLiteral(" was not opened")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(shared.journal + QStringLiteral(" is in the way"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("super-journal"))) << text.toStdString();
    EXPECT_FALSE(m_commands.isDocumentOpen());
    EXPECT_EQ(m_state.record, BudgetRecord());
    EXPECT_EQ(remembered(), shared.document);
    shared.expectUntouched();
}

TEST_F(DocumentsTest, AHostileJournalStopsFileOpenWithAMessageAndTouchesNothing)
{
    startWith({budget(1)});
    const HostileJournal shared(m_dir.path());
    m_ui.confirmNextFileDialog(shared.document);
    m_commands.fileOpen();
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("Can't Open TFX"));
    EXPECT_TRUE(m_ui.boxes()[0].text.contains(shared.journal)) << m_ui.boxes()[0].text.toStdString();
    EXPECT_EQ(m_state.record, budget(1)) << "the values of the previous document stay";
    shared.expectUntouched();
}

// A journal left under the target's name by a save of another budget cut short must not be rolled
// onto the new file.
TEST_F(DocumentsTest, SaveAsAndNewRemoveAStaleJournalOfTheTarget)
{
    startWith({budget(1)});
    struct Case
    {
        const char *command;
        std::function<void()> run;
        BudgetRecord expected;
    };
    const QString target = path(QStringLiteral("target.tfx"));
    BudgetRecord cleared;
    const Case cases[] = {
        {"Save As", [&] { m_commands.fileSaveAs(); }, budget(1)},
        {"New", [&] { m_commands.fileNew(); }, cleared},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        m_commands.closeDocument();
        QFile::remove(target);
        const QString crash = test::craftedPath(QStringLiteral("journals/interrupted/records-replaced"));
        test::layCrafted(crash + QStringLiteral("/budget.tfx"), target);
        test::layCrafted(crash + QStringLiteral("/budget.tfx-journal"), target + QStringLiteral("-journal"));
        if (std::string(c.command) == "Save As") {
            m_state.documentPath = path(QStringLiteral("a.tfx"));
            m_commands.openDocument();
        }

        m_ui.confirmNextFileDialog(target);
        c.run();
        EXPECT_TRUE(m_ui.boxes().empty()) << m_ui.boxes().front().text.toStdString();
        EXPECT_EQ(m_state.documentPath, target);
        EXPECT_TRUE(m_commands.isDocumentOpen());
        m_commands.closeDocument();
        EXPECT_FALSE(QFile::exists(target + QStringLiteral("-journal")));
        const auto records = recordsIn(target);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].income(), c.expected.income());
        EXPECT_EQ(records[0].balance(1), c.expected.balance(1));
        EXPECT_EQ(m_state.record.income(), c.expected.income());
    }
}

// Remembering the document never makes the settings file too large to be read at the next start.
TEST_F(DocumentsTest, RememberingADocumentThatWouldOverfillTheSettingsFileIsRefusedAndTold)
{
    m_settings.reportTo(&m_ui);
    const QString first = path(QStringLiteral("a.tfx"));
    writeDocument(first, {budget(1)});
    remember(first);
    const QString ini = m_settings.pathOf(QStringLiteral("tfx.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::Append));
    const qint64 room = 5; // less than the longer name needs
    file.write("; " + QByteArray(SettingsFile::kMaxFileSize - file.size() - room - 3, 'p') + '\n');
    file.close();
    const QByteArray before = fileBytes(ini);
    start();
    EXPECT_TRUE(m_ui.boxes().empty()) << "the same name again fits";

    const QString longer = path(QStringLiteral("a-much-longer-name.tfx"));
    writeDocument(longer, {budget(2)});
    m_ui.confirmNextFileDialog(longer);
    m_commands.fileOpen();
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("Settings Not Saved"));
    EXPECT_EQ(fileBytes(ini), before);
    EXPECT_EQ(remembered(), first) << "the settings file is still read";
    EXPECT_EQ(m_state.record, budget(2)) << "the document itself opens";
}

// ---- Failure handling ---------------------------------------------------------------------------

// A remembered budget that is gone is named to the user; the start then goes on as the first start
// does: Example.tfx when it is there, else a new Newfile.tfx with the first-use notice.
TEST_F(DocumentsTest, AMissingRememberedDocumentIsToldAndTheStartGoesOnAsTheFirst)
{
    for (const bool example : {false, true}) {
        SCOPED_TRACE(example ? "with Example.tfx" : "without");
        QTemporaryDir dir;
        test::ScopedCurrentDirectory here(dir.path());
        if (example)
            writeDocument(dir.filePath(QStringLiteral("Example.tfx")), {budget(5)});
        const QString gone = path(QStringLiteral("gone.tfx"));
        remember(gone);
        ScriptedUserInterface ui;
        ProgramState state;
        DocumentCommands commands(state, ui, m_settings);

        EXPECT_EQ(commands.loadLastDocument(), !example); // true: a document was created
        commands.openDocument();

        ASSERT_EQ(ui.boxes().size(), 1u);
        EXPECT_EQ(ui.boxes()[0].caption, QStringLiteral("File Access Error"));
        EXPECT_EQ(ui.boxes()[0].text,
            QStringLiteral("File (") + gone
                + QStringLiteral(") could not be opened.  Error: File Not Found (2)."));
        const QString opened = example ? QStringLiteral("Example.tfx") : QStringLiteral("Newfile.tfx");
        EXPECT_EQ(state.documentPath, opened);
        EXPECT_EQ(remembered(), gone) << "forgotten for the next start";
        EXPECT_EQ(state.record.income(), example ? budget(5).income() : 0);
        EXPECT_FALSE(QFile::exists(gone));
        commands.closeDocument();
    }
}

// A remembered budget missing at the start (on a stick not plugged in) stays remembered while the sheet
// works on the budget it fell back on, so the next start with the stick opens it again; what the user
// goes on to next is remembered instead, as any opened document is.
TEST_F(DocumentsTest, AMissingRememberedDocumentStaysRememberedUntilTheUserGoesOnToAnother)
{
    const QString stick = path(QStringLiteral("stick/budget.tfx"));
    const QString other = path(QStringLiteral("other.tfx"));
    const QString copy = path(QStringLiteral("copy.tfx"));
    const QString made = path(QStringLiteral("made.tfx"));
    const QString junk = path(QStringLiteral("junk.tfx"));
    writeDocument(other, {budget(2)});
    QFile junkFile(junk);
    ASSERT_TRUE(junkFile.open(QIODevice::WriteOnly));
    junkFile.write("not a budget");
    junkFile.close();
    struct Case
    {
        const char *name;
        // What the user does on the budget the start fell back on.
        std::function<void(DocumentCommands &, ProgramState &, ScriptedUserInterface &)> then;
        QString remembered;
    };
    const Case cases[] = {
        {"typing into it",
            [](DocumentCommands &commands, ProgramState &state, ScriptedUserInterface &) {
                state.record.setIncome(123);
                recalculate(state);
                EXPECT_TRUE(commands.saveRecord().saved);
            },
            stick},
        {"reading it again after the report",
            [](DocumentCommands &commands, ProgramState &, ScriptedUserInterface &) {
                commands.closeDocument();
                EXPECT_TRUE(commands.openDocument());
            },
            stick},
        {"an Open that fails",
            [&](DocumentCommands &commands, ProgramState &, ScriptedUserInterface &ui) {
                ui.confirmNextFileDialog(junk);
                EXPECT_FALSE(commands.fileOpen());
            },
            stick},
        {"opening another",
            [&](DocumentCommands &commands, ProgramState &, ScriptedUserInterface &ui) {
                ui.confirmNextFileDialog(other);
                EXPECT_TRUE(commands.fileOpen());
            },
            other},
        {"Save As",
            [&](DocumentCommands &commands, ProgramState &, ScriptedUserInterface &ui) {
                ui.confirmNextFileDialog(copy);
                EXPECT_TRUE(commands.fileSaveAs());
            },
            copy},
        {"New",
            [&](DocumentCommands &commands, ProgramState &, ScriptedUserInterface &ui) {
                ui.confirmNextFileDialog(made);
                EXPECT_TRUE(commands.fileNew());
            },
            made},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(stick);
        remember(stick);
        QTemporaryDir dir;
        test::ScopedCurrentDirectory here(dir.path());
        ScriptedUserInterface ui;
        ProgramState state;
        DocumentCommands commands(state, ui, m_settings);
        EXPECT_TRUE(commands.loadLastDocument());
        EXPECT_TRUE(commands.openDocument());
        ASSERT_EQ(ui.boxCaptions(), QStringList {QStringLiteral("File Access Error")});
        c.then(commands, state, ui);
        commands.closeDocument();
        EXPECT_EQ(remembered(), c.remembered);
        if (c.remembered != stick)
            continue;

        // The stick is back: the next start opens the budget on it.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(stick).path()));
        writeDocument(stick, {budget(7)});
        ScriptedUserInterface nextUi;
        ProgramState next;
        DocumentCommands again(next, nextUi, m_settings);
        EXPECT_FALSE(again.loadLastDocument());
        EXPECT_TRUE(again.openDocument());
        EXPECT_EQ(next.record, budget(7));
        EXPECT_EQ(nextUi.boxCaptions(), QStringList());
        again.closeDocument();
    }
}

// A document that vanished is created again by the report's openOrCreate, and the sheet reopens it.
TEST_F(DocumentsTest, AMissingDocumentIsCreatedByTheReportsCheckopen)
{
    const QString file = path(QStringLiteral("gone.tfx"));
    m_state.documentPath = file;
    m_commands.openDocument();
    ASSERT_EQ(boxCaptions(), QStringList {QStringLiteral("File Access Error")});
    EXPECT_EQ(m_state.record, BudgetRecord());

    typeAndSave(3);
    ASSERT_EQ(m_ui.boxes().size(), 2u);
    EXPECT_EQ(m_ui.boxes()[1].caption, QStringLiteral("Can't Add Saved Record"));
    EXPECT_EQ(m_ui.boxes()[1].text, QStringLiteral("          File Not Open"));
    EXPECT_FALSE(QFile::exists(file));

    // The report: openOrCreate creates an empty document, closes it at its end; the sheet reopens it.
    m_commands.openOrCreate(IfMissing::Create);
    EXPECT_EQ(m_commands.status().errorCode(), NoError);
    EXPECT_EQ(m_ui.boxes().size(), 2u);
    m_commands.closeDocument();
    m_commands.openDocument();
    typeAndSave(4);
    EXPECT_EQ(m_ui.boxes().size(), 2u);
    expectTheOnlyRecordTyped(file, 4);
}

// Where the budget folder cannot be made the fixed names are taken in the start folder; the document
// made there is remembered by its whole path, so the next start, from any folder, opens that one
// and makes no other.
TEST_F(DocumentsTest, TheNextStartFromAnotherFolderOpensTheRememberedDocument)
{
    EXPECT_TRUE(start());
    const QString made = QDir::currentPath() + QStringLiteral("/Newfile.tfx");
    EXPECT_EQ(remembered(), made);
    typeAndSave(9);
    m_commands.closeDocument();

    QTemporaryDir elsewhere;
    const test::ScopedCurrentDirectory there(elsewhere.path());
    ProgramState nextState;
    ScriptedUserInterface nextUi;
    DocumentCommands next(nextState, nextUi, m_settings);
    EXPECT_FALSE(next.loadLastDocument());
    next.openDocument();
    EXPECT_TRUE(nextUi.boxes().empty());
    EXPECT_EQ(nextState.record.expense(Column::Left, 1), Money::fromUnits(9));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(remembered(), made);
}

// A second copy of the program on the same document: its open and its saves fail and say so,
// and the first copy's document is never touched by it.
TEST_F(DocumentsTest, ASecondInstanceCannotOpenOrChangeTheDocument)
{
    const QString file = startWith({budget(1)});

    ProgramState otherState;
    ScriptedUserInterface otherUi;
    DocumentCommands other(otherState, otherUi, m_settings);
    EXPECT_FALSE(other.loadLastDocument());
    other.openDocument();
    ASSERT_EQ(otherUi.boxes().size(), 1u);
    EXPECT_EQ(otherUi.boxes()[0].caption, QStringLiteral("File Access Error"));
    EXPECT_TRUE(otherUi.boxes()[0].text.contains(QStringLiteral("File Is Already Locked")));
    EXPECT_FALSE(other.isDocumentOpen());
    EXPECT_EQ(otherState.record, BudgetRecord());
    otherState.record.setIncome(1);
    recalculate(otherState);
    other.saveRecord();
    ASSERT_EQ(otherUi.boxes().size(), 2u);
    EXPECT_EQ(otherUi.boxes()[1].caption, QStringLiteral("Can't Add Saved Record"));
    EXPECT_EQ(recordsIn(file).at(0), budget(1));

    typeAndSave(6);
    EXPECT_TRUE(m_ui.boxes().empty());
    EXPECT_EQ(recordsIn(file).at(0).expense(Column::Left, 1), Money::fromUnits(6));
}

TEST_F(DocumentsTest, CreatingTheFirstDocumentInAReadOnlyDirectoryReportsEachStep)
{
    test::ReadOnlyDirectory locked(path(QStringLiteral("locked")));
    ASSERT_TRUE(locked.isEffective());
    test::ScopedCurrentDirectory inLocked(locked.path());
    EXPECT_TRUE(start());
    EXPECT_EQ(boxCaptions(),
        (QStringList {QStringLiteral("Can't Create File"), QStringLiteral("Can't Open New File"),
            QStringLiteral("Can't Add First Record"), QStringLiteral("File Access Error")}));
    EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("          Access Denied"));
    EXPECT_EQ(m_ui.boxes()[1].text, QStringLiteral("          File Not Found"));
    EXPECT_EQ(m_ui.boxes()[2].text, QStringLiteral("          File Not Open"));
    EXPECT_EQ(m_state.record.income(), 0);
    EXPECT_GT(m_state.record.longValue("CREATEDDATE"), 0) << "cleared and stamped";
    EXPECT_EQ(m_state.documentPath, QStringLiteral("Newfile.tfx"));
}

TEST_F(DocumentsTest, NewInAReadOnlyDirectoryReportsEachStepAndGoesBack)
{
    const QString file = startWith({budget(1)});
    test::ReadOnlyDirectory locked(path(QStringLiteral("locked")));
    ASSERT_TRUE(locked.isEffective());
    const QString target = locked.path() + QStringLiteral("/new.tfx");
    m_ui.confirmNextFileDialog(target);
    m_commands.fileNew();
    EXPECT_EQ(boxCaptions(),
        (QStringList {QStringLiteral("Can't Create File"), QStringLiteral("Can't Open New File"),
            QStringLiteral("Can't Add First Record"), QStringLiteral("File Access Error")}));
    EXPECT_TRUE(m_ui.boxes()[3].text.contains(target));
    // The sheet is back on the budget it had, where saves work.
    EXPECT_EQ(m_state.documentPath, file);
    EXPECT_EQ(remembered(), file);
    EXPECT_EQ(m_state.documentPath, file);
    EXPECT_EQ(m_state.record, budget(1));
    typeAndSave(9);
    EXPECT_EQ(m_ui.boxes().size(), 4u);
    expectTheOnlyRecordTyped(file, 9);
}

// A budget opened to look at keeps no plan settings nor line names either: each box says why, naming the
// folder, and the file stays as it was. Read anew, as after the report, it is not told again.
TEST_F(DocumentsTest, ABudgetOpenedToLookAtKeepsNoPlanSettingsNorLineNames)
{
    const QString folder = path(QStringLiteral("shared"));
    const QString file = folder + QStringLiteral("/budget.tfx");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeDocument(file, {budget(1)});
    const test::ReadOnlyDirectory locked(folder);
    ASSERT_TRUE(locked.isEffective());
    const QByteArray before = fileBytes(file);
    m_state.documentPath = file;
    EXPECT_TRUE(m_commands.openDocument());
    ASSERT_EQ(boxCaptions(), QStringList {QStringLiteral("Opened to Look At")});

    EXPECT_FALSE(m_commands.storePlanSettings(QByteArrayLiteral("{\"order\":\"avalanche\"}")));
    ASSERT_EQ(boxCaptions(),
        (QStringList {QStringLiteral("Opened to Look At"), QStringLiteral("Can't Store Plan Settings")}));
    EXPECT_TRUE(m_ui.boxes()[1].text.contains(QDir::toNativeSeparators(folder)));
    EXPECT_TRUE(m_state.planSettings.isEmpty());
    EXPECT_FALSE(m_commands.storeLineNames(QByteArrayLiteral("[\"Rent\"]")));
    ASSERT_EQ(m_ui.boxes().size(), 3u);
    EXPECT_EQ(m_ui.boxes()[2].caption, QStringLiteral("Can't Store Line Names"));
    EXPECT_TRUE(m_ui.boxes()[2].text.contains(QDir::toNativeSeparators(folder)));
    EXPECT_TRUE(m_state.lineNames.isEmpty());

    m_commands.closeDocument();
    EXPECT_TRUE(m_commands.openDocument());
    EXPECT_EQ(m_ui.boxes().size(), 3u);
    m_commands.closeDocument();
    EXPECT_EQ(fileBytes(file), before);
}

TEST_F(DocumentsTest, AFailedWriteOfASaveKeepsTheLastGoodRecordAndTheProgramGoesOn)
{
    // The save's first write to the disk fails; SQLite undoes the transaction itself.
    expectAFailedSaveKeepsTheLastGoodRecord([] { test::armFault(test::FaultOp::Write, 1, false); },
        [] {
            const bool fired = test::faultFired();
            test::disarmFault();
            return fired;
        });
}

TEST_F(DocumentsTest, AFailedFirstSaveOfAnEmptyDocumentAddsNothingAndTheProgramGoesOn)
{
    // An empty document has no record to save over: the save adds one, and the disk refuses it.
    const QString file = path(QStringLiteral("empty.tfx"));
    writeDocument(file, {});
    remember(file);
    start();
    test::armFault(test::FaultOp::Write, 1, true);
    typeAndSave(21);
    ASSERT_TRUE(test::faultFired());
    test::disarmFault();
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("Can't Add Saved Record"));
    EXPECT_TRUE(recordsIn(file).empty());

    typeAndSave(22);
    EXPECT_EQ(m_ui.boxes().size(), 1u);
    expectTheOnlyRecordTyped(file, 22);
}

TEST_F(DocumentsTest, SaveAsGoesOnWhenTheCloseFails)
{
    startWith({budget(1)});
    const QString target = path(QStringLiteral("b.tfx"));
    test::armFault(test::FaultOp::Close, 1, false);
    m_ui.confirmNextFileDialog(target);
    m_commands.fileSaveAs();
    ASSERT_TRUE(test::faultFired());
    test::disarmFault();
    ASSERT_EQ(boxCaptions(), QStringList {QStringLiteral("Can't Close TFX")});
    EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("          File System Error"));
    EXPECT_EQ(recordsIn(target).at(0), budget(1));
    EXPECT_EQ(m_state.documentPath, target);
    EXPECT_TRUE(m_commands.isDocumentOpen());
}

TEST_F(DocumentsTest, SaveAsThatCannotCopyStaysOnTheCurrentDocument)
{
    const QString file = startWith({budget(1)});
    test::ReadOnlyDirectory locked(path(QStringLiteral("locked")));
    ASSERT_TRUE(locked.isEffective());
    const QString target = locked.path() + QStringLiteral("/copy.tfx");
    m_ui.confirmNextFileDialog(target);
    m_commands.fileSaveAs();
    ASSERT_EQ(boxCaptions(), QStringList {QStringLiteral("Can't Copy TFX")});
    EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("          Access Denied"));
    EXPECT_EQ(m_state.documentPath, file);
    EXPECT_EQ(m_state.documentPath, file);
    EXPECT_EQ(remembered(), file);
    EXPECT_TRUE(m_commands.isDocumentOpen());
    EXPECT_EQ(m_state.record, budget(1));
    EXPECT_FALSE(QFile::exists(target));
    // Later saves go on working, into the current document.
    typeAndSave(2);
    EXPECT_EQ(m_ui.boxes().size(), 1u);
    expectTheOnlyRecordTyped(file, 2);
    // The dialog offers the target again next time.
    m_ui.cancelNextFileDialog();
    m_commands.fileSaveAs();
    EXPECT_EQ(m_ui.fileDialogs().back().pathOnEntry, target);
}

// A name confirmed with blanks after it is one path without them: the file made, the title and
// the settings file agree, and the next start finds the budget.
TEST_F(DocumentsTest, APathWithTrailingBlanksIsOnePathWithoutThem)
{
    struct Case
    {
        const char *command;
        std::function<bool(DocumentCommands &)> run;
    };
    const Case cases[] = {
        {"New", [](DocumentCommands &c) { return c.fileNew(); }},
        {"Save As", [](DocumentCommands &c) { return c.fileSaveAs(); }},
        {"Open", [](DocumentCommands &c) { return c.fileOpen(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        const QString file = startWith({budget(1)});
        const QString target = path(QStringLiteral("sp"));
        QFile::remove(target);
        if (QString::fromLatin1(c.command) == QStringLiteral("Open"))
            writeDocument(target, {budget(4)});
        m_ui.confirmNextFileDialog(target + QStringLiteral("  "));
        EXPECT_TRUE(c.run(m_commands));
        EXPECT_TRUE(m_ui.boxes().empty());
        EXPECT_TRUE(QFile::exists(target));
        EXPECT_FALSE(QFile::exists(target + QStringLiteral(" ")));
        EXPECT_FALSE(QFile::exists(target + QStringLiteral("  ")));
        EXPECT_EQ(m_state.documentPath, target);
        EXPECT_EQ(m_state.documentPath, target);
        EXPECT_EQ(remembered(), target);
        EXPECT_EQ(recordsIn(target).size(), 1u);
        m_commands.closeDocument();
        // The next start opens the same file.
        ProgramState next;
        DocumentCommands again(next, m_ui, m_settings);
        EXPECT_FALSE(again.loadLastDocument());
        EXPECT_TRUE(again.openDocument());
        EXPECT_EQ(next.record, recordsIn(target).at(0));
        again.closeDocument();
        EXPECT_TRUE(m_ui.boxes().empty());
        QFile::remove(file);
    }
}

// ---- Lending the document to the report ------------------------------------------------------------

// Each borrowing counts as a use; the first opens the document when the sheet does not hold it (creating
// a missing one), and it closes only when the last borrowing ends, whether or not the sheet held it.
TEST_F(DocumentsTest, ABorrowingOpensTheDocumentAndTheLastOneToEndClosesIt)
{
    enum class Before { HeldOpenBySheet, Closed, Gone };
    struct Case
    {
        const char *name;
        Before before; // a.tfx holding budget(1) was opened as the sheet opens it
        std::vector<BudgetRecord> reads; // what the borrowing reads from the start
    };
    const Case cases[] = {
        {"held open by the sheet", Before::HeldOpenBySheet, {budget(1)}},
        {"closed", Before::Closed, {budget(1)}},
        {"gone", Before::Gone, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = startWith({budget(1)});
        if (c.before != Before::HeldOpenBySheet)
            m_commands.closeDocument();
        if (c.before == Before::Gone) {
            ASSERT_TRUE(QFile::remove(file));
        }
        {
            DocumentCommands::Borrowed first(m_commands);
            EXPECT_TRUE(m_commands.isDocumentOpen());
            {
                DocumentCommands::Borrowed second(m_commands);
                std::vector<BudgetRecord> read;
                BudgetRecord record;
                second.setToStart();
                for (second.next(record); second.errorCode() == NoError; second.next(record))
                    read.push_back(record);
                EXPECT_EQ(second.errorCode(), RecordNotAvailable);
                EXPECT_EQ(read, c.reads);
            }
            EXPECT_TRUE(m_commands.isDocumentOpen()) << "closed while still lent";
        }
        EXPECT_FALSE(m_commands.isDocumentOpen());
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_TRUE(m_ui.boxes().empty()) << m_ui.boxes().front().text.toStdString();
    }
}

// ---- openOrCreate ----------------------------------------------------------------------------------

TEST_F(DocumentsTest, CheckopenOnTheOpenDocumentDoesNothing)
{
    startWith({budget(1)});
    m_commands.openOrCreate(IfMissing::Create);
    EXPECT_EQ(m_commands.status().errorCode(), FileAlreadyOpen);
    EXPECT_TRUE(m_ui.boxes().empty());
    EXPECT_TRUE(m_ui.halts().isEmpty());
}

// Each failure openOrCreate meets ends the program through its warning.
TEST_F(DocumentsTest, CheckopenWarningsEndTheProgram)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &file)> prepare;
        IfMissing ifMissing;
        QStringList captions;
        const char *halt;
    };
    const std::vector<Case> cases = {
        {"not a document",
            [](const QString &file) {
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("plain text");
            },
            IfMissing::Create, {QStringLiteral("Invalid File")}, "Invalid File!"},
        {"missing, may not create", [](const QString &) {}, IfMissing::CreationWarning,
            {QStringLiteral("File Creation Error")}, "File Creation Error!"},
        {"missing, nothing said about creating", [](const QString &) {}, IfMissing::AccessWarning,
            {QStringLiteral("File Access Error")}, "Disk Error"},
        {"write-protected",
            [](const QString &file) {
                writeDocument(file, {budget(1)});
                ::chmod(QFile::encodeName(file).constData(), 0444);
            },
            IfMissing::Create, {QStringLiteral("File Access Error")}, "Disk Error"},
    };
    // While it lives, file modes bind root too: the write-protected case needs that.
    test::ReadOnlyDirectory noOverride(path(QStringLiteral("unused")));
    ASSERT_TRUE(noOverride.isEffective());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("report.tfx"));
        QFile::remove(file);
        c.prepare(file);
        ScriptedUserInterface ui;
        DocumentCommands commands(m_state, ui, m_settings);
        m_state.documentPath = file;
        EXPECT_THROW(commands.openOrCreate(c.ifMissing), ScriptedHalt);
        EXPECT_EQ(ui.boxCaptions(), c.captions);
        EXPECT_EQ(ui.halts(), QStringList {QString::fromLatin1(c.halt)});
        ASSERT_FALSE(ui.boxes().empty());
        EXPECT_TRUE(ui.boxes()[0].text.contains(file));
    }
}

TEST_F(DocumentsTest, CheckopenCannotCreateInAReadOnlyDirectory)
{
    test::ReadOnlyDirectory locked(path(QStringLiteral("locked")));
    ASSERT_TRUE(locked.isEffective());
    const QString file = locked.path() + QStringLiteral("/gone.tfx");
    m_state.documentPath = file;
    EXPECT_THROW(m_commands.openOrCreate(IfMissing::Create), ScriptedHalt);
    ASSERT_EQ(boxCaptions(), QStringList {QStringLiteral("File Creation Error")});
    EXPECT_EQ(m_ui.boxes()[0].text,
        QStringLiteral("Error: (Access Denied (5)) creating ") + file
            + QStringLiteral(".  Press OK to end this application."));
    EXPECT_EQ(m_ui.halts(), QStringList {QStringLiteral("File Creation Error!")});
}

// Another running copy of the program holding `file` for `holdMs` milliseconds.
class OtherCopy
{
public:
    OtherCopy(const QString &file, int holdMs)
        : m_child(test::thisTestExecutable(), {},
            {{QStringLiteral("TFX_DOCUMENT_HOLDER"), file},
                {QStringLiteral("TFX_DOCUMENT_HOLD_MS"), QString::number(holdMs)}})
    {
        m_child.start();
    }
    ~OtherCopy() { m_child.finish(30000); }
    bool holds() { return m_child.readLine(20000).trimmed() == QByteArray("held"); }

private:
    test::ChildProcess m_child;
};

// A document held by another running copy: openOrCreate sends "Recover=10" and opens once more, which
// waits up to ten seconds for the other copy to let go.
TEST_F(DocumentsTest, CheckopenWaitsForAnotherCopyThroughRecover)
{
    const QString file = path(QStringLiteral("a.tfx"));
    writeDocument(file, {budget(1)});
    OtherCopy other(file, 500);
    ASSERT_TRUE(other.holds());
    m_state.documentPath = file;
    m_commands.openOrCreate(IfMissing::Create);
    EXPECT_EQ(m_commands.status().errorCode(), NoError);
    EXPECT_TRUE(m_ui.boxes().empty());
}

// The second failure row with the report: a copy that holds on ends the program with "Disk Error".
TEST_F(DocumentsTest, CheckopenEndsTheProgramWhenAnotherCopyHoldsOn)
{
    const QString file = path(QStringLiteral("a.tfx"));
    writeDocument(file, {budget(1)});
    OtherCopy other(file, 12000);
    ASSERT_TRUE(other.holds());
    m_state.documentPath = file;
    EXPECT_THROW(m_commands.openOrCreate(IfMissing::Create), ScriptedHalt);
    ASSERT_EQ(boxCaptions(), QStringList {QStringLiteral("File Access Error")});
    EXPECT_EQ(m_ui.boxes()[0].text,
        QStringLiteral("File (") + file
            + QStringLiteral(") could not be opened.  Error: File Is Already Locked (32)."));
    EXPECT_EQ(m_ui.halts(), QStringList {QStringLiteral("Disk Error")});
    EXPECT_EQ(recordsIn(file).at(0), budget(1));
}

// A file too large to be one of ours (ten thousand records) is never opened, however it is met, and
// the box says so with its size; the sheet goes on with a budget instead of an empty sheet.
TEST_F(DocumentsTest, ADocumentTooLargeToBeOursIsRefusedWithItsSizeAndTheSheetGoesOn)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case
    {
        const char *name;
        // Opens the large file as the program meets it; the file the sheet shows afterwards.
        std::function<QString(DocumentCommands &, ScriptedUserInterface &, const QString &)> open;
        const char *then;
    };
    const Case cases[] = {
        {"remembered from the last run",
            [this](DocumentCommands &commands, ScriptedUserInterface &, const QString &large) {
                remember(large);
                EXPECT_TRUE(commands.loadLastDocument()) << "the start goes on as the first";
                commands.openDocument();
                return QStringLiteral("Newfile.tfx");
            },
            "  Tallyfox starts as it does the first time."},
        {"named on the command line",
            [](DocumentCommands &commands, ScriptedUserInterface &, const QString &large) {
                EXPECT_FALSE(commands.takeGivenDocument(large));
                EXPECT_TRUE(commands.loadLastDocument());
                commands.openDocument();
                return QStringLiteral("Newfile.tfx");
            },
            "\n\nTallyfox starts with the budget it would open without it."},
        {"chosen with File > Open",
            [this](DocumentCommands &commands, ScriptedUserInterface &ui, const QString &large) {
                QString current = path(QStringLiteral("current.tfx"));
                writeDocument(current, {budget(4)});
                remember(current);
                commands.loadLastDocument();
                commands.openDocument();
                ui.confirmNextFileDialog(large);
                EXPECT_FALSE(commands.fileOpen()) << "the sheet stays on the budget it had";
                return current;
            },
            ""},
    };
    const qint64 size = 10000LL * kRecordSize;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        remember(QString());
        QTemporaryDir dir;
        test::ScopedCurrentDirectory here(dir.path());
        const QString large = dir.filePath(QStringLiteral("large.tfx"));
        writeDocument(large, {budget(1)});
        ASSERT_TRUE(QFile(large).resize(size));
        ScriptedUserInterface ui;
        ProgramState state;
        DocumentCommands commands(state, ui, m_settings);

        const QString shown = c.open(commands, ui, large);

        ASSERT_EQ(ui.boxes().size(), 1u);
        EXPECT_EQ(ui.boxes()[0].caption, QStringLiteral("Can't Open TFX"));
        EXPECT_EQ(ui.boxes()[0].text,
            QStringLiteral("The document ") + QDir::toNativeSeparators(large)
                + QStringLiteral(" was not opened and no file was changed: it is too large to be a Tallyfox "
                                 "budget document (133.3 MiB, 139,820,000 bytes; a budget document is never "
                                 "larger than 64 MiB).")
                + QString::fromUtf8(c.then));
        EXPECT_EQ(state.documentPath, shown);
        EXPECT_EQ(remembered(),
            QFileInfo(shown).isAbsolute() ? shown : QDir::currentPath() + QLatin1Char('/') + shown);
        // The sheet shows a budget it can save.
        EXPECT_TRUE(commands.isDocumentOpen());
        commands.saveRecord();
        EXPECT_EQ(ui.boxes().size(), 1u);
        commands.closeDocument();
        EXPECT_EQ(QFileInfo(large).size(), size);
    }
    QLocale::setDefault(before);
}

// Stands in for another running copy when the test executable is started with TFX_DOCUMENT_HOLDER:
// holds the document for TFX_DOCUMENT_HOLD_MS milliseconds, then exits.
const int kHolderChecked = [] {
    const QByteArray file = qgetenv("TFX_DOCUMENT_HOLDER");
    if (file.isEmpty())
        return 0;
    RecordStore store;
    store.open(QString::fromLocal8Bit(file));
    std::printf(store.errorCode() == NoError ? "held\n" : "failed\n");
    if (std::fflush(stdout) != 0)
        std::_Exit(1);
    std::this_thread::sleep_for(
        std::chrono::milliseconds(qEnvironmentVariableIntValue("TFX_DOCUMENT_HOLD_MS")));
    store.close();
    std::_Exit(0);
}();

} // namespace
