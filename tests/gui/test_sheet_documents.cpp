// The budget sheet on real document files: start-up title, saves through Tab and Exit, reopening.
#include "controller/Controller.h"
#include "labels/SettingsFile.h"
#include "sheet/ui/BudgetSheet.h"
#include "sheet/ui/BudgetSheetWindow.h"
#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"
#include "support/StoredRecords.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

using namespace tfx;
using tfx::test::ScopedCurrentDirectory;

namespace {

// One program run in `dir`: start, let `act` use the sheet, then leave by File > Exit.
struct ProgramRun
{
    // Members are built in this order and destroyed in reverse: the controller is handed `ui` and
    // `settings`, so both come before it, and the sheet, which is handed the controller, goes
    // first at the end.
    ScriptedUserInterface ui;
    SettingsFile settings;
    Controller controller {ui, settings};
    const ProgramState &state = controller.state();
    std::unique_ptr<BudgetSheet> sheet;

    // Callers make `dir` the current directory before building a run, so that the settings and the
    // start-up document Newfile.tfx land in the same temporary place.
    explicit ProgramRun(const QString &dir)
        : settings(dir)
    {
        sheet = std::make_unique<BudgetSheet>(controller, ui);
        sheet->startUp();
        sheet->window().activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the keys sent by tab()
        // would have no target. EXPECT, because a constructor cannot use ASSERT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet->window()));
    }
    // Null when no line edit has that object name; the callers use the result unchecked.
    QLineEdit *entry(const char *name)
    {
        return sheet->window().findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    // Selecting everything first makes the keys replace the text shown. The entry keeps the focus
    // afterwards, so the value is typed but not yet left; what happens next is up to the caller.
    void type(const char *name, const char *text)
    {
        QLineEdit *e = entry(name);
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(text));
    }
    void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    int notices() const { return int(ui.windows().count(QStringLiteral("firstUseNotice"))); }
    // File > Exit; the loop then finds the user gone and shuts down.
    void exit()
    {
        sheet->window().menuItem(MenuFileExit)->trigger();
        sheet->runEventLoop();
    }
};

} // namespace

TEST(SheetDocuments, FirstStartCreatesTheDocumentAndTitlesTheSheet)
{
    QTemporaryDir dir;
    ScopedCurrentDirectory cwd(dir.path());
    ProgramRun run(dir.path());
    // Only the bare file name stands in the title here; a later start, which takes the document
    // from the settings file, shows its whole path.
    EXPECT_EQ(run.sheet->window().windowTitle(),
        QStringLiteral("'Tallyfox'") + QString(30, QLatin1Char(' ')) + QStringLiteral(" (Newfile.tfx)"));
    EXPECT_EQ(run.notices(), 1);
    run.exit();
}

TEST(SheetDocuments, WhatTheSheetShowedIsWhatTheNextStartOpens)
{
    QTemporaryDir dir;
    ScopedCurrentDirectory cwd(dir.path());
    {
        // The inner scope destroys the first run, so the second can know the amounts only from
        // what is on disk.
        ProgramRun run(dir.path());
        run.type("?MOV:E1", "450.50");
        run.tab(); // recalculates and saves
        // No Tab follows: the click on the income takes the focus away, and that alone has to save
        // the 999.
        run.type("?MOV:E3", "999");
        QTest::mouseClick(run.entry("?MOV:INCOME"), Qt::LeftButton); // left with a change: saved
        run.type("?MOV:E27", "12"); // Boat, typed and never left
        run.sheet->window().close(); // the close box
        run.sheet->runEventLoop();
    }
    ProgramRun second(dir.path());
    EXPECT_EQ(second.notices(), 0);
    // The settings file names it by its whole path.
    EXPECT_TRUE(second.sheet->window().windowTitle().trimmed().endsWith(
        QStringLiteral(" (") + QDir::currentPath() + QStringLiteral("/Newfile.tfx)")))
        << second.sheet->window().windowTitle().toStdString();
    EXPECT_EQ(second.entry("?MOV:E1")->text(), QStringLiteral("$450.50"));
    EXPECT_EQ(second.entry("?MOV:E3")->text(), QStringLiteral("$999.00"));
    EXPECT_EQ(second.entry("?MOV:E27")->text(), QStringLiteral("$12.00"));
    // Read from the file itself, so the amount is proved to be stored and not merely displayed.
    const auto stored = test::recordsIn(dir.filePath(QStringLiteral("Newfile.tfx")));
    ASSERT_EQ(stored.records.size(), 1u);
    EXPECT_EQ(stored.records[0].decimal("E27"), Money::fromUnits(12));
    second.exit();
}

// New, Open and Save As take the value being typed into the document it was typed for, once the
// dialog is confirmed; a cancelled dialog leaves it typed and the document as it was.
TEST(SheetDocuments, FileCommandsKeepTheTypedValueInTheDocumentItWasTypedFor)
{
    struct Case
    {
        const char *how;
        int item;
        bool confirm;
        // Read only when `confirm` is true, hence empty in the cancelled cases.
        const char *target; // the dialog's answer
        bool targetHoldsIt; // the target (Save As) holds the typed value too
    };
    const Case cases[] = {
        {"New", MenuFileNew, true, "Fresh.tfx", false},
        {"Open", MenuFileOpen, true, "Other.tfx", false},
        {"Save As", MenuFileSaveAs, true, "Copy.tfx", true},
        {"New, cancelled", MenuFileNew, false, "", false},
        {"Open, cancelled", MenuFileOpen, false, "", false},
        {"Save As, cancelled", MenuFileSaveAs, false, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // A new directory for each case, so no document or settings file of one case reaches the
        // next.
        QTemporaryDir dir;
        ScopedCurrentDirectory cwd(dir.path());
        const QString first = dir.filePath(QStringLiteral("Newfile.tfx"));
        // Open needs an existing file. Its one record is blank, so a 999 found there could only
        // have been written to the wrong document.
        test::writeDocument(dir.filePath(QStringLiteral("Other.tfx")), {BudgetRecord()});
        ProgramRun run(dir.path());
        // Taken after start-up has created the file and before anything is typed: the baseline for
        // the cancelled cases.
        const QByteArray before = test::fileBytes(first);
        run.type("?MOV:E27", "999");
        // The answer is queued before the command is triggered, because the dialog comes up inside
        // that call.
        if (c.confirm)
            run.ui.confirmNextFileDialog(dir.filePath(QString::fromLatin1(c.target)));
        else
            run.ui.cancelNextFileDialog();

        run.sheet->window().menuItem(c.item)->trigger();

        EXPECT_TRUE(run.ui.boxes().empty());
        const auto kept = test::recordsIn(first);
        ASSERT_EQ(kept.records.size(), 1u);
        if (!c.confirm) {
            EXPECT_EQ(test::fileBytes(first), before); // not even rewritten
            // Still the raw "999", not "$999.00": the entry has not been taken, and the record
            // below still holds zero.
            EXPECT_EQ(run.entry("?MOV:E27")->text(), QStringLiteral("999"));
            EXPECT_EQ(run.state.record.decimal("E27"), Money());
            // Leaving comes after the checks, since it takes the typed value and would change the
            // file just compared.
            run.exit();
            continue;
        }
        EXPECT_EQ(kept.records[0].decimal("E27"), Money::fromUnits(999));
        const auto target = test::recordsIn(dir.filePath(QString::fromLatin1(c.target)));
        ASSERT_EQ(target.records.size(), 1u);
        EXPECT_EQ(target.records[0].decimal("E27"), c.targetHoldsIt ? Money::fromUnits(999) : Money());
        run.exit();
    }
}

TEST(SheetDocuments, UndoAndRedoReachTheDocumentAndSaveAsStartsANewHistory)
{
    QTemporaryDir dir;
    ScopedCurrentDirectory cwd(dir.path());
    const QString file = dir.filePath(QStringLiteral("Newfile.tfx"));
    const QString copy = dir.filePath(QStringLiteral("copy.tfx"));
    ProgramRun run(dir.path());
    // A lambda that returns a value cannot use ASSERT, so a file without records is reported and
    // gives zero instead of reaching front().
    const auto rentIn = [](const QString &path) {
        const test::StoredRecords stored = test::recordsIn(path);
        EXPECT_EQ(stored.openCode, NoError) << path.toStdString();
        EXPECT_EQ(stored.records.size(), 1u) << path.toStdString();
        return stored.records.empty() ? Money() : stored.records.front().decimal("E2");
    };
    const auto key
        = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier); };
    // Each Tab completes one change, so the history runs 0, 450.50, 500.00 and one undo from the
    // end must give 450.50.
    run.type("?MOV:E2", "450.50");
    run.tab();
    run.type("?MOV:E2", "500");
    run.tab();
    ASSERT_EQ(rentIn(file), Money::fromCents(50000));

    key(Qt::Key_Z);
    EXPECT_EQ(rentIn(file), Money::fromCents(45050));
    EXPECT_EQ(test::recordsIn(file).records.at(0), run.state.record);
    EXPECT_EQ(run.entry("?MOV:E2")->text(), QStringLiteral("$450.50"));
    key(Qt::Key_Y);
    EXPECT_EQ(rentIn(file), Money::fromCents(50000));
    // Undone once more so that a step remains in both directions, back to 0 and forward to 500.00;
    // otherwise the disabled items after Save As would prove nothing.
    key(Qt::Key_Z);

    run.ui.confirmNextFileDialog(copy);
    run.sheet->window().menuItem(MenuFileSaveAs)->trigger();
    ASSERT_EQ(run.state.documentPath, copy);
    EXPECT_FALSE(run.sheet->window().undoItem()->isEnabled());
    EXPECT_FALSE(run.sheet->window().redoItem()->isEnabled());
    key(Qt::Key_Z);
    key(Qt::Key_Y);
    EXPECT_EQ(rentIn(copy), Money::fromCents(45050));
    EXPECT_EQ(rentIn(file), Money::fromCents(45050));
    run.exit();
}

// A sync client renames the other computer's copy over the budget while an amount is being typed: the
// real window hands the typed text over when the watcher notices, and Keep Mine puts it into the copy.
TEST(SheetDocuments, ABudgetReplacedWhileTypingKeepsTheTypedAmountInTheCopyAndTheirsUntouched)
{
    QTemporaryDir dir;
    ScopedCurrentDirectory cwd(dir.path());
    const QString document = dir.filePath(QStringLiteral("Newfile.tfx"));
    const QString copy = dir.filePath(QStringLiteral("Newfile (mine).tfx"));
    ProgramRun run(dir.path());
    run.type("?MOV:E1", "450");
    run.tab();

    BudgetRecord theirs;
    theirs.setIncome(700);
    // Written next to the document, so the rename stays on one file system and swaps the finished
    // file in at once.
    const QString beside = dir.filePath(QStringLiteral(".Newfile.tfx.sync"));
    test::writeDocument(beside, {theirs});
    const QByteArray theirBytes = test::fileBytes(beside);
    // Both answers are queued before the rename, as the box can appear as soon as events are
    // processed.
    run.ui.answerNextChoice(QStringLiteral("Keep Mine as a Copy…"));
    run.ui.confirmNextFileDialog(copy);
    run.type("?MOV:E2", "75");
    // QFile::rename refuses to replace an existing file; std::rename replaces it on POSIX systems.
    ASSERT_EQ(std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(document).constData()), 0);

    const QDeadlineTimer deadline(10000);
    // qWait processes events, which lets the watcher's notice arrive; if none comes within ten
    // seconds, the ASSERT below fails instead of the test hanging.
    while (run.ui.choiceBoxes().empty() && !deadline.hasExpired())
        QTest::qWait(50);
    ASSERT_EQ(run.ui.choiceBoxes().size(), 1U);
    EXPECT_EQ(run.ui.choiceBoxes().front().text,
        QStringLiteral("Newfile.tfx was changed by another program since Tallyfox opened it."));
    EXPECT_TRUE(run.sheet->window().windowTitle().endsWith(QStringLiteral("(%1)").arg(copy)))
        << run.sheet->window().windowTitle().toStdString();
    // Formatted, although no Tab has been pressed: the typed 75 was taken when the copy was made.
    EXPECT_EQ(run.entry("?MOV:E2")->text(), QStringLiteral("$75.00"));

    run.tab();
    // Time for a late notice to raise a second box after the entry is left.
    QTest::qWait(400);
    EXPECT_EQ(run.ui.choiceBoxes().size(), 1U) << "the box came again";
    run.exit();
    // Read after exit, so the copy is checked as finally left: 450 saved before the replacement,
    // 75 typed during it.
    const auto mine = test::recordsIn(copy);
    ASSERT_EQ(mine.records.size(), 1U);
    EXPECT_EQ(mine.records[0].decimal("E1"), Money::fromUnits(450));
    EXPECT_EQ(mine.records[0].decimal("E2"), Money::fromUnits(75));
    EXPECT_EQ(test::fileBytes(document), theirBytes) << "their file was written";
}
