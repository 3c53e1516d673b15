// The document's file replaced, rewritten or deleted by another program while the program has it open.
#include "controller/Controller.h"
#include "controller/SheetControls.h"

#include "support/ChildProcess.h"
#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"
#include "support/StoredRecords.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>

using namespace tfx;

namespace {

// Plays another program that replaces, rewrites or deletes a budget's file while a Controller has
// it open, and checks that neither side's figures are lost. Answers to boxes and file dialogs are
// queued on the scripted interface first; then the file is changed, and the box comes up from the
// event loop or from the next accepted entry. One parameterised test takes a table of cases
// through a single body. Two further tests cover a copy that is cancelled or misnamed, and a
// budget in a folder that cannot be written.
const QString kOpenTheirs = QStringLiteral("Open Theirs");
const QString kKeepMine = QStringLiteral("Keep Mine as a Copy…");
const QString kClose = QStringLiteral("Close");

// Looks the control up by its use name. An unknown name is recorded as a failure but does not stop
// the test, since ASSERT cannot be used in a function that returns a value; the entry then carries
// number 0.
TypedEntry typed(const char *useName, const char *text)
{
    const ControlDef *control = findControl(QString::fromLatin1(useName));
    EXPECT_NE(control, nullptr) << useName;
    return {control ? control->number : 0, QString::fromLatin1(text)};
}

// The sheet window as the controller sees it: when told of a change on disk it hands over what its
// focused entry holds, as the real window does.
class TypingView : public ProgramView
{
public:
    explicit TypingView(Controller &controller)
        : m_controller(controller)
    { }
    void programChanged(unsigned) override { }
    void showSheet() override { }
    void focusFirstControl() override { }
    void documentChangedOutside() override { m_controller.outsideChange(pending); }

    // Text typed into an entry that has not been left; unset means there is none. The view hands
    // it over at each notice and does not clear it, so a test has to reset it or the same text
    // would be offered again.
    std::optional<TypedEntry> pending;

private:
    Controller &m_controller;
};

// ByRename puts a different file under the name, InPlace keeps the file and changes its bytes,
// ByDelete leaves nothing at the name.
enum class Replace { ByRename, InPlace, ByDelete };
// The two idle forms run the event loop until the box appears. AtTab accepts an entry without that
// wait, so the box has to come up within the accepting call.
enum class When { Idle, IdleWithTyping, AtTab };

struct Case
{
    const char *name;
    Replace replace;
    When when;
    QString choice;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// The rows hold only choices their box offers: a deleted file cannot be opened, so ByDelete goes
// with keeping a copy or closing. The texts are copied from the constants above, which are
// initialised in order of definition, so the table has to stay below them.
const Case kCases[] = {
    {"RenamedOverIdleOpenTheirs", Replace::ByRename, When::Idle, kOpenTheirs},
    {"RenamedOverIdleKeepMine", Replace::ByRename, When::Idle, kKeepMine},
    {"RenamedOverWhileTypingKeepMine", Replace::ByRename, When::IdleWithTyping, kKeepMine},
    {"RenamedOverAtTabOpenTheirs", Replace::ByRename, When::AtTab, kOpenTheirs},
    {"RenamedOverAtTabKeepMine", Replace::ByRename, When::AtTab, kKeepMine},
    {"RewrittenIdleOpenTheirs", Replace::InPlace, When::Idle, kOpenTheirs},
    {"RewrittenWhileTypingOpenTheirs", Replace::InPlace, When::IdleWithTyping, kOpenTheirs},
    {"RewrittenAtTabKeepMine", Replace::InPlace, When::AtTab, kKeepMine},
    {"DeletedIdleKeepMine", Replace::ByDelete, When::Idle, kKeepMine},
    {"DeletedAtTabKeepMine", Replace::ByDelete, When::AtTab, kKeepMine},
    {"DeletedWhileTypingClose", Replace::ByDelete, When::IdleWithTyping, kClose},
    {"DeletedAtTabClose", Replace::ByDelete, When::AtTab, kClose},
};

class OutsideChangeTest : public ::testing::Test
{
protected:
    OutsideChangeTest()
        : m_here(m_dir.path())
        , m_settings(m_dir.path())
        , m_view(m_controller)
    {
        m_controller.setView(&m_view);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Takes the amount from the last record in the file. A file without records gives -1, which no
    // caller expects, so the comparison there fails too.
    std::int64_t storedCents(const QString &file, const char *field) const
    {
        const test::StoredRecords read = test::recordsIn(file);
        EXPECT_EQ(read.openCode, NoError) << file.toStdString();
        return read.records.empty() ? -1 : read.records.back().decimal(field).cents();
    }
    // Runs the event loop until a choice box has been shown, or fails after a long while.
    void waitForBox()
    {
        const QDeadlineTimer deadline(10000);
        while (m_ui.choiceBoxes().empty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // A failed ASSERT leaves only this helper, not the test that called it. The parameterised
        // test therefore checks the number of boxes itself before it reads the first one.
        ASSERT_FALSE(m_ui.choiceBoxes().empty()) << "no box about the change";
    }
    // Lets every notice of the watcher that is still on its way arrive.
    static void settle()
    {
        // Runs for the full 300 ms whatever happens: the absence of a box cannot be waited for,
        // only given time to prove wrong.
        const QDeadlineTimer deadline(300);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // The order of these members matters. The directory exists before the paths taken from it, the
    // interface and settings before the controller that is given them, and the view comes last
    // because it takes the controller. Destruction runs backwards, so the directory goes last.
    QTemporaryDir m_dir;
    test::ScopedCurrentDirectory m_here;
    ScriptedUserInterface m_ui;
    SettingsFile m_settings;
    Controller m_controller {m_ui, m_settings};
    TypingView m_view;
};

// Adds the case to the fixture, while the base stays free for the plain TEST_F tests below.
class OutsideChanges : public OutsideChangeTest, public ::testing::WithParamInterface<Case>
{
};

TEST_P(OutsideChanges, NothingTypedNorWrittenElsewhereIsLost)
{
    const Case &c = GetParam();
    const bool gone = c.replace == Replace::ByDelete;
    m_controller.startUp();
    const QString document = path(QStringLiteral("Newfile.tfx"));
    const QString copy = path(QStringLiteral("Newfile (mine).tfx"));
    // Gives mine an E1 of 450.00 and no income. Theirs will have an income of 700 and no E1, so
    // either figure tells which budget is shown.
    ASSERT_TRUE(m_controller.entryAccepted(typed("?MOV:E1", "450")).typedTaken);
    // Our own saves are no change by another program: the watcher's notices of them come to nothing.
    settle();
    ASSERT_TRUE(m_ui.choiceBoxes().empty());

    // The other computer's copy of the budget.
    const QString theirsFile = path(QStringLiteral("theirs.tfx"));
    BudgetRecord theirs;
    theirs.setIncome(700);
    test::writeDocument(theirsFile, {theirs});
    const QByteArray theirBytes = test::fileBytes(theirsFile);
    ASSERT_FALSE(theirBytes.isEmpty());

    // Queued before the file is touched, because the box is answered as soon as it is shown. The
    // path for the copy is queued only where a file dialog is due.
    m_ui.answerNextChoice(c.choice);
    if (c.choice == kKeepMine)
        m_ui.confirmNextFileDialog(copy);
    switch (c.replace) {
    case Replace::ByRename: {
        // As a sync client does: written beside the file, renamed over it.
        const QString beside = path(QStringLiteral(".Newfile.tfx.sync"));
        ASSERT_TRUE(QFile::copy(theirsFile, beside));
        // QFile::rename refuses a name that is already taken, while the POSIX rename replaces the
        // file under it in one step.
        ASSERT_EQ(
            std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(document).constData()), 0);
        break;
    }
    case Replace::InPlace: {
        // Truncated and written again through the same inode, by another process.
        test::ChildProcess cp(test::systemTool(QStringLiteral("cp")), {theirsFile, document});
        ASSERT_TRUE(cp.start()) << cp.failure().toStdString();
        const test::ChildEnd end = cp.finish();
        ASSERT_TRUE(end.succeeded()) << end.describe();
        break;
    }
    case Replace::ByDelete:
        ASSERT_TRUE(QFile::remove(document));
        break;
    }

    // The E1 that mine has to end with: 45000 cents from the first entry, or 60000 once 600 has
    // been typed, whether or not the entry was left.
    std::int64_t mineE1 = 45000;
    switch (c.when) {
    case When::Idle:
        waitForBox();
        break;
    case When::IdleWithTyping:
        // Typed into the entry and not yet left: it belongs to mine.
        m_view.pending = typed("?MOV:E1", "600");
        mineE1 = 60000;
        // The typing has to be set before events run, since the view passes it on at the moment
        // the notice arrives.
        waitForBox();
        break;
    case When::AtTab:
        mineE1 = 60000;
        // The box, and the file dialog if any, are answered inside this call. The entry counts as
        // taken whatever the choice, even when their file is opened or the program closes.
        EXPECT_TRUE(m_controller.entryAccepted(typed("?MOV:E1", "600")).typedTaken);
        break;
    }
    m_view.pending.reset();
    ASSERT_EQ(m_ui.choiceBoxes().size(), 1U);
    const ScriptedUserInterface::ShownChoice &box = m_ui.choiceBoxes().front();
    EXPECT_EQ(box.text,
        gone ? QStringLiteral(
            "Newfile.tfx was deleted or moved away by another program since Tallyfox opened it.")
             : QStringLiteral("Newfile.tfx was changed by another program since Tallyfox opened it."));
    EXPECT_EQ(box.choices, gone ? QStringList({kKeepMine, kClose}) : QStringList({kOpenTheirs, kKeepMine}));

    if (c.choice == kClose) {
        EXPECT_TRUE(m_controller.leaving());
    } else if (c.choice == kOpenTheirs) {
        EXPECT_EQ(m_controller.state().record.income(), 700);
        EXPECT_EQ(m_controller.state().record.decimal("E1").cents(), 0);
        // Has to stand before the Undo below, which writes the document and would change these
        // bytes.
        EXPECT_EQ(test::fileBytes(document), theirBytes) << "their file was written";
        // What was shown here is in the history: Undo shows it again (and writes it, as Undo does).
        m_controller.run(Command::Undo);
        EXPECT_EQ(m_controller.state().record.decimal("E1").cents(), mineE1);
        EXPECT_EQ(m_controller.state().record.income(), 0);
        m_controller.run(Command::Redo);
        EXPECT_EQ(m_controller.state().record.income(), 700);
    } else {
        ASSERT_EQ(m_ui.fileDialogs().size(), 1U);
        EXPECT_EQ(m_ui.fileDialogs().front().pathOnEntry, copy) << "suggested beside the budget";
        EXPECT_EQ(m_ui.fileDialogs().front().kind, FileDialogKind::Save);
        // The document is now the copy, so later entries are saved there and not over their file.
        EXPECT_EQ(QFileInfo(m_controller.state().documentPath).absoluteFilePath(), copy);
        EXPECT_EQ(m_controller.recentBudgets().value(0), copy) << "the copy is the budget opened last";
    }

    // The sheet goes on without asking again, at the next Tab or while idle.
    if (!m_controller.leaving()) {
        // Shows that the sheet can still be edited after the choice; with a kept copy, the 500
        // cents are looked for in that file below.
        EXPECT_TRUE(m_controller.entryAccepted(typed("?MOV:E2", "5")).typedTaken);
    }
    settle();
    EXPECT_EQ(m_ui.choiceBoxes().size(), 1U) << "the box came again";
    // The files are read after shutDown, so a write made while closing would be noticed as well.
    m_controller.shutDown();

    if (c.choice == kKeepMine) {
        EXPECT_EQ(storedCents(copy, "E1"), mineE1);
        EXPECT_EQ(storedCents(copy, "E2"), 500);
    } else {
        EXPECT_FALSE(QFileInfo::exists(copy));
    }
    if (gone) {
        EXPECT_FALSE(QFileInfo::exists(document)) << "a file was made where the budget was";
    } else if (c.choice == kKeepMine) {
        // Checked only for the kept copy: after Open Theirs, Undo and the E2 entry have been at
        // work on this document.
        EXPECT_EQ(test::fileBytes(document), theirBytes) << "their file was written";
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_ui.boxes().empty()) << m_ui.boxes().front().caption.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Replaced, OutsideChanges, ::testing::ValuesIn(kCases),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OutsideChangeTest, ACancelledCopyAsksAgainAndTheirNameIsRefusedForMine)
{
    m_controller.startUp();
    const QString document = path(QStringLiteral("Newfile.tfx"));
    ASSERT_TRUE(m_controller.entryAccepted(typed("?MOV:E1", "450")).typedTaken);
    BudgetRecord theirs;
    theirs.setIncome(700);
    const QString beside = path(QStringLiteral(".Newfile.tfx.sync"));
    test::writeDocument(beside, {theirs});
    // Read before the rename, after which the file is no longer found under this name.
    const QByteArray theirBytes = test::fileBytes(beside);
    ASSERT_EQ(std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(document).constData()), 0);

    // The queue takes the test through three boxes in a row: the copy is chosen and its dialog
    // cancelled, then the copy is given the name of their file and refused with a message, and at
    // last their file is opened.
    m_ui.answerNextChoice(kKeepMine);
    m_ui.cancelNextFileDialog();
    m_ui.answerNextChoice(kKeepMine);
    m_ui.confirmNextFileDialog(document);
    m_ui.answerNextChoice(kOpenTheirs);
    // No events are run after the rename, so all three boxes are asked within this one call.
    m_controller.entryAccepted(typed("?MOV:E1", "600"));

    EXPECT_EQ(m_ui.choiceBoxes().size(), 3U);
    EXPECT_EQ(m_ui.fileDialogs().size(), 2U);
    ASSERT_EQ(m_ui.boxes().size(), 1U);
    EXPECT_EQ(m_ui.boxes().front().text,
        QStringLiteral("Newfile.tfx is the file the other program wrote. Choose another name for yours."));
    EXPECT_EQ(m_controller.state().record.income(), 700);
    EXPECT_EQ(test::fileBytes(document), theirBytes) << "their file was written";
    // Nothing left over means that every queued answer was asked for.
    EXPECT_EQ(m_ui.pendingAnswers(), 0U);
}

// A budget opened to look at (its folder cannot be written) rewritten in place by another program: Open
// Theirs shows their file and leaves nothing to take back, since no step could be saved into it.
TEST_F(OutsideChangeTest, OpenTheirsOnABudgetOpenedToLookAtLeavesNothingToTakeBack)
{
    const QString folder = path(QStringLiteral("shared"));
    const QString document = folder + QStringLiteral("/budget.tfx");
    ASSERT_TRUE(QDir().mkpath(folder));
    BudgetRecord held;
    held.setIncome(2000);
    test::writeDocument(document, {held});
    const QString theirsFile = path(QStringLiteral("theirs.tfx"));
    BudgetRecord theirs;
    theirs.setIncome(700);
    test::writeDocument(theirsFile, {theirs});
    const QByteArray theirBytes = test::fileBytes(theirsFile);
    // Locked only after the budget has been written into the folder, and before the controller
    // opens it, which is what makes it open to look at.
    const test::ReadOnlyDirectory locked(folder);
    // Permissions do not bind every user, root for one. Without a real lock the budget would open
    // for writing and the rest would prove nothing, so the test stops here.
    ASSERT_TRUE(locked.isEffective());
    m_controller.startUp(document);
    ASSERT_EQ(m_ui.boxCaptions(), QStringList {QStringLiteral("Opened to Look At")});

    m_ui.answerNextChoice(kOpenTheirs);
    // Another program, with its own rights, writes the file through the same inode.
    test::ChildProcess cp(test::systemTool(QStringLiteral("cp")), {theirsFile, document});
    // Rewriting an existing file needs no write permission on its folder, unlike renaming another
    // file over it.
    ASSERT_TRUE(cp.start()) << cp.failure().toStdString();
    const test::ChildEnd end = cp.finish();
    ASSERT_TRUE(end.succeeded()) << end.describe();
    waitForBox();

    EXPECT_EQ(m_controller.state().record.income(), 700);
    EXPECT_FALSE(m_controller.history().canUndo());
    // Run although canUndo is false, to show that the command then leaves their figures in place.
    m_controller.run(Command::Undo);
    EXPECT_EQ(m_controller.state().record.income(), 700);
    settle();
    m_controller.shutDown();
    EXPECT_EQ(m_ui.choiceBoxes().size(), 1U);
    EXPECT_EQ(m_ui.boxCaptions(), QStringList {QStringLiteral("Opened to Look At")}) << "told once";
    EXPECT_EQ(test::fileBytes(document), theirBytes);
}

} // namespace
