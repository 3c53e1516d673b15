// The sheet's keys: the menu commands' standard keys, and Up, Down and Enter moving along the columns.
#include "support/SheetFixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>

using namespace tfx;

namespace {

struct KeyCase
{
    const char *itemText; // the menu item, as the menu shows it
    QKeySequence key;
    QStringList asked; // the windows and file dialogs the item asks for, in order
    int saves;
    bool leaves;
};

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
    QStringList asked;
    int saves = 0;
    BudgetRecord stored;
    bool leaving = false;
};

template<typename Run> Outcome runCommand(const KeyCase &c, Run run)
{
    SheetFixture f;
    f.start();
    f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("100"));
    f.tab(); // recalculates and saves with E2 = 100
    f.typeInto(QStringLiteral("?MOV:E3"), QStringLiteral("75"));
    f.resetSaves();
    QAction *item = itemByText(f.window(), QString::fromLatin1(c.itemText));
    EXPECT_NE(item, nullptr) << c.itemText;
    if (item)
        run(f, item);
    return {f.asked(), f.saves(), f.stored(), f.controller().leaving()};
}

const KeyCase kKeyCases[] = {
    {"&New Tallyfox File...", QKeySequence(Qt::CTRL | Qt::Key_N), {"Create a New TFX File"}, 0, false},
    {"&Open Tallyfox File ...", QKeySequence(Qt::CTRL | Qt::Key_O), {"Open a Different TFX File"}, 0, false},
    {"&Save Tallyfox File As ...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), {"Save TFX File As ..."},
        0, false},
    {"E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q), {}, 1, true},
    {"Print Tallyfox Report", QKeySequence(Qt::CTRL | Qt::Key_P), {"report"}, 1, false},
    {"How to Use Tallyfox ...", QKeySequence(Qt::Key_F1), {"helpContents"}, 0, false},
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
        EXPECT_EQ(byKey.asked, c.asked);
        EXPECT_EQ(byKey.asked, byMenu.asked);
        EXPECT_EQ(byKey.leaving, c.leaves);
        EXPECT_EQ(byKey.leaving, byMenu.leaving);
        // The same saves, leaving the same record.
        EXPECT_EQ(byKey.saves, c.saves);
        EXPECT_EQ(byKey.saves, byMenu.saves);
        EXPECT_TRUE(byKey.stored == byMenu.stored);
        EXPECT_EQ(byKey.stored.decimal("E2"), Money::fromCents(10000));
        EXPECT_EQ(byKey.stored.decimal("E3"), Money::fromCents(c.saves ? 7500 : 0));
    }
}

TEST(SheetKeys, NoTwoItemsShareAKeyAndThePlanAndEditKeysStayFree)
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
    // Ctrl+L opens the plan window and nothing else.
    QAction *plan = f.window().debtPlanItem();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->shortcuts(), QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_L)}));
    // The desktop's undo and redo keys are the Edit menu's.
    EXPECT_TRUE(f.window().undoItem()->shortcuts().contains(QKeySequence(QKeySequence::Undo)));
    EXPECT_TRUE(f.window().redoItem()->shortcuts().contains(QKeySequence(QKeySequence::Redo)));
}

namespace {

QStringList lines(const char *prefix, std::initializer_list<int> numbers)
{
    QStringList names;
    for (int n : numbers)
        names << QString::fromLatin1(prefix) + QString::number(n);
    return names;
}

const std::initializer_list<int> kExpenseLines = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22,
    23, 24, 25, 26, 27, 28, 29, 210, 211, 212, 213, 214, 215};
const std::initializer_list<int> kDebtRows = {10, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Each column as a person reads the sheet: expenses down the left column, then the right; the debt
// section's first row is debt line 10.
struct ColumnCase
{
    const char *kind;
    QStringList column;
};

const ColumnCase kColumns[] = {
    {"expense amounts", lines("?MOV:E", kExpenseLines)},
    {"need boxes", lines("?MOV:C", kExpenseLines)},
    {"debt balances", lines("?MOV:DT", kDebtRows)},
    {"debt rates", lines("?MOV:DR", kDebtRows)},
};

// Presses `key` on the focused control `count` times and returns where the focus went each time.
QStringList press(SheetFixture &f, Qt::Key key, int count)
{
    QStringList seen;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        seen << f.focusName();
    }
    return seen;
}

} // namespace

TEST(SheetKeys, DownAndEnterWalkEachColumnAsShownAndUpWalksBack)
{
    SheetFixture f;
    f.start();
    for (const ColumnCase &c : kColumns) {
        for (const Qt::Key down : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(std::string(c.kind) + " key " + std::to_string(down));
            f.control(c.column.front())->setFocus(Qt::TabFocusReason);
            const int steps = int(c.column.size()) - 1;
            EXPECT_EQ(press(f, down, steps), c.column.mid(1));
            // At the column's end the key leaves the focus where it is.
            EXPECT_EQ(press(f, down, 1), QStringList {c.column.back()});
            QStringList back = c.column.mid(0, steps);
            std::reverse(back.begin(), back.end());
            EXPECT_EQ(press(f, Qt::Key_Up, steps), back);
            EXPECT_EQ(press(f, Qt::Key_Up, 1), QStringList {c.column.front()});
        }
    }
}

TEST(SheetKeys, EachColumnStepGoesToTheControlBelowOrToTheTopOfTheNextColumn)
{
    SheetFixture f;
    f.start();
    for (const ColumnCase &c : kColumns) {
        for (qsizetype i = 1; i < c.column.size(); ++i) {
            const QRect above = f.control(c.column[i - 1])->geometry();
            const QRect below = f.control(c.column[i])->geometry();
            const bool sameColumn = below.x() == above.x() && below.y() > above.y();
            const bool nextColumn = below.x() > above.right() && below.y() < above.y();
            EXPECT_TRUE(sameColumn || nextColumn) << c.column[i].toStdString();
        }
    }
}

TEST(SheetKeys, TypingDownAColumnPutsEachAmountIntoItsRowAndSavesLikeTab)
{
    SheetFixture f;
    f.start();
    f.control(QStringLiteral("?MOV:E1"))->setFocus(Qt::TabFocusReason);
    // Amounts of rows 1 to 4 of the left column, each followed by Enter.
    for (const char *typed : {"100", "20.50", "3", "4"}) {
        const std::size_t saves = std::size_t(f.saves());
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The move is a selection like any other: one recalculation and one save, with the amount.
        ASSERT_EQ(std::size_t(f.saves()), saves + 1) << typed;
    }
    EXPECT_EQ(f.focusName(), QStringLiteral("?MOV:E5"));
    const BudgetRecord &saved = f.stored();
    EXPECT_EQ(saved.decimal("E1"), Money::fromCents(10000));
    EXPECT_EQ(saved.decimal("E2"), Money::fromCents(2050));
    EXPECT_EQ(saved.decimal("E3"), Money::fromCents(300));
    EXPECT_EQ(saved.decimal("E4"), Money::fromCents(400));
    EXPECT_EQ(saved.decimal("E6"), Money());
    EXPECT_EQ(f.shown(QStringLiteral("?EXPENSETOT")), QStringLiteral("$127.50"));
    // The entry moved into has its text selected, so typing replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(f.entry(QStringLiteral("?MOV:E4"))->selectedText(), QStringLiteral("$4.00"));
}

TEST(SheetKeys, ArrowsOnANeedBoxMoveWithoutTickingIt)
{
    SheetFixture f;
    f.start();
    f.control(QStringLiteral("?MOV:C15"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(f.focusName(), QStringLiteral("?MOV:C21"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f.focusName(), QStringLiteral("?MOV:C22"));
    EXPECT_EQ(f.state().record.byteValue("C15"), 0);
    EXPECT_EQ(f.state().record.byteValue("C21"), 0);
    // Space still ticks it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(f.state().record.byteValue("C22"), 1);
}

TEST(SheetKeys, ArrowsWithAModifierAndTheIncomeEntryKeepTheirOwnMeaning)
{
    SheetFixture f;
    f.start();
    f.control(QStringLiteral("?MOV:E1"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(f.focusName(), QStringLiteral("?MOV:E1"));
    f.control(QStringLiteral("?MOV:INCOME"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(f.focusName(), QStringLiteral("?MOV:INCOME"));
}

TEST(SheetKeys, EnterOrDownAtAColumnsEndTakesTheTypedValueAndStays)
{
    const struct
    {
        const char *entry;
        const char *typed;
        const char *field;
        std::int64_t stored; // in cents, or whole units for the income
        const char *total; // a result the value feeds
        const char *totalShown;
    } cases[] = {
        {"?MOV:INCOME", "2500", "INCOME", 2500, "", ""},
        {"?MOV:E215", "75", "E215", 7500, "?EXPENSETOT", "$75.00"},
        {"?MOV:DT9", "1,200", "DT9", 120000, "", ""},
        {"?MOV:DR9", "18", "DR9", 180000, "", ""},
    };
    for (const auto &c : cases) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down}) {
            SCOPED_TRACE(std::string(c.entry) + " key " + std::to_string(key));
            SheetFixture f;
            f.start();
            const QString name = QString::fromLatin1(c.entry);
            f.control(name)->setFocus(Qt::TabFocusReason);
            f.resetSaves();
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_EQ(f.focusName(), name);
            ASSERT_EQ(f.saves(), 1);
            const BudgetRecord saved = f.stored();
            if (std::string_view(c.field) == "INCOME") {
                EXPECT_EQ(saved.income(), c.stored);
            } else {
                EXPECT_EQ(saved.decimal(c.field), Money::fromCents(c.stored));
            }
            // The entry shows the stored value in the number format, not the typed text.
            EXPECT_NE(f.entry(name)->text(), QString::fromLatin1(c.typed));
            if (*c.totalShown) {
                EXPECT_EQ(f.shown(QString::fromLatin1(c.total)), QString::fromLatin1(c.totalShown));
            }
            // A second press with nothing new typed takes nothing more.
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_EQ(f.saves(), 1);
        }
    }
}
