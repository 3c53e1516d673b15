// Undo and Redo on the budget sheet, driven through its real widgets, keys and Edit menu.
#include "support/SheetFixture.h"

#include "budget/Calculations.h"
#include "controller/SheetBindings.h"
#include "controller/SheetControls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace tfx;

namespace {

// Checks undo and redo by sending real keys and menu triggers to the sheet, then comparing the
// working record, the last saved record, the widgets and the two Edit menu texts. Two layers are
// at play: the typing inside an entry, which is not saved, and the history of saved changes, where
// each undo or redo is itself saved. Keys go to whatever has the focus, so the order of typing,
// Tab and shortcuts in a test decides which layer answers.
Money cents(std::int64_t c)
{
    return Money::fromCents(c);
}

// The caller must have put the focus where the key is meant to act, since focusWidget() is null
// when nothing has it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Keys pressed where the focus is; the sheet only says whose focus.
void ctrlZ(SheetFixture &)
{
    // The unused parameter gives the three shortcut helpers the signature of a step's action, so
    // the table below can name them directly.
    press(Qt::Key_Z, Qt::ControlModifier);
}

void ctrlShiftZ(SheetFixture &)
{
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

void ctrlY(SheetFixture &)
{
    press(Qt::Key_Y, Qt::ControlModifier);
}

// The last save wrote exactly the working record, and every entry, need box and value of the sheet
// shows that record and its totals.
void expectDocumentHoldsWhatTheSheetShows(SheetFixture &f)
{
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_FALSE((f.saves() == 0));
    const BudgetRecord &stored = f.stored();
    EXPECT_EQ(stored, f.state().record);
    // The totals are calculated afresh from the stored record, so a total left stale on the sheet
    // fails even when the records agree. The labels are copied from the live state and are
    // therefore not judged here.
    ProgramState expected;
    expected.record = stored;
    expected.results = calculate(stored);
    expected.labels = f.state().labels;
    for (const ControlDef &def : sheetControls()) {
        QWidget *widget = f.window().control(def.number);
        const std::string name = def.useName.toStdString();
        switch (def.kind) {
        case ControlKind::Entry:
            // Each control kind must be built with the widget class it is cast to here, because
            // qobject_cast gives null for another class.
            EXPECT_EQ(qobject_cast<QLineEdit *>(widget)->text(), displayText(def, expected)) << name;
            break;
        case ControlKind::NeedBox:
            EXPECT_EQ(qobject_cast<QCheckBox *>(widget)->isChecked(), needTicked(def, expected)) << name;
            break;
        case ControlKind::Value:
            EXPECT_EQ(qobject_cast<QLabel *>(widget)->text(), displayText(def, expected)) << name;
            break;
        case ControlKind::Caption:
        case ControlKind::Picture:
            break;
        }
    }
}

void expectItems(SheetFixture &f, const char *undo, const char *redo)
{
    EXPECT_EQ(f.window().undoItem()->text(), QString::fromUtf8(undo));
    // The enabled state is derived from the text: a bare "&Undo" means an empty side and must be
    // disabled, while any longer text must be enabled. Redo works the same way.
    EXPECT_EQ(f.window().undoItem()->isEnabled(), QString::fromUtf8(undo) != QStringLiteral("&Undo"));
    EXPECT_EQ(f.window().redoItem()->text(), QString::fromUtf8(redo));
    EXPECT_EQ(f.window().redoItem()->isEnabled(), QString::fromUtf8(redo) != QStringLiteral("&Redo"));
}

// The user types `text` into `entry` and leaves it with Tab.
std::function<void(SheetFixture &)> typeAndTab(const char *entry, const char *text)
{
    // The capture copies the two pointers, not the characters, so callers must pass strings that
    // outlive the returned function, such as literals.
    return [=](SheetFixture &f) {
        f.typeInto(QString::fromLatin1(entry), QString::fromLatin1(text));
        f.tab();
    };
}

} // namespace

TEST(SheetUndo, EditsTicksUndoAndRedoKeepTheDocumentEqualToTheSheet)
{
    SheetFixture f;
    f.start();
    expectItems(f, "&Undo", "&Redo");

    // Steps that type or move the focus are not held to a number of saves. Undo and redo are: one
    // save each, or none when there is nothing to redo.
    constexpr int kNotCounted = -1;
    struct Step
    {
        const char *what;
        std::function<void(SheetFixture &)> act;
        std::int64_t rent; // E2, cents
        std::int64_t carRate; // DR1, hundredths of a percent
        int groceryNeed; // C21
        const char *undo;
        const char *redo;
        int saves; // saves the step makes
    };
    // Every row expects the state left by all rows above it. The rate goes 0, 1800, 1900 and then
    // Grocery is ticked; two Ctrl+Z take back the tick and then the 1900, leaving 1800. Later the
    // Mortgage is typed while the Grocery tick waits to be redone, and that redo is gone for good.
    const Step steps[] = {
        {"Rent typed", typeAndTab("?MOV:E2", "450.50"), 45050, 0, 0, "&Undo Rent: $0.00 → $450.50", "&Redo",
            kNotCounted},
        {"Rent typed again", typeAndTab("?MOV:E2", "500"), 50000, 0, 0, "&Undo Rent: $450.50 → $500.00",
            "&Redo", kNotCounted},
        {"a rate typed", typeAndTab("?MOV:DR1", "18"), 50000, 1800, 0, "&Undo Car 1 rate: 00.00% → 18.00%",
            "&Redo", kNotCounted},
        {"the rate typed again", typeAndTab("?MOV:DR1", "19"), 50000, 1900, 0,
            "&Undo Car 1 rate: 18.00% → 19.00%", "&Redo", kNotCounted},
        {"Grocery ticked with Space",
            [](SheetFixture &f) {
                f.tabTo(QStringLiteral("?MOV:C21"));
                press(Qt::Key_Space);
                // Leaves the box, so that the next row presses Ctrl+Z in an entry that has no
                // typing of its own.
                f.tab();
            },
            50000, 1900, 1, "&Undo Grocery need", "&Redo", kNotCounted},
        {"Ctrl+Z in an entry without typing", ctrlZ, 50000, 1900, 0, "&Undo Car 1 rate: 18.00% → 19.00%",
            "&Redo Grocery need", 1},
        {"Ctrl+Z again", ctrlZ, 50000, 1800, 0, "&Undo Car 1 rate: 00.00% → 18.00%",
            "&Redo Car 1 rate: 18.00% → 19.00%", 1},
        {"Tab: a selection saves the same record", [](SheetFixture &f) { f.tab(); }, 50000, 1800, 0,
            "&Undo Car 1 rate: 00.00% → 18.00%", "&Redo Car 1 rate: 18.00% → 19.00%", kNotCounted},
        {"Ctrl+Shift+Z in a need box", ctrlShiftZ, 50000, 1900, 0, "&Undo Car 1 rate: 18.00% → 19.00%",
            "&Redo Grocery need", 1},
        {"Ctrl+Y", ctrlY, 50000, 1900, 1, "&Undo Grocery need", "&Redo", 1},
        {"Ctrl+Y with nothing to redo", ctrlY, 50000, 1900, 1, "&Undo Grocery need", "&Redo", 0},
        {"Ctrl+Z", ctrlZ, 50000, 1900, 0, "&Undo Car 1 rate: 18.00% → 19.00%", "&Redo Grocery need", 1},
        {"a new change drops the redo side", typeAndTab("?MOV:E1", "10"), 50000, 1900, 0,
            "&Undo Mortgage: $0.00 → $10.00", "&Redo", kNotCounted},
        {"Undo from the menu", [](SheetFixture &f) { f.window().undoItem()->trigger(); }, 50000, 1900, 0,
            "&Undo Car 1 rate: 18.00% → 19.00%", "&Redo Mortgage: $0.00 → $10.00", 1},
        {"Redo from the menu", [](SheetFixture &f) { f.window().redoItem()->trigger(); }, 50000, 1900, 0,
            "&Undo Mortgage: $0.00 → $10.00", "&Redo", 1},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        const int savesBefore = f.saves();
        s.act(f);
        if (s.saves != kNotCounted) {
            EXPECT_EQ(f.saves() - savesBefore, s.saves);
        }
        EXPECT_EQ(f.state().record.decimal("E2"), cents(s.rent));
        // A rate is held in whole units of a hundredth of a percent, so 18 % is 1800 units, while
        // the rent is compared in cents.
        EXPECT_EQ(f.state().record.decimal("DR1"), Money::fromUnits(s.carRate));
        EXPECT_EQ(f.state().record.byteValue("C21"), s.groceryNeed);
        expectDocumentHoldsWhatTheSheetShows(f);
        expectItems(f, s.undo, s.redo);
    }
    // E1 has no column in the table, so the Mortgage brought back by the last redo is checked
    // here: 10 is 1000 cents.
    EXPECT_EQ(f.state().record.decimal("E1"), cents(1000));
}

TEST(SheetUndo, InsideAnEntryCtrlZFirstTakesBackItsTypingThenTheSavedChange)
{
    SheetFixture f;
    f.start();
    f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("450.50"));
    f.tab();
    QLineEdit *rent = f.entry(QStringLiteral("?MOV:E2"));
    f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("77"));
    // Counted after the second typing, so only the shortcuts below can change the number.
    const std::size_t saves = std::size_t(f.saves());

    ctrlZ(f); // the typing
    EXPECT_EQ(rent->text(), QStringLiteral("$450.50"));
    ctrlShiftZ(f); // the typing again
    EXPECT_EQ(rent->text(), QStringLiteral("77"));
    ctrlZ(f);
    ctrlY(f);
    EXPECT_EQ(rent->text(), QStringLiteral("77"));
    ctrlZ(f);
    EXPECT_EQ(rent->text(), QStringLiteral("$450.50"));
    EXPECT_EQ(std::size_t(f.saves()), saves); // typing is no saved change
    EXPECT_EQ(f.state().record.decimal("E2"), cents(45050));
    expectItems(f, "&Undo Rent: $0.00 → $450.50", "&Redo");

    // The entry shows its saved value again, so the same key now reaches the history: the rent
    // goes from $450.50 to $0.00 with one more save, and the focus stays.
    ctrlZ(f); // no typing left: the saved change
    EXPECT_EQ(f.focusName(), QStringLiteral("?MOV:E2"));
    EXPECT_EQ(rent->text(), QStringLiteral("$0.00"));
    EXPECT_EQ(f.state().record.decimal("E2"), cents(0));
    EXPECT_EQ(std::size_t(f.saves()), saves + 1);
    expectDocumentHoldsWhatTheSheetShows(f);
    expectItems(f, "&Undo", "&Redo Rent: $0.00 → $450.50");
    // This brings back the saved $450.50 and not the typed 77, which is no longer there to redo.
    ctrlY(f);
    EXPECT_EQ(rent->text(), QStringLiteral("$450.50"));
    expectDocumentHoldsWhatTheSheetShows(f);
}

TEST(SheetUndo, AValueTakenAsTypedIsUndoneAsAWholeWhenTheEntryIsEnteredAgain)
{
    SheetFixture f;
    f.start();
    // Typed exactly as the entry then shows it, so showing the taken value does not replace the text.
    f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("$450.50"));
    f.tab();
    ASSERT_EQ(f.state().record.decimal("E2"), cents(45050));
    // Goes back into the entry just left, where leftover typing steps could catch the next Ctrl+Z.
    press(Qt::Key_Backtab);
    ASSERT_EQ(f.focusName(), QStringLiteral("?MOV:E2"));

    // If the entry still held its typing steps, this key would change only the text and the record
    // would stay at 45050 cents.
    ctrlZ(f);
    EXPECT_EQ(f.state().record.decimal("E2"), cents(0));
    EXPECT_EQ(f.shown(QStringLiteral("?MOV:E2")), QStringLiteral("$0.00"));
    expectDocumentHoldsWhatTheSheetShows(f);
}

TEST(SheetUndo, TheMenuOpenedOverAnEntryWithTypingOffersToUndoTheTyping)
{
    SheetFixture f;
    f.start();
    f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("450.50"));
    f.tab();
    f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("9"));
    // Relies on Edit being the second menu of the bar.
    QMenu *edit = f.window().menuBar()->actions()[1]->menu();
    const std::size_t saves = std::size_t(f.saves());
    const auto openEdit = [&] {
        // popup() returns at once, unlike exec(), so the test can read and trigger the items while
        // the menu is open.
        edit->popup(f.window().mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    };

    openEdit();
    expectItems(f, "&Undo Typing", "&Redo");
    f.window().undoItem()->trigger();
    // Triggering an action from code does not close the menu, so it is hidden by hand before the
    // next opening.
    edit->hide();
    EXPECT_EQ(f.entry(QStringLiteral("?MOV:E2"))->text(), QStringLiteral("$450.50"));
    EXPECT_EQ(std::size_t(f.saves()), saves);
    EXPECT_EQ(f.state().record.decimal("E2"), cents(45050));

    // The typing is taken back; the saved change is next, and the typing can come back.
    openEdit();
    EXPECT_EQ(f.window().undoItem()->text(), QStringLiteral("&Undo Rent: $0.00 → $450.50"));
    EXPECT_EQ(f.window().redoItem()->text(), QStringLiteral("&Redo Typing"));
    EXPECT_TRUE(f.window().redoItem()->isEnabled());
    f.window().redoItem()->trigger();
    edit->hide();
    EXPECT_EQ(f.entry(QStringLiteral("?MOV:E2"))->text(), QStringLiteral("9"));
    EXPECT_EQ(std::size_t(f.saves()), saves);
}

TEST(SheetUndo, NewOpenAndSaveAsStartANewHistoryACancelledDialogKeepsIt)
{
    const int commands[] = {MenuFileNew, MenuFileOpen, MenuFileSaveAs};
    for (const int command : commands) {
        SCOPED_TRACE(command);
        // A fresh sheet for each command, so no history carries over from the command before.
        SheetFixture f;
        f.start();
        for (const char *amount : {"100", "200", "300"}) {
            f.typeInto(QStringLiteral("?MOV:E2"), QString::fromLatin1(amount));
            f.tab();
        }
        // The rent went 0, 100, 200, 300. Taking back the last change leaves 200, with 100 to 200
        // on the undo side and 200 to 300 on the redo side.
        ctrlZ(f); // one step on each side
        const char *undo = "&Undo Rent: $100.00 → $200.00";
        const char *redo = "&Redo Rent: $200.00 → $300.00";
        expectItems(f, undo, redo);

        f.window().menuItem(command)->trigger(); // its dialog is cancelled
        expectItems(f, undo, redo);

        BudgetRecord other;
        other.setIncome(4200);
        // Open needs a file that exists, so one is written with a record of its own; the other two
        // commands get a new name beside the current document.
        const QString target = command == MenuFileOpen
            ? f.writeDocument(QStringLiteral("Other.tfx"), other)
            : f.documentPath().replace(QStringLiteral("Newfile"), QStringLiteral("Target"));
        f.ui().confirmNextFileDialog(target);
        f.window().menuItem(command)->trigger();
        // Without this check, an empty history could not be put down to the command having changed
        // the document.
        ASSERT_EQ(f.state().documentPath, target);
        if (command == MenuFileOpen) {
            ASSERT_EQ(f.state().record, other);
        }
        expectItems(f, "&Undo", "&Redo");
        // Clears the count of whatever the command itself saved, so the zero expected below speaks
        // only for the two shortcuts.
        f.resetSaves(); // on the new document
        const BudgetRecord record = f.state().record;
        ctrlZ(f);
        ctrlY(f);
        EXPECT_EQ(f.state().record, record);
        EXPECT_EQ(f.saves(), 0);

        // The new document's own changes are its history.
        f.typeInto(QStringLiteral("?MOV:E3"), QStringLiteral("5"));
        f.tab();
        expectItems(f, "&Undo Electric: $0.00 → $5.00", "&Redo");
    }
}

TEST(SheetUndo, TheReportKeepsTheHistoryAndTheTextsFollowRenamedLabels)
{
    SheetFixture f;
    // Label 2 is the one shown for E2. It is padded to nine characters, yet the menu texts below
    // carry no padding.
    f.ui().whenEditingLabels([](Labels &labels) { labels.text[2] = QStringLiteral("R&D").leftJustified(9); });
    f.start();
    f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("1"));
    f.tab();
    f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("2"));
    f.tab();
    ctrlZ(f);

    f.window().menuItem(MenuReport)->trigger();
    expectItems(f, "&Undo Rent: $0.00 → $1.00", "&Redo Rent: $1.00 → $2.00");

    // An "&" of a label is shown as it is, not taken for a mnemonic.
    f.window().menuItem(MenuCustomExpense)->trigger();
    // Both changes were made while the label read Rent, so the texts must be built from the
    // current labels and not kept with the change.
    expectItems(f, "&Undo R&&D: $0.00 → $1.00", "&Redo R&&D: $1.00 → $2.00");
    // Renaming must leave the changes themselves usable: redo still takes the rent from 100 to 200
    // cents.
    ctrlY(f);
    EXPECT_EQ(f.state().record.decimal("E2"), cents(200));
    expectDocumentHoldsWhatTheSheetShows(f);
}
