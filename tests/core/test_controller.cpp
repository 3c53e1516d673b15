// The controller without a display: commands and entry events on a real document, with scripted windows.
#include "controller/Controller.h"
#include "controller/SheetControls.h"

#include "support/FaultVfs.h"
#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"
#include "support/StoredRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

using namespace tfx;

namespace {

// An unknown name is a recorded failure that does not stop the test: the caller goes on with
// number 0.
int number(const char *useName)
{
    const ControlDef *control = findControl(QString::fromLatin1(useName));
    EXPECT_NE(control, nullptr) << useName;
    return control ? control->number : 0;
}

TypedEntry typed(const char *useName, const char *text)
{
    return {number(useName), QString::fromLatin1(text)};
}

// The sheet window as the controller sees it: what it was told, in order.
class RecordingView : public ProgramView
{
public:
    // The log is kept by reference, so it must outlive the view. The fixture shares one list
    // between the view and the window hooks, which puts the events of both in one order.
    explicit RecordingView(QStringList &log)
        : m_log(log)
    { }
    void programChanged(unsigned changes) override
    {
        // The argument is a set of flags, so one call may both count a redraw and log the leaving.
        // Redraws are only counted, which keeps them out of the exact log that the start is
        // compared with.
        if (changes & FiguresChanged)
            ++redraws;
        if (changes & Leaving)
            m_log << QStringLiteral("leaving");
    }
    void showSheet() override { m_log << QStringLiteral("showSheet"); }
    void focusFirstControl() override { m_log << QStringLiteral("focusFirstControl"); }
    void documentChangedOutside() override { m_log << QStringLiteral("documentChangedOutside"); }

    int redraws = 0;

private:
    QStringList &m_log;
};

// One program in a private folder that is the current directory: its first start creates Newfile.tfx.
class ControllerTest : public ::testing::Test
{
protected:
    ControllerTest()
        : m_here(m_dir.path())
        , m_settings(m_dir.path())
        , m_view(m_log)
    {
        // The view is handed over here because it is declared after the controller, and members
        // are built in the order of their declaration.
        m_controller.setView(&m_view);
    }
    // Runs before the first test of each suite, those of the two derived fixtures included, so the
    // fault layer is in place before a controller opens a document.
    static void SetUpTestSuite() { test::installFaultVfs(); }
    // Disarms here too, so that a test that stops between arming and disarming cannot make the
    // next one fail.
    void TearDown() override { test::disarmFault(); }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Counts in the document the controller is on now. The number is useful as a difference
    // between two moments, and only while the document stays the same.
    long long commits() const { return test::committedChanges(m_controller.state().documentPath); }
    BudgetRecord stored(const QString &file) const
    {
        // Gives the last record of the file, or an empty one if there is none. An open that fails
        // is recorded as a failure but does not stop the test.
        const test::StoredRecords read = test::recordsIn(file);
        EXPECT_EQ(read.openCode, NoError) << file.toStdString();
        return read.records.empty() ? BudgetRecord() : read.records.back();
    }
    QStringList boxCaptions() const { return m_ui.boxCaptions(); }

    // Declared first, so it is destroyed last: the folder is still there while the members that
    // use it go away.
    QTemporaryDir m_dir;
    test::ScopedCurrentDirectory m_here;
    ScriptedUserInterface m_ui;
    SettingsFile m_settings;
    Controller m_controller {m_ui, m_settings};
    QStringList m_log;
    RecordingView m_view;
};

TEST_F(ControllerTest, TheStartShowsTheSplashThenTheSheetThenTheFilledSheetThenTheNotice)
{
    m_ui.whenShown(QStringLiteral("splashScreen"), [this] { m_log << QStringLiteral("splash"); });
    // The hook runs when the window is shown and writes 1 only if the figures have been redrawn by
    // then. "notice:1" thus proves that the sheet was filled before the notice came up.
    m_ui.whenShown(QStringLiteral("firstUseNotice"),
        [this] { m_log << QStringLiteral("notice:%1").arg(m_view.redraws > 0); });
    m_controller.startUp();
    EXPECT_EQ(m_log,
        QStringList({QStringLiteral("splash"), QStringLiteral("showSheet"),
            QStringLiteral("focusFirstControl"), QStringLiteral("notice:1")}));
    EXPECT_EQ(m_controller.state().documentPath, QStringLiteral("Newfile.tfx"));
    // The title is the quoted program name, thirty blanks, then one more blank and the path in
    // parentheses, here the relative path of a first start.
    EXPECT_EQ(m_controller.title(),
        QStringLiteral("'Tallyfox'") + QString(30, QLatin1Char(' ')) + QStringLiteral(" (Newfile.tfx)"));
    EXPECT_EQ(m_controller.helpFile(), QStringLiteral("tfx.hlp"));
    EXPECT_TRUE(m_controller.documents().isDocumentOpen());
    // Creating the first document is not a step the user can take back.
    EXPECT_FALSE(m_controller.history().canUndo());
}

// What one case leaves behind: the saves that reached the document, the history, the boxes, the path.
struct Outcome
{
    // Negative means not checked. The case that switches documents uses -1, because commits()
    // would then compare the counts of two different files.
    int saves;
    std::size_t undoSteps;
    std::size_t redoSteps;
    QStringList boxes;
    QString document; // file name of the document the sheet is on afterwards
    // Read from Newfile.tfx after the shutdown, even when the case ends on another document:
    // 450.50 is 45050.
    std::int64_t storedE1; // cents of E1 in the document first started on
    // Counted from the end of the start, so the redraws of the start itself are left out.
    int redraws; // figures shown anew
};

struct Case
{
    const char *name;
    // Steps taken after the start; they may script the windows and dialogs first.
    std::function<void(Controller &, ScriptedUserInterface &, const QString &folder)> steps;
    Outcome expected;
};

void accept(Controller &c, const char *useName, const char *text)
{
    const Answer answer = c.entryAccepted(typed(useName, text));
    EXPECT_TRUE(answer.refusal.isEmpty()) << answer.refusal.toStdString();
}

// Two values saved, then a file command whose target fails, then Undo: the history still leads back.
void failedFileCommandThenUndo(Controller &c, Command command, const std::function<void()> &makeItFail)
{
    // Leaves two undo steps. If the failing command keeps them, Undo goes from 500 back to 450
    // with a third save: 3 saves, 1 undo step, 1 redo step, 45000 stored. The cases expect 4
    // redraws, one more than the same steps without the failed command.
    accept(c, "?MOV:E1", "450");
    accept(c, "?MOV:E1", "500");
    makeItFail();
    c.run(command);
    EXPECT_TRUE(c.history().canUndo()) << "the history went with the failed command";
    c.run(Command::Undo);
}

// The expected values stand in the order of the fields of Outcome: saves, undo steps, redo steps,
// box captions, document name, E1 in cents, redraws.
const Case kCases[] = {
    {"AnAcceptedAmountIsStoredRecalculatedAndSavedOnce",
        [](Controller &c, ScriptedUserInterface &, const QString &) { accept(c, "?MOV:E1", "450.50"); },
        {1, 1, 0, {}, "Newfile.tfx", 45050, 1}},
    {"TheSelectionAfterAnAcceptedValueRedrawsAndSavesNothingMore",
        [](Controller &c, ScriptedUserInterface &, const QString &) {
            accept(c, "?MOV:E1", "450.50");
            // Selecting a control after the value was taken must not save it a second time, so the
            // expected outcome is the same as in the case above.
            c.selected(number("?MOV:C1"));
        },
        {1, 1, 0, {}, "Newfile.tfx", 45050, 1}},
    {"ARefusedTextChangesNothing",
        [](Controller &c, ScriptedUserInterface &, const QString &) {
            const Answer answer = c.entryAccepted(typed("?MOV:E1", "abc"));
            EXPECT_FALSE(answer.refusal.isEmpty());
            EXPECT_FALSE(answer.typedTaken);
            // A refused text leaves the save unset, which is different from a save that was tried
            // and failed.
            EXPECT_FALSE(answer.save.has_value());
        },
        {0, 0, 0, {}, "Newfile.tfx", 0, 0}},
    {"ATickedNeedBoxIsSaved",
        [](Controller &c, ScriptedUserInterface &, const QString &) {
            // The need box belongs to the record as a typed amount does: one tick is one save, one
            // undo step and one redraw, while E1 stays 0.
            c.needToggled(number("?MOV:C1"), true);
        },
        {1, 1, 0, {}, "Newfile.tfx", 0, 1}},
    {"TheReportTakesThePendingEntryAndSavesItOnce",
        [](Controller &c, ScriptedUserInterface &ui, const QString &) {
            std::int64_t seen = -1;
            // The value is read while the report is up, so 1200 proves that the entry was taken
            // before the window opened and not after it closed. The starting -1 would show that
            // the hook never ran.
            ui.whenShown(QStringLiteral("report"), [&] { seen = c.state().record.decimal("E1").cents(); });
            const Answer answer = c.run(Command::Report, typed("?MOV:E1", "12"));
            EXPECT_TRUE(answer.typedTaken);
            EXPECT_EQ(seen, 1200);
        },
        {1, 1, 0, {}, "Newfile.tfx", 1200, 2}},
    {"ExitTakesThePendingEntryAndLeaves",
        [](Controller &c, ScriptedUserInterface &ui, const QString &) {
            const Answer answer = c.run(Command::Exit, typed("?MOV:E1", "3"));
            EXPECT_TRUE(answer.leave);
            EXPECT_TRUE(ui.choiceBoxes().empty()) << "a value taken asks nothing";
            EXPECT_TRUE(c.leaving());
            // After the leaving, events change nothing: the 4 is not taken and the file keeps 300
            // cents.
            EXPECT_FALSE(c.entryAccepted(typed("?MOV:E1", "4")).typedTaken) << "taken after leaving";
        },
        {1, 1, 0, {}, "Newfile.tfx", 300, 1}},
    {"ExitWithNothingTypedSavesWhatIsShown",
        [](Controller &c, ScriptedUserInterface &, const QString &) {
            // Exit reports a save even with nothing typed, so the answer says saved while the
            // count of committed changes stays the same.
            const Answer answer = c.run(Command::Exit);
            EXPECT_TRUE(answer.leave);
            ASSERT_TRUE(answer.save.has_value());
            EXPECT_TRUE(answer.save->saved);
        },
        // The document held what is shown already: the save leaves the file as it was.
        {0, 0, 0, {}, "Newfile.tfx", 0, 1}},
    {"OpenSavesThePendingEntryIntoTheDocumentItWasTypedForThenSwitches",
        [](Controller &c, ScriptedUserInterface &ui, const QString &folder) {
            const QString other = folder + QStringLiteral("/other.tfx");
            // The other document has an income and no E1, so the two files cannot be confused:
            // after the switch the sheet shows 700 and 0, while the 7700 cents are in Newfile.tfx.
            BudgetRecord record;
            record.setIncome(700);
            test::writeDocument(other, {record});
            ui.confirmNextFileDialog(other);
            const Answer answer = c.run(Command::Open, typed("?MOV:E1", "77"));
            EXPECT_TRUE(answer.typedTaken);
            EXPECT_EQ(c.state().record.income(), 700);
            EXPECT_EQ(c.state().record.decimal("E1").cents(), 0);
        },
        {-1, 0, 0, {}, "other.tfx", 7700, 2}},
    {"ACancelledOpenLeavesThePendingEntryInItsEntry",
        [](Controller &c, ScriptedUserInterface &ui, const QString &) {
            // The entry is taken only once a file is chosen. After a cancel it is neither taken
            // nor refused, so no save, box or redraw is expected.
            ui.cancelNextFileDialog();
            const Answer answer = c.run(Command::Open, typed("?MOV:E1", "77"));
            EXPECT_FALSE(answer.typedTaken);
            EXPECT_TRUE(answer.refusal.isEmpty());
        },
        {0, 0, 0, {}, "Newfile.tfx", 0, 0}},
    {"ThePlanTakesThePendingEntryFirst",
        [](Controller &c, ScriptedUserInterface &ui, const QString &) {
            // No income typed here can be -1, so the comparison also fails if the plan was never
            // shown.
            std::int32_t income = -1;
            ui.whenShown(QStringLiteral("debtPlan"), [&] { income = c.state().record.income(); });
            c.run(Command::DebtPlan, typed("?MOV:INCOME", "9999"));
            EXPECT_EQ(income, 9999);
        },
        {1, 1, 0, {}, "Newfile.tfx", 0, 1}},
    {"ThePlanShowsARefusedPendingEntry",
        [](Controller &c, ScriptedUserInterface &ui, const QString &) {
            // Unlike Exit, the plan does not stop at a refused text: the window still opens and
            // the answer carries both the refusal and a save. That save changes nothing in the
            // file, hence 0 saves.
            const Answer answer = c.run(Command::DebtPlan, typed("?MOV:DR1", "12.3.4"));
            EXPECT_FALSE(answer.refusal.isEmpty());
            EXPECT_EQ(ui.windows().last(), QStringLiteral("debtPlan"));
            ASSERT_TRUE(answer.save.has_value());
            EXPECT_TRUE(answer.save->saved);
        },
        {0, 0, 0, {}, "Newfile.tfx", 0, 1}},
    {"UndoPutsTheRecordBeforeTheLastSaveBackAndSavesIt",
        [](Controller &c, ScriptedUserInterface &, const QString &) {
            // The steps are 0, 450, 500. Undo brings 450 back and saves it, which is the third
            // save; one step is left to undo and one to redo.
            accept(c, "?MOV:E1", "450");
            accept(c, "?MOV:E1", "500");
            c.run(Command::Undo);
        },
        {3, 1, 1, {}, "Newfile.tfx", 45000, 3}},
    {"RedoTakesTheUndoneStepAgain",
        [](Controller &c, ScriptedUserInterface &, const QString &) {
            accept(c, "?MOV:E1", "450");
            accept(c, "?MOV:E1", "500");
            c.run(Command::Undo);
            // Redo saves as well, so there are four saves for two values. Both steps can be undone
            // again and nothing is left to redo.
            c.run(Command::Redo);
        },
        {4, 2, 0, {}, "Newfile.tfx", 50000, 4}},
    {"UndoWithAPendingEntryTakesItFirstAndThenTakesItBack",
        [](Controller &c, ScriptedUserInterface &, const QString &) {
            accept(c, "?MOV:E1", "450");
            // The pending 600 first becomes a saved step of its own, and Undo then takes back that
            // step and not the 450: two saves for the values and one for the undo.
            c.run(Command::Undo, typed("?MOV:E1", "600"));
        },
        {3, 1, 1, {}, "Newfile.tfx", 45000, 3}},
    {"AFailedSaveKeepsTheSheetAsShownTellsOnceAndRecordsNoStep",
        [](Controller &c, ScriptedUserInterface &, const QString &) {
            // The fault is armed around this one entry only. The start before it, and the Undo and
            // shutdown after it, run without it.
            test::armFault(test::FaultOp::Write, 1, true);
            const Answer answer = c.entryAccepted(typed("?MOV:E1", "450"));
            test::disarmFault();
            ASSERT_TRUE(answer.save.has_value());
            EXPECT_FALSE(answer.save->saved);
            EXPECT_NE(answer.save->errorCode, NoError);
            // The sheet and the file differ on purpose here: the record in memory holds 45000,
            // while the outcome expects 0 in the file, with one box and no undo step.
            EXPECT_EQ(c.state().record.decimal("E1").cents(), 45000) << "the sheet as shown";
            EXPECT_FALSE(c.run(Command::Undo).save.has_value()) << "nothing to take back";
        },
        {0, 0, 0, {QStringLiteral("Can't Add Saved Record")}, "Newfile.tfx", 0, 1}},
    {"AFailedOpenKeepsTheHistory",
        [](Controller &c, ScriptedUserInterface &ui, const QString &folder) {
            failedFileCommandThenUndo(c, Command::Open, [&] {
                const QString junk = folder + QStringLiteral("/junk.tfx");
                QFile file(junk);
                // ASSERT_TRUE returns from the lambda only, not from the test. The dialog would
                // then stay unscripted.
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("a shopping list");
                file.close();
                ui.confirmNextFileDialog(junk);
            });
        },
        {3, 1, 1, {QStringLiteral("File Access Error")}, "Newfile.tfx", 45000, 4}},
    {"AFailedSaveAsKeepsTheHistory",
        [](Controller &c, ScriptedUserInterface &ui, const QString &folder) {
            // The lock must last until the command has run, so it is held by the case and not by
            // the lambda. It is checked because in a folder that can still be written the copy
            // would succeed and nothing would have failed.
            const test::ReadOnlyDirectory locked(folder + QStringLiteral("/locked"));
            ASSERT_TRUE(locked.isEffective());
            failedFileCommandThenUndo(c, Command::SaveAs,
                [&] { ui.confirmNextFileDialog(locked.path() + QStringLiteral("/copy.tfx")); });
        },
        {3, 1, 1, {QStringLiteral("Can't Copy TFX")}, "Newfile.tfx", 45000, 4}},
    {"AFailedNewKeepsTheHistory",
        [](Controller &c, ScriptedUserInterface &ui, const QString &folder) {
            // A failed New tells its failure in four boxes, in the order listed below, and must
            // leave the program on Newfile.tfx with its history.
            const test::ReadOnlyDirectory locked(folder + QStringLiteral("/locked"));
            ASSERT_TRUE(locked.isEffective());
            failedFileCommandThenUndo(c, Command::New,
                [&] { ui.confirmNextFileDialog(locked.path() + QStringLiteral("/new.tfx")); });
        },
        {3, 1, 1,
            {QStringLiteral("Can't Create File"), QStringLiteral("Can't Open New File"),
                QStringLiteral("Can't Add First Record"), QStringLiteral("File Access Error")},
            "Newfile.tfx", 45000, 4}},
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of its raw bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class ControllerCases : public ControllerTest, public ::testing::WithParamInterface<Case>
{
};

// Runs one row of the table: the start, then the counts to compare with, then the steps, then the
// checks. The counts must be taken after startUp(), which creates a document and redraws on its
// own.
TEST_P(ControllerCases, SavesHistoryBoxesAndDocument)
{
    const Case &c = GetParam();
    m_controller.startUp();
    const QString first = path(QStringLiteral("Newfile.tfx"));
    const long long before = commits();
    const int redrawsBefore = m_view.redraws;
    c.steps(m_controller, m_ui, m_dir.path());
    const Outcome &e = c.expected;
    if (e.saves >= 0) {
        EXPECT_EQ(commits() - before, e.saves);
    }
    EXPECT_EQ(m_controller.history().undoSteps(), e.undoSteps);
    EXPECT_EQ(m_controller.history().redoSteps(), e.redoSteps);
    EXPECT_EQ(boxCaptions(), e.boxes);
    // Only the file name is compared: the path is relative after a first start but absolute once a
    // file was chosen in a dialog.
    EXPECT_EQ(QFileInfo(m_controller.state().documentPath).fileName(), e.document);
    EXPECT_EQ(m_view.redraws - redrawsBefore, e.redraws);
    // The file is read back only after the shutdown, so E1 is what the whole run left in it.
    m_controller.shutDown();
    EXPECT_EQ(stored(first).decimal("E1").cents(), e.storedE1);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Events, ControllerCases, ::testing::ValuesIn(kCases),
    [](const auto &info) { return std::string(info.param.name); });

// Exit or the close box with a value Tab would refuse: the box gives Tab's reason, going back keeps the
// program and saves nothing, leaving keeps the value the document held.
struct RefusedOnLeaving
{
    const char *name;
    bool closeBox; // else File > Exit
    // The text of the button to press, worded as in the list of choices that the test compares.
    const char *choice;
    bool leaves;
};

void PrintTo(const RefusedOnLeaving &c, std::ostream *os)
{
    *os << c.name;
}

class LeavingWithARefusedValue : public ControllerTest, public ::testing::WithParamInterface<RefusedOnLeaving>
{
};

TEST_P(LeavingWithARefusedValue, AsksFirst)
{
    const RefusedOnLeaving &c = GetParam();
    m_controller.startUp();
    // The document gets a valid value first, so that leaving without the refused one has something
    // to keep. The same bad text is then refused through Tab to learn the reason the box must
    // repeat.
    accept(m_controller, "?MOV:DR1", "12.5");
    const QString tabReason = m_controller.entryAccepted(typed("?MOV:DR1", "150.5")).refusal;
    ASSERT_FALSE(tabReason.isEmpty());
    // Taken after the 12.5 was saved, so the refused text must not add to it.
    const long long before = commits();
    // The answer is scripted before the command because the box is shown and answered inside the
    // call.
    m_ui.answerNextChoice(QString::fromLatin1(c.choice));

    // The blanks around the number must not reach the message, which quotes the text as "150.5".
    const TypedEntry refused = typed("?MOV:DR1", " 150.5 ");
    const Answer answer
        = c.closeBox ? m_controller.closeRequested(refused) : m_controller.run(Command::Exit, refused);

    ASSERT_EQ(m_ui.choiceBoxes().size(), 1u);
    const auto &box = m_ui.choiceBoxes().front();
    EXPECT_TRUE(box.text.contains(QStringLiteral("\"150.5\" was not accepted: ") + tabReason))
        << box.text.toStdString();
    EXPECT_EQ(box.choices,
        QStringList({QStringLiteral("Go Back to the Entry"), QStringLiteral("Exit Without It")}));
    EXPECT_EQ(box.defaultChoice, 0) << "Escape goes back: nothing is lost";
    EXPECT_EQ(answer.refusal, tabReason);
    EXPECT_EQ(answer.leave, c.leaves);
    EXPECT_EQ(m_controller.leaving(), c.leaves);
    EXPECT_EQ(answer.backToEntry, !c.leaves);
    EXPECT_EQ(m_log.contains(QStringLiteral("leaving")), c.leaves);
    EXPECT_FALSE(answer.typedTaken);
    // Leaving does save, but what it saves is already in the file, so the count of commits stays
    // the same either way.
    EXPECT_EQ(answer.save.has_value(), c.leaves) << "going back saves nothing";
    EXPECT_EQ(commits(), before) << "the document holds what is shown already";
    // A rate is kept finer than an amount: 12.5 gives 125000 here, and the 15 typed later gives
    // 150000, while 450 in E1 gives 45000.
    EXPECT_EQ(m_controller.state().record.decimal("DR1").cents(), 125000) << "12.50 %";
    if (!c.leaves) {
        // Back in the entry, the corrected value leaves without a box.
        EXPECT_TRUE(m_controller.run(Command::Exit, typed("?MOV:DR1", "15")).leave);
        EXPECT_EQ(m_ui.choiceBoxes().size(), 1u);
    }
    m_controller.shutDown();
    // Going back ended with the corrected 15 being saved, while leaving kept the 12.5.
    EXPECT_EQ(stored(path(QStringLiteral("Newfile.tfx"))).decimal("DR1").cents(), c.leaves ? 125000 : 150000);
}

// Both ways of leaving, each with both answers of the box.
const RefusedOnLeaving kRefusedOnLeaving[] = {
    {"ExitGoBack", false, "Go Back to the Entry", false},
    {"ExitWithoutIt", false, "Exit Without It", true},
    {"CloseBoxGoBack", true, "Go Back to the Entry", false},
    {"CloseBoxWithoutIt", true, "Exit Without It", true},
};

INSTANTIATE_TEST_SUITE_P(ExitAndCloseBox, LeavingWithARefusedValue, ::testing::ValuesIn(kRefusedOnLeaving),
    [](const auto &info) { return std::string(info.param.name); });

// A file named on the command line that is no budget is told, then the start goes on as it would without
// it: the remembered budget, or a new one with the first-use notice. The sheet never sits on the bad
// file, so nothing fails at Exit, and tfx.ini never learns its name.
TEST_F(ControllerTest, ABadFileNamedOnTheCommandLineIsToldAndTheStartGoesOnWithoutIt)
{
    const QString junk = path(QStringLiteral("junk.tfx"));
    QFile junkFile(junk);
    ASSERT_TRUE(junkFile.open(QIODevice::WriteOnly));
    junkFile.write("a shopping list, not a budget");
    junkFile.close();
    const QString rememberedBudget = path(QStringLiteral("mine.tfx"));
    BudgetRecord mine;
    mine.setIncome(1234);
    test::writeDocument(rememberedBudget, {mine});
    const QString section = QString::fromLatin1(kCurrentFileSection);
    const QString key = QString::fromLatin1(kLedgerbookFileKey);
    const QString ini = QString::fromLatin1(kSettingsFileName);
    // The same bad file is named in both passes; only the remembered budget differs, and with it
    // the document that the start falls back to.
    for (const bool remembered : {true, false}) {
        SCOPED_TRACE(remembered ? "a budget remembered" : "none remembered");
        // Each pass has its own folder, so the settings and the Newfile.tfx of one cannot reach
        // the other. Locals go in reverse order, so the scoped current directory ends before the
        // folder is removed.
        QTemporaryDir here;
        const test::ScopedCurrentDirectory inHere(here.path());
        SettingsFile settings(here.path());
        // Written before the start, which reads the remembered name from the same section and key.
        if (remembered)
            settings.write(section, key, rememberedBudget, ini);
        ScriptedUserInterface ui;
        // This controller gets no view, so the start, the box and Exit have to work without one.
        Controller controller(ui, settings);

        controller.startUp(junk);

        ASSERT_EQ(ui.boxCaptions(), QStringList {QStringLiteral("File Access Error")});
        EXPECT_TRUE(ui.boxes()[0].text.contains(junk));
        const QString expected = remembered ? rememberedBudget : here.filePath(QStringLiteral("Newfile.tfx"));
        EXPECT_EQ(QFileInfo(controller.state().documentPath).absoluteFilePath(), expected);
        EXPECT_FALSE(controller.title().contains(QStringLiteral("junk")));
        EXPECT_EQ(controller.state().record.income(), remembered ? 1234 : 0);
        EXPECT_EQ(ui.windows().contains(QStringLiteral("firstUseNotice")), !remembered);
        // The settings name the budget that was opened in place of the bad file, and they still do
        // after the shutdown.
        EXPECT_EQ(settings.read(section, key, QString(), ini), expected);

        const Answer exit = controller.run(Command::Exit);
        ASSERT_TRUE(exit.save.has_value());
        EXPECT_TRUE(exit.save->saved);
        // Still the one box from the start: Exit saved the good document and had nothing to tell.
        EXPECT_EQ(ui.boxes().size(), 1u);
        controller.shutDown();
        EXPECT_EQ(settings.read(section, key, QString(), ini), expected);
    }
    EXPECT_EQ(test::fileBytes(junk), QByteArray("a shopping list, not a budget"));
}

// A budget in a folder that cannot be written opens to look at, however it is met: the open says so and
// names the folder; typed values and ticks are refused, the sheet keeps showing what the file holds, and
// nothing is saved or said again, after the report nor at Exit.
TEST_F(ControllerTest, ABudgetInAFolderThatCannotBeWrittenOpensToLookAtAndTakesNoChange)
{
    const QString section = QString::fromLatin1(kCurrentFileSection);
    const QString key = QString::fromLatin1(kLedgerbookFileKey);
    const QString ini = QString::fromLatin1(kSettingsFileName);
    struct Case
    {
        const char *name;
        // Each way of opening must end the same, so everything after this call is shared by the
        // three cases.
        std::function<void(Controller &, ScriptedUserInterface &, SettingsFile &, const QString &)> open;
    };
    const Case cases[] = {
        {"remembered from the last run",
            [&](Controller &c, ScriptedUserInterface &, SettingsFile &settings, const QString &budget) {
                // This lambda captures the three strings by reference, which holds because the
                // table is used only within this test.
                settings.write(section, key, budget, ini);
                c.startUp();
            }},
        {"named on the command line",
            [](Controller &c, ScriptedUserInterface &, SettingsFile &, const QString &budget) {
                c.startUp(budget);
            }},
        {"chosen with File > Open",
            [](Controller &c, ScriptedUserInterface &ui, SettingsFile &, const QString &budget) {
                // The program first starts on a new budget in the writable folder, so here the
                // change to looking only comes in the middle of a run.
                c.startUp();
                ui.confirmNextFileDialog(budget);
                c.run(Command::Open);
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir here;
        const test::ScopedCurrentDirectory inHere(here.path());
        SettingsFile settings(here.path());
        const QString folder = here.filePath(QStringLiteral("shared"));
        const QString budget = folder + QStringLiteral("/budget.tfx");
        ASSERT_TRUE(QDir().mkpath(folder));
        BudgetRecord held;
        held.setIncome(2000);
        held.setExpense(Column::Left, 1, Money::fromUnits(300));
        // The document must be written before its folder is locked. The lock is declared after the
        // temporary folder, so it ends before that folder is removed.
        test::writeDocument(budget, {held});
        const test::ReadOnlyDirectory locked(folder);
        ASSERT_TRUE(locked.isEffective());
        const QByteArray before = test::fileBytes(budget);
        ScriptedUserInterface ui;
        Controller controller(ui, settings);
        QStringList log;
        RecordingView view(log);
        controller.setView(&view);

        c.open(controller, ui, settings, budget);

        const QStringList toldOnce {QStringLiteral("Opened to Look At")};
        ASSERT_EQ(ui.boxCaptions(), toldOnce);
        EXPECT_TRUE(ui.boxes()[0].text.contains(QDir::toNativeSeparators(folder)));
        EXPECT_EQ(controller.state().documentPath, budget);
        EXPECT_EQ(controller.state().record, held);

        // The refusal names the folder, so the user learns that the place is the reason and not
        // the value. There is no save in the answer because none was tried.
        const Answer entry = controller.entryAccepted(typed("?MOV:E1", "450"));
        EXPECT_FALSE(entry.typedTaken);
        EXPECT_TRUE(entry.refusal.contains(QDir::toNativeSeparators(folder))) << entry.refusal.toStdString();
        EXPECT_FALSE(entry.save.has_value());
        // A tick has no refusal text to show, so it is answered by a beep. The box on the screen
        // has already changed by then, and one redraw puts it back to what the record holds.
        const int redraws = view.redraws;
        EXPECT_FALSE(controller.needToggled(number("?MOV:C1"), true).save.has_value());
        EXPECT_EQ(ui.beeps(), 1);
        EXPECT_EQ(view.redraws, redraws + 1) << "the box shows the budget's need again";
        EXPECT_EQ(controller.state().record, held);
        // Neither the refused value nor the refused tick may become an undo step.
        EXPECT_FALSE(controller.history().canUndo());

        controller.run(Command::Report);
        EXPECT_EQ(controller.state().record, held);
        // A value typed before Exit is refused for the same reason, and the user may leave without it.
        ui.answerNextChoice(QStringLiteral("Exit Without It"));
        const Answer exit = controller.run(Command::Exit, typed("?MOV:INCOME", "9"));
        ASSERT_EQ(ui.choiceBoxes().size(), 1u);
        EXPECT_TRUE(ui.choiceBoxes()[0].text.contains(QDir::toNativeSeparators(folder)));
        EXPECT_TRUE(exit.leave);
        EXPECT_FALSE(exit.typedTaken);
        // Elsewhere Exit saves what is shown even when nothing was typed. Here the answer carries
        // no save at all, so no failed save can bring up a second box.
        EXPECT_FALSE(exit.save.has_value());
        controller.shutDown();
        EXPECT_EQ(ui.boxCaptions(), toldOnce);
        EXPECT_EQ(test::fileBytes(budget), before);
        EXPECT_EQ(settings.read(section, key, QString(), ini), budget) << "it opened, so it is remembered";
    }
}

// Save As into a folder that can be written makes the budget one to change again: the copy takes what
// is typed, and the budget in the locked folder stays as it was.
TEST_F(ControllerTest, SaveAsMakesABudgetOpenedToLookAtOneToChange)
{
    const QString folder = path(QStringLiteral("shared"));
    const QString budget = folder + QStringLiteral("/budget.tfx");
    ASSERT_TRUE(QDir().mkpath(folder));
    BudgetRecord held;
    held.setIncome(2000);
    // Written while the folder still takes files; the lock comes after it.
    test::writeDocument(budget, {held});
    const test::ReadOnlyDirectory locked(folder);
    ASSERT_TRUE(locked.isEffective());
    const QByteArray before = test::fileBytes(budget);
    m_controller.startUp(budget);
    ASSERT_EQ(boxCaptions(), QStringList {QStringLiteral("Opened to Look At")});

    const QString copy = path(QStringLiteral("mine.tfx"));
    m_ui.confirmNextFileDialog(copy);
    m_controller.run(Command::SaveAs);
    // The same entry that is refused in a budget opened to look at is now taken and saved, because
    // the controller is on the copy.
    const Answer entry = m_controller.entryAccepted(typed("?MOV:E1", "450"));
    EXPECT_TRUE(entry.typedTaken);
    ASSERT_TRUE(entry.save.has_value());
    EXPECT_TRUE(entry.save->saved);
    EXPECT_TRUE(m_controller.history().canUndo());
    m_controller.shutDown();
    // Still only the box from the opening: neither Save As nor the entry had anything to tell.
    EXPECT_EQ(boxCaptions().size(), 1);
    // The copy holds both the 450 typed after the change of document and the income of 2000 it
    // took over from the locked budget.
    EXPECT_EQ(stored(copy).decimal("E1").cents(), 45000);
    EXPECT_EQ(stored(copy).income(), 2000);
    EXPECT_EQ(test::fileBytes(budget), before);
}

TEST_F(ControllerTest, TheLabelEditorsShowTheirCaptionsAtOnce)
{
    m_controller.startUp();
    // The editor works with labels filled up with blanks to 15 characters. The caption made from
    // one has a colon after the text: "Rent" becomes "Rent:".
    m_ui.whenEditingLabels([](Labels &labels) { labels.text[1] = QStringLiteral("Rent").leftJustified(15); });
    const int redraws = m_view.redraws;
    m_controller.run(Command::ExpenseLabels);
    EXPECT_EQ(m_ui.windows().last(), QStringLiteral("editExpenseLabels"));
    EXPECT_EQ(m_controller.state().labels.caption[1].trimmed(), QStringLiteral("Rent:"));
    EXPECT_EQ(m_view.redraws, redraws + 1);
}

TEST_F(ControllerTest, EveryCommandAsksForItsWindow)
{
    // One controller runs all the commands in turn, so each check looks at the last window asked
    // for and not at the whole list.
    m_controller.startUp();
    const struct
    {
        Command command;
        const char *window;
    } cases[] = {
        {Command::Report, "report"},
        {Command::DebtPlan, "debtPlan"},
        {Command::BudgetDetails, "budgetDetails"},
        {Command::ExpenseLabels, "editExpenseLabels"},
        {Command::DebtLabels, "editDebtLabels"},
        {Command::NumberFormat, "chooseNumberFormat"},
        {Command::About, "aboutBox"},
        {Command::HelpContents, "helpContents"},
        {Command::HelpSearch, "helpSearch"},
    };
    for (const auto &c : cases) {
        m_controller.run(c.command);
        EXPECT_EQ(m_ui.windows().last(), QString::fromLatin1(c.window)) << c.window;
    }
    // The home page is not in the table because it opens an address and not a window; exactly one
    // must have been opened by then.
    m_controller.run(Command::HomePage);
    EXPECT_EQ(m_ui.openedUrls().size(), 1);
}

} // namespace
