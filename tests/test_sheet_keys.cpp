// The sheet's keys: the menu commands' standard keys, and Up, Down and Enter moving along the columns.
#include "support/SheetFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace tfx;

namespace {

struct KeyCase
{
    const char *itemText; // the menu item, as the menu shows it
    QKeySequence key;
    QStringList steps; // what the item runs, in order
    bool leaves;
};

SheetHooks loggingHooks(QStringList **log)
{
    SheetHooks hooks;
    hooks.report = [log] { **log << QStringLiteral("TFXREPORT"); };
    hooks.helpContents = [log] { **log << QStringLiteral("helpContents"); };
    return hooks;
}

QAction *itemByText(BudgetSheetWindow &window, const QString &text)
{
    for (QMenu *menu : window.menuBar()->findChildren<QMenu *>())
        for (QAction *action : menu->actions())
            if (action->text() == text)
                return action;
    return nullptr;
}

// Types into the first expense amount without leaving it, then runs the command by `run`.
struct Outcome
{
    QStringList log;
    std::vector<BudgetRecord> saved;
    bool leaving = false;
};

template<typename Run> Outcome runCommand(const KeyCase &c, Run run)
{
    QStringList *log = nullptr;
    SheetFixture f(loggingHooks(&log));
    log = &f.log();
    f.start();
    f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("100"));
    f.tab(); // recalculates and saves with E2 = 100
    f.typeInto(QStringLiteral("?MOV:E3"), QStringLiteral("75"));
    f.log().clear();
    f.documents().saved.clear();
    QAction *item = itemByText(f.window(), QString::fromLatin1(c.itemText));
    EXPECT_NE(item, nullptr) << c.itemText;
    if (item)
        run(f, item);
    return {f.log(), f.documents().saved, f.sheet().leaving()};
}

const KeyCase kKeyCases[] = {
    {"&New Tallyfox File...", QKeySequence(Qt::CTRL | Qt::Key_N), {"fileNew"}, false},
    {"&Open Tallyfox File ...", QKeySequence(Qt::CTRL | Qt::Key_O), {"fileOpen"}, false},
    {"&Save Tallyfox File As ...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), {"fileSaveAs"}, false},
    {"E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q), {"SAVERECORD"}, true},
    {"Print Tallyfox Report", QKeySequence(Qt::CTRL | Qt::Key_P), {"SAVERECORD", "TFXREPORT", "OPENLEDGERBOOK"},
        false},
    {"How to Use Tallyfox ...", QKeySequence(Qt::Key_F1), {"helpContents"}, false},
};

} // namespace

TEST(SheetKeys, EveryCommandKeyIsShownOnItsItemAndDoesExactlyWhatTheItemDoes)
{
    for (const KeyCase &c : kKeyCases) {
        SCOPED_TRACE(c.itemText);
        const Outcome byMenu = runCommand(c, [](SheetFixture &, QAction *item) { item->trigger(); });
        const Outcome byKey = runCommand(c, [&c](SheetFixture &, QAction *item) {
            // The menu shows the key beside the item.
            EXPECT_EQ(item->shortcut(), c.key);
            QTest::keySequence(QApplication::focusWidget(), c.key);
        });
        EXPECT_EQ(byKey.log, c.steps);
        EXPECT_EQ(byKey.log, byMenu.log);
        EXPECT_EQ(byKey.leaving, c.leaves);
        EXPECT_EQ(byKey.leaving, byMenu.leaving);
        // The same saves, holding the same records.
        ASSERT_EQ(byKey.saved.size(), byMenu.saved.size());
        for (std::size_t i = 0; i < byKey.saved.size(); ++i) {
            EXPECT_TRUE(byKey.saved[i] == byMenu.saved[i]);
            EXPECT_EQ(byKey.saved[i].decimal("E2"), Money::fromCents(10000));
        }
    }
}

TEST(SheetKeys, NoTwoItemsShareAKeyAndTheKeysOfOtherCommandsStayFree)
{
    SheetFixture f;
    f.start();
    QList<QKeySequence> taken;
    for (QMenu *menu : f.window().menuBar()->findChildren<QMenu *>())
        for (QAction *action : menu->actions())
            for (const QKeySequence &key : action->shortcuts()) {
                EXPECT_FALSE(taken.contains(key)) << key.toString().toStdString();
                taken << key;
            }
    // Kept for the plan window and the Edit menu's Undo and Redo.
    for (const QKeySequence &free : {QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(QKeySequence::Undo),
             QKeySequence(QKeySequence::Redo)})
        EXPECT_FALSE(taken.contains(free)) << free.toString().toStdString();
}
