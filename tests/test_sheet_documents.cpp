// The budget sheet on real document files: start-up title, saves through Tab and Exit, reopening.
#include "budget/ProgramState.h"
#include "labels/SettingsFile.h"
#include "sheet/BudgetSheet.h"
#include "sheet/BudgetSheetWindow.h"
#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tfx;
using tfx::test::ScopedCurrentDirectory;

namespace {

// One program run in `dir`: start, let `act` use the sheet, then leave by File > Exit.
struct ProgramRun
{
    ProgramState state;
    ScriptedUserInterface ui;
    SettingsFile settings;
    int notices = 0;
    // Declared last so that it is destroyed first, while the state, ui and settings passed to it
    // still exist.
    std::unique_ptr<BudgetSheet> sheet;

    explicit ProgramRun(const QString &dir)
        : settings(dir)
    {
        SheetHooks hooks;
        // Set before startUp() so that a notice raised during the start is counted; the lambda
        // holds this, so a run must stay where it was built.
        hooks.newFileOpened = [this] { ++notices; };
        sheet = std::make_unique<BudgetSheet>(state, ui, settings, hooks);
        sheet->startUp();
        sheet->window().activateWindow();
        // Key events go to QApplication::focusWidget(), which is null until a window of the
        // program is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet->window()));
    }
    QLineEdit *entry(const char *name)
    {
        return sheet->window().findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    void type(const char *name, const char *text)
    {
        QLineEdit *e = entry(name);
        e->setFocus(Qt::TabFocusReason);
        // With the old amount selected, the typed keys replace it instead of being added to it.
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(text));
    }
    void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    void exit()
    {
        // Exit has to be registered before the loop is entered, since the next call returns only
        // after leaving.
        sheet->setLoopStarted([this] { sheet->window().menuItem(MenuFileExit)->trigger(); });
        sheet->runEventLoop();
    }
};

} // namespace

TEST(SheetDocuments, FirstStartCreatesTheDocumentAndTitlesTheSheet)
{
    QTemporaryDir dir;
    ScopedCurrentDirectory cwd(dir.path());
    ProgramRun run(dir.path());
    // The last literal brings its own space, so 31 spaces separate the quoted name from the
    // bracket.
    EXPECT_EQ(run.sheet->window().windowTitle(),
        QStringLiteral("'Tallyfox'") + QString(30, QLatin1Char(' ')) + QStringLiteral(" (Newfile.tfx)"));
    EXPECT_EQ(run.notices, 1);
    run.exit();
}

TEST(SheetDocuments, WhatTheSheetShowedIsWhatTheNextStartOpens)
{
    QTemporaryDir dir;
    // The inner block destroys the first run before the second one starts on the same directory.
    ScopedCurrentDirectory cwd(dir.path());
    {
        ProgramRun run(dir.path());
        run.type("?MOV:E1", "450.50");
        run.tab(); // recalculates and saves
        run.type("?MOV:E3", "999");
        QTest::mouseClick(run.entry("?MOV:INCOME"), Qt::LeftButton); // stored in the record, not shown
        run.exit();
    }
    ProgramRun second(dir.path());
    EXPECT_EQ(second.notices, 0);
    // "(Newfile.tfx)" is 13 characters long, so the padding before it is not compared here.
    EXPECT_EQ(second.sheet->window().windowTitle().trimmed().right(13), QStringLiteral("(Newfile.tfx)"));
    EXPECT_EQ(second.entry("?MOV:E1")->text(), QStringLiteral("$450.50"));
    // The 999 was left by a mouse click, with no Tab to recalculate, so it must not come back.
    EXPECT_EQ(second.entry("?MOV:E3")->text(), QStringLiteral("$0.00"));
    second.exit();
}
