// The list of budgets opened last: tfx.ini before and after as bytes, and the controller's commands.
#include "controller/Controller.h"
#include "controller/SheetControls.h"
#include "labels/RecentBudgets.h"
#include "labels/SettingsFile.h"

#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"
#include "support/StoredRecords.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

using namespace tfx;

namespace {

// A file that can't be opened gives the text "(no file)" and not an empty array, so a comparison
// tells a file that was never written from an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// The file is opened without QIODevice::Text, so "\r\n" in a case reaches the disk as written. A
// failed ASSERT returns from this helper only; the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// One step on the list: a budget opened, or one found gone.
struct Step
{
    enum { Opened, Forget } what;
    const char *path;
};

// One row of the table: the bytes to start from, the steps in order, then the bytes and the list
// expected after the last step.
struct IniCase
{
    const char *name;
    const char *before; // nullptr: no tfx.ini yet
    std::vector<Step> steps;
    const char *after; // "%HERE%" stands for the current folder
    // Newest first, and expected twice: from the object that took the steps and from a second one
    // that loads the file afresh.
    QStringList listed;
};

// GoogleTest finds this function by the argument's namespace, so it has to stay beside IniCase. It
// makes a failure print the row's name instead of the raw bytes of the struct.
void PrintTo(const IniCase &c, std::ostream *os)
{
    *os << c.name;
}

// All eight slots are taken, so one more opening has to drop /b/8.tfx and move each other name
// down by one.
const char kEight[] = "[RecentBudgets]\n"
                      "File1=/b/1.tfx\nFile2=/b/2.tfx\nFile3=/b/3.tfx\nFile4=/b/4.tfx\n"
                      "File5=/b/5.tfx\nFile6=/b/6.tfx\nFile7=/b/7.tfx\nFile8=/b/8.tfx\n";

// Line ends are part of what is expected: a new section takes the "\r\n" of the file it joins, and
// a last line without an end, "fcurr=DE", is given one first. A slot that falls free is written as
// "File3=" and not removed, while File9 lies beyond the eight slots and keeps its value.
const IniCase kIniCases[] = {
    {"WithoutAFileTheListGetsASectionOfItsOwn", nullptr, {{Step::Opened, "/b/One.tfx"}},
        "[RecentBudgets]\nFile1=/b/One.tfx\n", {"/b/One.tfx"}},
    {"EveryOtherByteStaysAsItWas",
        "; written by hand\r\n[CurrentFile]\r\nLedgerbookFile=/b/One.tfx\r\n[field1]\r\nf1=Hypothek \r\n"
        "[fieldcurr]\r\nfcurr=DE",
        {{Step::Opened, "/b/Two.tfx"}},
        "; written by hand\r\n[CurrentFile]\r\nLedgerbookFile=/b/One.tfx\r\n[field1]\r\nf1=Hypothek \r\n"
        "[fieldcurr]\r\nfcurr=DE\r\n[RecentBudgets]\r\nFile1=/b/Two.tfx\r\n",
        {"/b/Two.tfx"}},
    {"ABudgetOpenedAgainGoesFirstAndIsListedOnce",
        "[RecentBudgets]\nFile1=/b/A.tfx\nFile2=/b/B.tfx\nFile3=/b/C.tfx\n[other]\nkey=1\n",
        {{Step::Opened, "/b/C.tfx"}},
        "[RecentBudgets]\nFile1=/b/C.tfx\nFile2=/b/A.tfx\nFile3=/b/B.tfx\n[other]\nkey=1\n",
        {"/b/C.tfx", "/b/A.tfx", "/b/B.tfx"}},
    {"TheNewestOpenedAgainChangesNoByte", "[RecentBudgets]\r\nFile1=/b/A.tfx  \r\nFile2=/b/B.tfx\r\n",
        {{Step::Opened, "/b/A.tfx"}}, "[RecentBudgets]\r\nFile1=/b/A.tfx  \r\nFile2=/b/B.tfx\r\n",
        {"/b/A.tfx", "/b/B.tfx"}},
    {"TheNinthPushesTheOldestOut", kEight, {{Step::Opened, "/b/9.tfx"}},
        "[RecentBudgets]\n"
        "File1=/b/9.tfx\nFile2=/b/1.tfx\nFile3=/b/2.tfx\nFile4=/b/3.tfx\n"
        "File5=/b/4.tfx\nFile6=/b/5.tfx\nFile7=/b/6.tfx\nFile8=/b/7.tfx\n",
        {"/b/9.tfx", "/b/1.tfx", "/b/2.tfx", "/b/3.tfx", "/b/4.tfx", "/b/5.tfx", "/b/6.tfx", "/b/7.tfx"}},
    {"AGoneBudgetLeavesTheListAndTheLastSlotEmpties",
        "[RecentBudgets]\nFile1=/b/A.tfx\nFile2=/b/B.tfx\nFile3=/b/C.tfx\n", {{Step::Forget, "/b/B.tfx"}},
        "[RecentBudgets]\nFile1=/b/A.tfx\nFile2=/b/C.tfx\nFile3=\n", {"/b/A.tfx", "/b/C.tfx"}},
    {"ForgettingWhatIsNotListedWritesNothing", "[RecentBudgets]\nFile1=/b/A.tfx\n",
        {{Step::Forget, "/b/B.tfx"}}, "[RecentBudgets]\nFile1=/b/A.tfx\n", {"/b/A.tfx"}},
    // Names match without regard to case, and keep the spelling they were written in; a relative
    // name or one listed twice is not offered.
    {"HandWrittenRelativeAndDoubledNamesAreNotListed",
        "[recentbudgets]\nfile1=Budget.tfx\nFILE2=/b/A.tfx\nFile3=/b/A.tfx\nFile9=/b/9.tfx\n",
        {{Step::Opened, "/b/B.tfx"}},
        "[recentbudgets]\nfile1=/b/B.tfx\nFILE2=/b/A.tfx\nFile3=\nFile9=/b/9.tfx\n",
        {"/b/B.tfx", "/b/A.tfx"}},
    {"ARelativePathIsKeptAbsolute", nullptr, {{Step::Opened, "Budget.tfx"}},
        "[RecentBudgets]\nFile1=%HERE%/Budget.tfx\n", {"%HERE%/Budget.tfx"}},
    {"NamesBeyondAsciiAreWrittenAsUtf8",
        "[field1]\nf1=K\xc3\xbc"
        "che\n",
        {{Step::Opened, "/b/M\xc3\xbcller.tfx"}},
        "[field1]\nf1=K\xc3\xbc"
        "che\n[RecentBudgets]\nFile1=/b/M\xc3\xbcller.tfx\n",
        {"/b/M\xc3\xbcller.tfx"}},
};

class RecentBudgetsIni : public ::testing::TestWithParam<IniCase>
{
protected:
    // Declared first because the next two members are built from its path. Members are destroyed
    // in reverse, so both are gone before the folder is deleted.
    QTemporaryDir m_dir;
    // With the temporary folder as current folder, the relative name "Budget.tfx" has a known
    // absolute form.
    test::ScopedCurrentDirectory m_here {m_dir.path()};
    SettingsFile m_settings {m_dir.path()};
    QString ini() const { return m_dir.filePath(QStringLiteral("tfx.ini")); }
};

TEST_P(RecentBudgetsIni, BytesBeforeAndAfter)
{
    const IniCase &c = GetParam();
    // A null pointer leaves the folder without tfx.ini, which is a different start from a file
    // with no bytes.
    if (c.before)
        writeFile(ini(), QByteArray(c.before));
    // There is no load() before the steps: opened() and forget() take the list from the file
    // themselves, as the rows that start with a filled list show.
    RecentBudgets recent(m_settings);
    for (const Step &step : c.steps) {
        if (step.what == Step::Opened)
            recent.opened(QString::fromUtf8(step.path));
        else
            recent.forget(QString::fromUtf8(step.path));
    }
    // Asked from the system and not taken from m_dir, since the two can be spelled differently
    // where the temporary folder is reached through a symbolic link.
    const QString here = QDir::currentPath();
    EXPECT_EQ(readFile(ini()), QString::fromUtf8(c.after).replace(QStringLiteral("%HERE%"), here).toUtf8());
    // replaceInStrings() changes the list in place, and the row is const, so it works on a copy.
    QStringList listed = c.listed;
    listed.replaceInStrings(QStringLiteral("%HERE%"), here);
    EXPECT_EQ(recent.paths(), listed);
    // What was written is what the next start reads.
    RecentBudgets next(m_settings);
    next.load();
    EXPECT_EQ(next.paths(), listed);
}

// GoogleTest builds the test names from these, so a row's name must be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ini, RecentBudgetsIni, ::testing::ValuesIn(kIniCases),
    [](const auto &info) { return std::string(info.param.name); });

// QStringEncoder writes no byte order mark unless asked to, so the two bytes FF FE are put in
// front by hand.
QByteArray utf16le(const QString &text)
{
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    return QByteArray("\xFF\xFE", 2) + QByteArray(encoder(text));
}

// TEST_F on a fixture with parameters runs once and has no row, so GetParam() must not be called
// here. The expected text is encoded in one go, so a second byte order mark before the added
// section would fail the comparison.
TEST_F(RecentBudgetsIni, AUtf16FileStaysUtf16)
{
    const QString before = QStringLiteral("[field1]\r\nf1=Miete\r\n");
    writeFile(ini(), utf16le(before));
    RecentBudgets recent(m_settings);
    recent.opened(QStringLiteral("/b/Gr\u00fcn.tfx"));
    EXPECT_EQ(
        readFile(ini()), utf16le(before + QStringLiteral("[RecentBudgets]\r\nFile1=/b/Gr\u00fcn.tfx\r\n")));
}

// A file at its size limit is not made larger: it stays as it was, the user is told, and the list
// still shows the budget for the rest of the run.
TEST_F(RecentBudgetsIni, AFileAtItsSizeLimitIsLeftAsItWas)
{
    QByteArray full("[field1]\nf1=Rent\n;");
    // The filler leaves room for one last "\n", which makes the file exactly kMaxFileSize bytes
    // long. The semicolon before it turns the long line into a comment.
    full.append(SettingsFile::kMaxFileSize - full.size() - 1, 'x');
    full.append('\n');
    writeFile(ini(), full);
    ScriptedUserInterface ui;
    m_settings.reportTo(&ui);
    RecentBudgets recent(m_settings);
    // The result is true although nothing reaches the file, so it can't be read as a sign that the
    // list was saved.
    EXPECT_TRUE(recent.opened(QStringLiteral("/b/A.tfx")));
    EXPECT_EQ(readFile(ini()), full);
    EXPECT_EQ(ui.boxCaptions(), QStringList({QStringLiteral("Settings Not Saved")}));
    EXPECT_EQ(recent.paths(), QStringList({QStringLiteral("/b/A.tfx")}));
}

// Another copy of the program running meanwhile keeps the budgets it opened: each opening takes the
// list anew from the file.
TEST_F(RecentBudgetsIni, TwoCopiesOfTheProgramKeepEachOthersBudgets)
{
    // Each object has a list of its own in memory, and the two share only the file. Were the last
    // opening to start from the list that "mine" remembers, Theirs.tfx would be missing from the
    // result.
    RecentBudgets mine(m_settings);
    RecentBudgets theirs(m_settings);
    mine.opened(QStringLiteral("/b/Mine.tfx"));
    theirs.opened(QStringLiteral("/b/Theirs.tfx"));
    mine.opened(QStringLiteral("/b/Mine 2.tfx"));
    EXPECT_EQ(mine.paths(),
        QStringList({QStringLiteral("/b/Mine 2.tfx"), QStringLiteral("/b/Theirs.tfx"),
            QStringLiteral("/b/Mine.tfx")}));
}

// The controller: every document the sheet goes on to counts, one that fails to open does not.
class RecentBudgetsController : public ::testing::Test
{
protected:
    RecentBudgetsController()
        : m_here(m_dir.path())
        , m_settings(m_dir.path())
    { }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QStringList paths(const QStringList &names) const
    {
        QStringList all;
        for (const QString &name : names)
            all << path(name);
        return all;
    }
    // Writes a budget file with a single record, blank but for its income, and returns its full
    // path for use in a dialog or a comparison.
    QString document(const QString &name, std::int32_t income) const
    {
        BudgetRecord record;
        record.setIncome(income);
        test::writeDocument(path(name), {record});
        return path(name);
    }
    // The answer is put in place before the command runs, because the dialog is asked for while
    // run() is still at work.
    void open(const QString &file)
    {
        m_ui.confirmNextFileDialog(file);
        m_controller.run(Command::Open);
    }
    // Slots count from 1, whereas positions in recentBudgets() count from 0. An emptied slot and a
    // missing one both compare equal to QString().
    QString inIni(int slot) const
    {
        return m_settings.read(QStringLiteral("RecentBudgets"), QStringLiteral("File%1").arg(slot), QString(),
            QStringLiteral("tfx.ini"));
    }

    // The order of these members matters: the folder comes before what is built on its path, and
    // m_ui and m_settings come before m_controller, which is handed both and is destroyed first.
    QTemporaryDir m_dir;
    test::ScopedCurrentDirectory m_here;
    ScriptedUserInterface m_ui;
    SettingsFile m_settings;
    Controller m_controller {m_ui, m_settings};
};

TEST_F(RecentBudgetsController, TheStartOpenNewAndSaveAsEachPutTheirBudgetFirst)
{
    const QString other = document(QStringLiteral("Other.tfx"), 700);
    // With no budget remembered yet, the start goes to Newfile.tfx in the current folder, and that
    // counts as an opening too.
    m_controller.startUp();
    EXPECT_EQ(m_controller.recentBudgets(), paths({QStringLiteral("Newfile.tfx")})) << "kept absolute";

    open(other);
    m_ui.confirmNextFileDialog(path(QStringLiteral("Third.tfx")));
    m_controller.run(Command::New);
    m_ui.confirmNextFileDialog(path(QStringLiteral("Copy.tfx")));
    m_controller.run(Command::SaveAs);
    const QStringList expected = paths({QStringLiteral("Copy.tfx"), QStringLiteral("Third.tfx"),
        QStringLiteral("Other.tfx"), QStringLiteral("Newfile.tfx")});
    EXPECT_EQ(m_controller.recentBudgets(), expected);

    // A file that is no budget is not opened, and not listed either.
    const QString junk = path(QStringLiteral("Junk.tfx"));
    writeFile(junk, "not a budget");
    open(junk);
    EXPECT_EQ(QFileInfo(m_controller.state().documentPath).fileName(), QStringLiteral("Copy.tfx"));
    EXPECT_EQ(m_controller.recentBudgets(), expected);
    // Slots 1 to 4 hold positions 0 to 3, and slot 5 shows that the failed opening left nothing
    // behind in the file.
    EXPECT_EQ(inIni(1), expected.at(0));
    EXPECT_EQ(inIni(4), expected.at(3));
    EXPECT_EQ(inIni(5), QString());
    m_controller.shutDown();

    // The next start reopens the remembered budget and offers the same list.
    Controller next(m_ui, m_settings);
    // Copy.tfx already heads the list, so opening it again at the start moves nothing.
    next.startUp();
    EXPECT_EQ(next.recentBudgets(), expected);
}

TEST_F(RecentBudgetsController, ABudgetFromTheListOpensAsFileOpenDoesTakingTheTypedValueFirst)
{
    const QString other = document(QStringLiteral("Other.tfx"), 700);
    m_controller.startUp();
    open(other);
    ASSERT_EQ(m_controller.recentBudgets().at(1), path(QStringLiteral("Newfile.tfx")));

    // The 1 is a position in recentBudgets(), where 0 is the budget now open. The typed text
    // travels along with the number of the control it was typed into.
    const Answer answer = m_controller.openRecent(
        1, TypedEntry {findControl(QStringLiteral("?MOV:E1"))->number, QStringLiteral("77")});

    EXPECT_TRUE(answer.typedTaken);
    EXPECT_EQ(m_controller.state().documentPath, path(QStringLiteral("Newfile.tfx")));
    EXPECT_EQ(m_controller.state().record.income(), 0);
    EXPECT_FALSE(m_controller.history().canUndo()) << "another document, a history of its own";
    EXPECT_EQ(
        m_controller.recentBudgets(), paths({QStringLiteral("Newfile.tfx"), QStringLiteral("Other.tfx")}));
    // The one dialog counted is that of open(other) above.
    EXPECT_EQ(m_ui.fileDialogs().size(), 1u) << "no dialog for a listed budget";
    m_controller.shutDown();
    // The text "77" means whole units, so 7700 cents are stored. Other.tfx is read back from disk,
    // and its E1 shows that the value was taken before the document changed.
    EXPECT_EQ(test::recordsIn(other).records.back().decimal("E1").cents(), 7700)
        << "the typed value went into the budget it was typed for";
}

TEST_F(RecentBudgetsController, AListedBudgetThatIsGoneSaysSoAndLeavesTheList)
{
    const QString other = document(QStringLiteral("Other.tfx"), 700);
    const QString gone = document(QStringLiteral("Gone.tfx"), 500);
    m_controller.startUp();
    open(gone);
    open(other);
    ASSERT_EQ(m_controller.recentBudgets().at(1), gone);
    // Removed only after both openings, so the list still names it at position 1 when it is
    // chosen.
    ASSERT_TRUE(QFile::remove(gone));

    const Answer answer = m_controller.openRecent(
        1, TypedEntry {findControl(QStringLiteral("?MOV:E1"))->number, QStringLiteral("77")});

    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes().front().caption, QStringLiteral("Open Tallyfox File"));
    EXPECT_TRUE(m_ui.boxes().front().text.contains(gone)) << m_ui.boxes().front().text.toStdString();
    EXPECT_FALSE(answer.typedTaken) << "the typed value stays in its entry, as after a cancelled Open";
    EXPECT_EQ(m_controller.state().documentPath, other);
    EXPECT_EQ(
        m_controller.recentBudgets(), paths({QStringLiteral("Other.tfx"), QStringLiteral("Newfile.tfx")}));
    // Newfile.tfx moves up from slot 3 to slot 2, and slot 3 is emptied in the file, not just in
    // memory.
    EXPECT_EQ(inIni(2), path(QStringLiteral("Newfile.tfx")));
    EXPECT_EQ(inIni(3), QString());
    EXPECT_FALSE(QFileInfo::exists(gone)) << "nothing made at the gone budget's place";
}

} // namespace
