// The budget sheet driven through its real widgets: typing, Tab, need boxes, menus and leaving.
#include "support/SheetFixture.h"

#include "budget/Calculations.h"
#include "budget/Pictures.h"
#include "labels/Labels.h"
#include "messages/HomePage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace tfx;

namespace {

Money cents(std::int64_t c)
{
    return Money::fromCents(c);
}

QCheckBox *needBox(SheetFixture &f, const QString &name)
{
    return qobject_cast<QCheckBox *>(f.control(name));
}

QMenuBar *menuBarOf(SheetFixture &f)
{
    return f.window().menuBar();
}

QMenu *openPopup()
{
    QTest::qWait(0);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void alt(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
}

void key(Qt::Key key)
{
    QWidget *target = QApplication::activePopupWidget();
    QTest::keyClick(target ? target : QApplication::focusWidget(), key);
}

// Opens a menu of the menu bar with the mouse.
void clickMenu(SheetFixture &f, int index)
{
    QMenuBar *bar = menuBarOf(f);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(index)).center());
}

// Clicks an item of the open menu.
void clickItem(QAction *item)
{
    QMenu *popup = openPopup();
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
}

} // namespace

TEST(SheetEvents, AmountTypedThenTabMovesToItsNeedBoxAndTotalsIncludeIt)
{
    SheetFixture f;
    f.start();
    f.typeInto(QStringLiteral("?MOV:E1"), QStringLiteral("450.50"));
    const int savesBefore = f.saves();
    f.tab();

    EXPECT_EQ(f.focusName(), QStringLiteral("?MOV:C1"));
    EXPECT_EQ(f.state().record.decimal("E1"), cents(45050));
    EXPECT_EQ(f.shown(QStringLiteral("?WANTTOT")), QStringLiteral("$450.50"));
    EXPECT_EQ(f.shown(QStringLiteral("?EXPENSETOT")), QStringLiteral("$450.50"));
    EXPECT_EQ(f.shown(QStringLiteral("?MOV:E1")), QStringLiteral("$450.50"));
    // That selection recalculated and saved: the document holds the new amount.
    ASSERT_EQ(f.saves(), savesBefore + 1);
    EXPECT_EQ(f.stored().decimal("E1"), cents(45050));
}

// Exit, the close box and the report take the value still being typed: one save, holding it.
TEST(SheetEvents, LeavingOrReportingTakesTheTypedValueAndSavesOnce)
{
    struct Case
    {
        const char *how;
        std::function<void(SheetFixture &)> act;
        bool leaves;
    };
    const Case cases[] = {
        {"Exit", [](SheetFixture &f) { f.window().menuItem(MenuFileExit)->trigger(); }, true},
        {"close box", [](SheetFixture &f) { EXPECT_FALSE(f.window().close()); }, true},
        {"report", [](SheetFixture &f) { f.window().menuItem(MenuReport)->trigger(); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        SheetFixture f;
        std::vector<Money> reported; // the total the report would print
        f.ui().whenShown(
            QStringLiteral("report"), [&] { reported.push_back(f.state().results.EXPENSETOT.value); });
        f.start();
        f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("100"));
        f.tab(); // saved with E2 = 100
        f.typeInto(QStringLiteral("?MOV:E3"), QStringLiteral("999")); // typed, not left
        f.resetSaves();

        c.act(f);

        ASSERT_EQ(std::size_t(f.saves()), 1u);
        EXPECT_EQ(f.stored().decimal("E2"), cents(10000));
        EXPECT_EQ(f.stored().decimal("E3"), cents(99900));
        EXPECT_EQ(f.shown(QStringLiteral("?EXPENSETOT")), QStringLiteral("$1,099.00"));
        EXPECT_EQ(f.controller().leaving(), c.leaves);
        if (!c.leaves) {
            EXPECT_EQ(reported, std::vector<Money>({cents(109900)}));
        }
        // Nothing after leaving takes or saves anything, not even the close box with a value typed;
        // after the report the close box takes it.
        f.typeInto(QStringLiteral("?MOV:E4"), QStringLiteral("1"));
        f.window().close();
        f.window().menuItem(MenuFileExit)->trigger();
        EXPECT_EQ(std::size_t(f.saves()), c.leaves ? 1u : 2u);
        EXPECT_EQ(f.stored().decimal("E4"), c.leaves ? cents(0) : cents(100));
    }
}

// Reaching the menus is no move between controls: by keyboard or mouse, the typed value stays
// typed and nothing is saved until a command runs, which then saves it once.
TEST(SheetEvents, MenusByKeyboardOrMouseSaveOnlyThroughTheirCommand)
{
    struct Case
    {
        const char *how;
        std::function<void(SheetFixture &)> act;
        std::size_t saves; // and the saved record holds the typed value
        QStringList asked; // the windows and file dialogs
    };
    const auto altAlone = [](SheetFixture &) {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    };
    const Case cases[] = {
        {"Alt, Escape",
            [&](SheetFixture &f) {
                altAlone(f);
                key(Qt::Key_Escape);
            },
            0, {}},
        {"Alt, Alt",
            [&](SheetFixture &f) {
                altAlone(f);
                altAlone(f);
            },
            0, {}},
        {"Alt+F, Escape, Escape",
            [](SheetFixture &) {
                alt(Qt::Key_F);
                key(Qt::Key_Escape);
                key(Qt::Key_Escape);
            },
            0, {}},
        {"Alt+F N",
            [](SheetFixture &) {
                alt(Qt::Key_F);
                key(Qt::Key_N);
            },
            0, {"Create a New TFX File"}},
        {"Alt+F X",
            [](SheetFixture &) {
                alt(Qt::Key_F);
                key(Qt::Key_X);
            },
            1, {}},
        {"Alt+R Return",
            [](SheetFixture &) {
                alt(Qt::Key_R);
                key(Qt::Key_Return);
            },
            1, {"report"}},
        {"mouse on File, Escape, Escape",
            [](SheetFixture &f) {
                clickMenu(f, 0);
                key(Qt::Key_Escape);
                key(Qt::Key_Escape);
            },
            0, {}},
        {"mouse File > New",
            [](SheetFixture &f) {
                clickMenu(f, 0);
                clickItem(f.window().menuItem(MenuFileNew));
            },
            0, {"Create a New TFX File"}},
        {"mouse File > Exit",
            [](SheetFixture &f) {
                clickMenu(f, 0);
                clickItem(f.window().menuItem(MenuFileExit));
            },
            1, {}},
        {"mouse Report > Print",
            [](SheetFixture &f) {
                clickMenu(f, 2); // Report, after File and Edit
                clickItem(f.window().menuItem(MenuReport));
            },
            1, {"report"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        SheetFixture f;
        f.start();
        f.typeInto(QStringLiteral("?MOV:E3"), QStringLiteral("999"));

        c.act(f);
        QTest::qWait(0);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

        ASSERT_EQ(std::size_t(f.saves()), c.saves);
        EXPECT_EQ(f.asked(), c.asked);
        if (c.saves) {
            EXPECT_EQ(f.stored().decimal("E3"), cents(99900));
            continue;
        }
        // Still being typed: not stored, and the focus is back in the entry.
        EXPECT_EQ(f.state().record.decimal("E3"), cents(0));
        EXPECT_EQ(f.entry(QStringLiteral("?MOV:E3"))->text(), QStringLiteral("999"));
        EXPECT_EQ(f.window().focusWidget(), f.control(QStringLiteral("?MOV:E3")));
    }
}

TEST(SheetEvents, ARefusedTypedValueIsNotSavedOnExit)
{
    SheetFixture f;
    f.start();
    f.typeInto(QStringLiteral("?MOV:E1"), QStringLiteral("12"));
    f.tab();
    f.typeInto(QStringLiteral("?MOV:E1"), QStringLiteral("abc"));
    f.resetSaves();
    f.ui().answerNextChoice(QStringLiteral("Exit Without It"));

    f.window().menuItem(MenuFileExit)->trigger();

    EXPECT_TRUE(f.controller().leaving());
    ASSERT_EQ(f.ui().choiceBoxes().size(), 1u);
    // Exit saved what the sheet shows, which the document held already: the file is left as it was.
    EXPECT_EQ(f.saves(), 0);
    EXPECT_EQ(f.stored().decimal("E1"), cents(1200));
    EXPECT_TRUE(f.window().lastRefusal().contains(QStringLiteral("abc")));
    EXPECT_EQ(f.shown(QStringLiteral("?MOV:E1")), QStringLiteral("$12.00"));
}

// Ctrl+Q or the close box with a rate Tab refuses: the box says why; going back leaves the typed text in
// its entry, selected and with the focus, for correcting; Ctrl+Z there brings the value shown back.
TEST(SheetEvents, LeavingWithARefusedValueGoesBackToTheEntryWhenAsked)
{
    const struct
    {
        const char *how;
        std::function<void(SheetFixture &)> leave;
    } ways[] = {
        {"Ctrl+Q",
            [](SheetFixture &) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
            }},
        {"close box", [](SheetFixture &f) { EXPECT_FALSE(f.window().close()); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        SheetFixture f;
        f.start();
        f.typeInto(QStringLiteral("?MOV:DR1"), QStringLiteral("150.5"));
        f.tab();
        const QString tabNote = f.window().lastRefusal();
        ASSERT_TRUE(tabNote.contains(QStringLiteral("\"150.5\" was not accepted")));
        f.typeInto(QStringLiteral("?MOV:DR1"), QStringLiteral("150.5"));
        f.window().refusalNote()->hide();
        f.resetSaves();

        f.ui().answerNextChoice(QStringLiteral("Go Back to the Entry"));
        way.leave(f);

        ASSERT_EQ(f.ui().choiceBoxes().size(), 1u);
        EXPECT_TRUE(f.ui().choiceBoxes().back().text.startsWith(tabNote))
            << f.ui().choiceBoxes().back().text.toStdString();
        EXPECT_FALSE(f.controller().leaving());
        QLineEdit *rate = f.entry(QStringLiteral("?MOV:DR1"));
        EXPECT_EQ(f.window().focusWidget(), rate);
        EXPECT_EQ(rate->text(), QStringLiteral("150.5"));
        EXPECT_EQ(rate->selectedText(), QStringLiteral("150.5"));
        EXPECT_TRUE(f.window().refusalNote()->isVisibleTo(&f.window()));
        EXPECT_EQ(f.window().lastRefusal(), tabNote);
        EXPECT_EQ(f.saves(), 0);
        QTest::keyClick(rate, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(rate->text(), QStringLiteral("00.00%"));

        // Typed again and left without it: the box once more, then the program ends with the old value.
        f.typeInto(QStringLiteral("?MOV:DR1"), QStringLiteral("150.5"));
        f.ui().answerNextChoice(QStringLiteral("Exit Without It"));
        way.leave(f);
        EXPECT_EQ(f.ui().choiceBoxes().size(), 2u);
        EXPECT_TRUE(f.controller().leaving());
        EXPECT_EQ(f.stored().decimal("DR1"), cents(0));
    }
}

// Leaving a changed entry for any control, a field that recalculates nothing on selection included,
// shows and saves the value at once; leaving an unchanged entry saves nothing.
TEST(SheetEvents, LeavingAChangedEntryRecalculatesAndSavesOnce)
{
    SheetFixture f;
    f.start();
    f.typeInto(QStringLiteral("?MOV:E26"), QStringLiteral("200")); // Vacation

    QTest::mouseClick(f.entry(QStringLiteral("?MOV:INCOME")), Qt::LeftButton);

    EXPECT_EQ(f.shown(QStringLiteral("?WANTTOT")), QStringLiteral("$200.00"));
    ASSERT_EQ(std::size_t(f.saves()), 1u);
    EXPECT_EQ(f.stored().decimal("E26"), cents(20000));
    // Income typed, then Tab into a listed field: one save for the income, none for the selection.
    f.entry(QStringLiteral("?MOV:INCOME"))->selectAll();
    QTest::keyClicks(f.entry(QStringLiteral("?MOV:INCOME")), QStringLiteral("900"));
    f.tab(); // to DT1, a listed field
    EXPECT_EQ(std::size_t(f.saves()), 2u);
    EXPECT_EQ(f.stored().income(), 900);
    EXPECT_EQ(f.shown(QStringLiteral("?INCOMEEXPTOT")), QStringLiteral("$700.00"));
    // Through fields without typing: nothing changes, nothing is written.
    f.tab();
    f.tab();
    EXPECT_EQ(std::size_t(f.saves()), 2u);
}

// A value accepted by Tab is saved once; the selection of the next field, which the value was saved for
// already, neither saves nor redraws it again.
TEST(SheetEvents, ASelectionSavesOnlyWhatNoRecalculationHasTaken)
{
    SheetFixture f;
    f.start();
    f.typeInto(QStringLiteral("?MOV:E1"), QStringLiteral("700"));
    QLabel *total = qobject_cast<QLabel *>(f.control(QStringLiteral("?EXPENSETOT")));
    ASSERT_NE(total, nullptr);
    total->setText(QStringLiteral("drawn before the Tab"));
    f.tab(); // C1
    ASSERT_EQ(std::size_t(f.saves()), 1u);
    EXPECT_EQ(f.stored().decimal("E1"), cents(70000));
    EXPECT_EQ(total->text().trimmed(), QStringLiteral("$700.00"));
    // Marked again: a redraw by a selection would overwrite the mark.
    total->setText(QStringLiteral("drawn after the Tab"));
    f.tab();
    f.tab();
    EXPECT_EQ(std::size_t(f.saves()), 1u);
    EXPECT_EQ(total->text(), QStringLiteral("drawn after the Tab"));
}

TEST(SheetEvents, CloseBoxSavesOnceAndLeaves)
{
    SheetFixture f;
    f.start();
    f.typeInto(QStringLiteral("?MOV:E1"), QStringLiteral("5"));
    EXPECT_FALSE(f.window().close()); // the sheet closes only at the shutdown
    EXPECT_EQ(std::size_t(f.saves()), 1u);
    EXPECT_EQ(f.stored().decimal("E1"), cents(500));
    EXPECT_TRUE(f.controller().leaving());
    // After leaving nothing is taken or saved, not even what is typed next.
    f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("6"));
    f.window().menuItem(MenuFileExit)->trigger();
    EXPECT_EQ(std::size_t(f.saves()), 1u);
    EXPECT_EQ(f.stored().decimal("E2"), cents(0));
}

TEST(SheetEvents, EventLoopEndsOnExitAndShutsDown)
{
    SheetFixture f;
    f.start();
    f.typeInto(QStringLiteral("?MOV:E1"), QStringLiteral("5"));
    // File > Exit chosen once the loop runs.
    QTimer::singleShot(0, &f.window(), [&f] { f.window().menuItem(MenuFileExit)->trigger(); });
    f.sheet().runEventLoop();
    EXPECT_EQ(f.saves(), 1);
    EXPECT_FALSE(f.controller().documents().isDocumentOpen());
    EXPECT_FALSE(f.window().isVisible());
}

TEST(SheetEvents, TickingANeedBoxByMouseOrSpaceRecalculatesAndSavesOnce)
{
    struct Case
    {
        const char *how;
        std::function<void(SheetFixture &, QCheckBox *)> toggle;
    };
    const Case cases[] = {
        {"mouse", [](SheetFixture &, QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton); }},
        {"Space",
            [](SheetFixture &f, QCheckBox *box) {
                f.tabTo(box->objectName());
                QTest::keyClick(box, Qt::Key_Space);
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        SheetFixture f;
        f.start();
        f.typeInto(QStringLiteral("?MOV:E1"), QStringLiteral("100"));
        f.tab();
        ASSERT_EQ(f.shown(QStringLiteral("?WANTTOT")), QStringLiteral("$100.00"));
        QCheckBox *box = needBox(f, QStringLiteral("?MOV:C1"));
        f.tab(); // away from the box, to E2
        f.resetSaves();

        c.toggle(f, box);

        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(f.state().record.byteValue("C1"), 1);
        EXPECT_EQ(f.shown(QStringLiteral("?WANTTOT")), QStringLiteral("$0.00"));
        EXPECT_EQ(f.shown(QStringLiteral("?NEEDTOT")), QStringLiteral("$100.00"));
        EXPECT_EQ(f.shown(QStringLiteral("?EXPENSETOT")), QStringLiteral("$100.00"));
        ASSERT_EQ(std::size_t(f.saves()), 1u);
        EXPECT_EQ(f.stored().byteValue("C1"), 1);

        c.toggle(f, box); // cleared again: stored as 0, shown and saved at once
        EXPECT_EQ(f.state().record.byteValue("C1"), 0);
        EXPECT_EQ(f.shown(QStringLiteral("?WANTTOT")), QStringLiteral("$100.00"));
        ASSERT_EQ(std::size_t(f.saves()), 2u);
        EXPECT_EQ(f.stored().byteValue("C1"), 0);
    }
}

TEST(SheetEvents, IncomeIsRecalculatedWhenADebtBalanceIsSelectedNotWhenTheIncomeIs)
{
    SheetFixture f;
    f.start();
    QTest::mouseClick(f.entry(QStringLiteral("?MOV:INCOME")), Qt::LeftButton);
    EXPECT_EQ(f.saves(), 0); // selecting the income recalculates nothing
    f.entry(QStringLiteral("?MOV:INCOME"))->selectAll();
    QTest::keyClicks(f.entry(QStringLiteral("?MOV:INCOME")), QStringLiteral("2500"));

    QTest::mouseClick(f.entry(QStringLiteral("?MOV:DT1")), Qt::LeftButton);

    EXPECT_EQ(f.state().record.income(), 2500);
    EXPECT_EQ(f.shown(QStringLiteral("?MOV:INCOME")), QStringLiteral("$2,500.00"));
    EXPECT_EQ(f.shown(QStringLiteral("?INCOMEEXPTOT")), QStringLiteral("$2,500.00"));
    EXPECT_EQ(f.saves(), 1);
}

// Every balance and rate field takes a typed value, recalculates and saves it, lines 9 and 10 included.
TEST(SheetEvents, EveryDebtFieldRecalculatesAndSaves)
{
    SheetFixture f;
    f.start();
    for (int line = 1; line <= 10; ++line) {
        for (const QString &family : {QStringLiteral("?MOV:DT"), QStringLiteral("?MOV:DR")}) {
            const QString name = family + QString::number(line);
            const bool rate = family.endsWith(QLatin1Char('R'));
            const std::size_t before = std::size_t(f.saves());
            QTest::mouseClick(f.entry(name), Qt::LeftButton);
            f.entry(name)->selectAll();
            QTest::keyClicks(f.entry(name), QString::number(rate ? line : line * 100));
            QTest::mouseClick(f.entry(QStringLiteral("?MOV:INCOME")), Qt::LeftButton);
            EXPECT_EQ(std::size_t(f.saves()), before + 1) << name.toStdString();
            EXPECT_EQ(f.stored(), f.state().record) << name.toStdString();
            EXPECT_NE(f.stored().decimal(name.mid(5).toStdString()), Money()) << name.toStdString();
            EXPECT_EQ(f.state().results, calculate(f.state().record)) << name.toStdString();
        }
    }
}

TEST(SheetEvents, TabFollowsTheWindowOrder)
{
    SheetFixture f;
    f.start();
    QStringList expected {QStringLiteral("?MOV:INCOME")};
    for (int line = 1; line <= 10; ++line)
        expected << QStringLiteral("?MOV:DT%1").arg(line);
    for (int line = 1; line <= 10; ++line)
        expected << QStringLiteral("?MOV:DR%1").arg(line);
    const int amounts[30] = {1, 2, 3, 6, 4, 7, 5, 8, 9, 10, 11, 14, 12, 15, 13, 21, 22, 23, 26, 24, 27, 25,
        28, 29, 210, 211, 214, 212, 215, 213};
    const int needs[30] = {1, 15, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21, 22, 23, 24, 25, 26, 27, 28,
        29, 210, 211, 212, 213, 214, 215};
    for (int k = 0; k < 30; ++k)
        expected << QStringLiteral("?MOV:E%1").arg(amounts[k]) << QStringLiteral("?MOV:C%1").arg(needs[k]);

    f.control(QStringLiteral("?MOV:INCOME"))->setFocus(Qt::TabFocusReason);
    QStringList seen {f.focusName()};
    for (int i = 1; i < expected.size(); ++i) {
        f.tab();
        seen << f.focusName();
    }
    EXPECT_EQ(seen, expected);
    f.tab(); // round again
    EXPECT_EQ(f.focusName(), QStringLiteral("?MOV:INCOME"));
    // Shift+Tab goes back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(f.focusName(), QStringLiteral("?MOV:C215"));
}

TEST(SheetEvents, TabIntoAnEntrySelectsItsTextSoTypingReplacesIt)
{
    SheetFixture f;
    f.firstRecord.setExpense(Column::Left, 2, cents(12345));
    f.start();
    f.tabTo(QStringLiteral("?MOV:E1"));
    f.tab();
    f.tab(); // C1 -> E2
    ASSERT_EQ(f.focusName(), QStringLiteral("?MOV:E2"));
    EXPECT_EQ(f.entry(QStringLiteral("?MOV:E2"))->selectedText(), QStringLiteral("$123.45"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    f.tab();
    EXPECT_EQ(f.state().record.decimal("E2"), cents(700));
    EXPECT_EQ(f.focusName(), QStringLiteral("?MOV:C15"));
}

TEST(SheetEvents, AClickIntoAnEntrySelectsItsTextAndASecondClickPlacesTheCursor)
{
    // Where in the box the first click lands does not matter: left of "$0.00", on it, or past it.
    const struct
    {
        const char *entry;
        double at; // of the box's width
        const char *typed;
        const char *field;
        std::int64_t stored; // in cents, or whole units for the income
    } cases[] = {
        {"?MOV:E2", 0.05, "1450", "E2", 145000},
        {"?MOV:E2", 0.5, "1450", "E2", 145000},
        {"?MOV:E2", 0.95, "1450", "E2", 145000},
        {"?MOV:DT3", 0.9, "2,000.50", "DT3", 200050},
        {"?MOV:DR1", 0.9, "18", "DR1", 180000}, // the field holds 1800 for 18 %
        {"?MOV:INCOME", 0.9, "2500", "INCOME", 2500},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " at " + std::to_string(c.at));
        SheetFixture f;
        f.start();
        f.tabTo(QStringLiteral("?MOV:E1"));
        QLineEdit *entry = f.entry(QString::fromLatin1(c.entry));
        const QPoint at(int(entry->width() * c.at), entry->height() / 2);
        QTest::mouseClick(entry, Qt::LeftButton, {}, at);
        ASSERT_EQ(QApplication::focusWidget(), entry);
        EXPECT_EQ(entry->selectedText(), entry->text());
        EXPECT_FALSE(entry->text().isEmpty());
        QTest::keyClicks(entry, QString::fromLatin1(c.typed));
        EXPECT_EQ(entry->text(), QString::fromLatin1(c.typed));
        f.tab();
        const BudgetRecord &r = f.state().record;
        if (std::string_view(c.field) == "INCOME")
            EXPECT_EQ(r.income(), c.stored);
        else
            EXPECT_EQ(r.decimal(c.field), cents(c.stored));
    }

    // The entry has the focus now: a click there places the cursor where it lands.
    SheetFixture f;
    f.start();
    f.tabTo(QStringLiteral("?MOV:E1"));
    QLineEdit *entry = f.entry(QStringLiteral("?MOV:E2"));
    QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(entry->width() - 3, entry->height() / 2));
    ASSERT_TRUE(entry->hasSelectedText());
    QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(entry->width() - 3, entry->height() / 2));
    EXPECT_FALSE(entry->hasSelectedText());
    EXPECT_EQ(entry->cursorPosition(), entry->text().size());
    QTest::keyClicks(entry, QStringLiteral("5"));
    EXPECT_EQ(entry->text(), QStringLiteral("$0.005"));
    // An entry entered by Tab keeps the line edit's own clicks too.
    f.tab();
    f.tabTo(QStringLiteral("?MOV:E2"));
    ASSERT_TRUE(entry->hasSelectedText());
    QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(entry->width() - 3, entry->height() / 2));
    EXPECT_FALSE(entry->hasSelectedText());
}

TEST(SheetEvents, RefusedValueKeepsTheFieldAndSaysWhy)
{
    struct Case
    {
        const char *entry;
        const char *typed;
    };
    const Case cases[] = {
        {"?MOV:E1", "abc"}, {"?MOV:E1", "99999999999999"}, // more than 13 digits
        {"?MOV:DR3", "100.5"}, // not a rate of 0 to 99.99
        {"?MOV:INCOME", "99999999999"}, // beyond a 32-bit whole number
    };
    for (const Case &c : cases) {
        SheetFixture f;
        f.start();
        const QString name = QString::fromLatin1(c.entry);
        const BudgetRecord before = f.state().record;
        const QString shownBefore = f.shown(name);
        f.typeInto(name, QString::fromLatin1(c.typed));
        f.tab();
        EXPECT_EQ(f.state().record, before) << c.entry << " " << c.typed;
        EXPECT_EQ(f.shown(name), shownBefore) << c.entry << " " << c.typed;
        EXPECT_TRUE(f.window().lastRefusal().contains(QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_GT(f.window().lastRefusal().size(), int(qstrlen(c.typed)) + 10);
        EXPECT_EQ(f.entry(name)->toolTip(), f.window().lastRefusal());
        // The user sees it in a note by the entry, until a value is accepted.
        EXPECT_TRUE(f.window().refusalNote()->isVisible());
        EXPECT_EQ(f.window().refusalNote()->text(), f.window().lastRefusal());
        f.typeInto(name, QStringLiteral("12"));
        f.tab();
        EXPECT_FALSE(f.window().refusalNote()->isVisible()) << c.entry;
    }
}

TEST(SheetEvents, WorkedExampleThroughTheKeyboard)
{
    SheetFixture f;
    f.start();
    const QString income = QStringLiteral("?MOV:INCOME");
    f.control(income)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1500"));
    f.typeInto(QStringLiteral("?MOV:DT1"), QStringLiteral("5000"));
    f.typeInto(QStringLiteral("?MOV:DT2"), QStringLiteral("1,234.56"));
    f.typeInto(QStringLiteral("?MOV:DR1"), QStringLiteral("18"));
    f.typeInto(QStringLiteral("?MOV:DR2"), QStringLiteral("19.99"));
    f.typeInto(QStringLiteral("?MOV:E1"), QStringLiteral("1200"));
    f.tab();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // C1: a need
    f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("450.50"));
    f.typeInto(QStringLiteral("?MOV:E21"), QStringLiteral("89.99"));
    f.tab();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // C21
    f.tab(); // the next listed field

    const std::pair<const char *, const char *> expected[] = {
        {"?WANTTOT", "$450.50"},
        {"?NEEDTOT", "$1,289.99"},
        {"?EXPENSETOT", "$1,740.49"},
        {"?DEBTTOT", "$6,234.56"},
        {"?MI1", "$75.00"},
        {"?MI2", "$20.57"},
        {"?MONTHLYDEBT", "$95.57"},
        {"?INCOMEEXPTOT", "$(240.00)"},
        {"?INCOMENEEDS", "$210.00"},
        // −240 left after all expenses never pays the debt: "Never", without "Months" after it.
        {"?TIMEALL", "Never"},
        {"?DAYS1", ""},
        {"?TIMENEEDS", "29"},
        {"?DAYS2", "Months"},
        {"?MOV:INCOME", "$1,500.00"},
        {"?MOV:DR2", "19.99%"},
        {"?MOV:DT2", "$1,234.56"},
        {"?MI3", "$0.00"},
    };
    for (const auto &[name, text] : expected)
        EXPECT_EQ(f.shown(QString::fromLatin1(name)), QString::fromLatin1(text)) << name;
}

TEST(SheetEvents, MenuCommandsRunTheirStepsInOrder)
{
    SheetFixture f;
    f.start();
    f.ui().whenEditingLabels([](Labels &labels) {
        labels.text[1] = QStringLiteral("Housing").leftJustified(9);
        labels.text[40] = QStringLiteral("Home loan").leftJustified(15);
    });

    struct Case
    {
        int item;
        QStringList asked;
    };
    const Case cases[] = {
        {MenuFileNew, {"Create a New TFX File"}},
        {MenuFileOpen, {"Open a Different TFX File"}},
        {MenuFileSaveAs, {"Save TFX File As ..."}},
        {MenuReport, {"report"}},
        {MenuCustomExpense, {"editExpenseLabels"}},
        {MenuCustomDebt, {"editDebtLabels"}},
        {MenuHelpAbout, {"aboutBox"}},
        {MenuHomePage, {}},
    };
    for (const Case &c : cases) {
        f.resetAsked();
        f.window().menuItem(c.item)->trigger();
        EXPECT_EQ(f.asked(), c.asked) << c.item;
    }
    // The editors are followed by deriveCaptions and a redisplay: the captions follow the labels at once.
    EXPECT_EQ(f.state().labels.caption[1].trimmed(), QStringLiteral("Housing:"));
    EXPECT_EQ(f.state().labels.caption[40].trimmed(), QStringLiteral("Home loan:"));
    EXPECT_EQ(f.shown(QStringLiteral("?FE1")), QStringLiteral("Housing:"));
    EXPECT_EQ(f.shown(QStringLiteral("?FD10")), QStringLiteral("Home loan:"));
    EXPECT_EQ(f.ui().openedUrls(), QStringList({QString::fromLatin1(kHomePageAddress)}));
    EXPECT_FALSE(f.controller().leaving());

    // The two help items have no numbers.
    const QList<QAction *> help = f.window().findChild<QMenu *>(QStringLiteral("?HELP"))->actions();
    f.resetAsked();
    help[0]->trigger();
    help[1]->trigger();
    EXPECT_EQ(f.asked(), QStringList({"helpContents", "helpSearch"}));
}
