// The budget sheet's definition: control table, menus, styles, pictures, scaleToResolution and start-up.
#include "support/SheetFixture.h"

#include "controller/SheetControls.h"
#include "controller/SheetDispatch.h"
#include "labels/Labels.h"
#include "messages/ui/DialogUnits.h"
#include "sheet/SheetLayout.h"
#include "sheet/ui/TextStyles.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace tfx;

// The sheet's 165 controls are numbered 12 to 176 without a gap, so a control's place in
// sheetControls() is its number less 12. The dispatch table below works with the same numbers, so
// an entry added or moved in the middle of the list would hand events to the wrong controls.
TEST(SheetControls, WindowOrderNumbersEveryControlOnce)
{
    const auto controls = sheetControls();
    // This has to stop the test at once: the samples below index up to 176 - 12 = 164, which a
    // shorter list would not have.
    ASSERT_EQ(controls.size(), 165u);
    std::set<QString> names;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(controls[i].number, int(i) + 12);
        // insert() reports false for a name the set already holds, so a duplicate use name fails
        // here and is printed.
        EXPECT_TRUE(names.insert(controls[i].useName).second) << controls[i].useName.toStdString();
    }
    // Number order is not line order. The expense lines come in threes of ?FE, ?MOV:E and ?MOV:C
    // from 87 on, yet the fourth three, at 87 + 3 × 3 = 96, starts with ?FE6. Even the members of
    // one three can belong to different lines: 91 is ?MOV:E2 while 92 is ?MOV:C15.
    const std::pair<int, const char *> samples[] = {
        {12, "?EXPENSETITLE"},
        {23, "?PANELDEBT"},
        {32, "?MOV:INCOME"},
        {46, "?MONTHLYDEBT"},
        {47, "?FD1"},
        {56, "?FD10"},
        {57, "?MOV:DT1"},
        {66, "?MOV:DT10"},
        {67, "?MOV:DR1"},
        {77, "?MI1"},
        {86, "?MI10"},
        {87, "?FE1"},
        {88, "?MOV:E1"},
        {89, "?MOV:C1"},
        {90, "?FE2"},
        {91, "?MOV:E2"},
        {92, "?MOV:C15"},
        {96, "?FE6"},
        {132, "?FE21"},
        {171, "?FE215"},
        {173, "?MOV:C214"},
        {174, "?FE213"},
        {175, "?MOV:E213"},
        {176, "?MOV:C215"},
    };
    for (const auto &[number, name] : samples)
        EXPECT_EQ(controls[std::size_t(number - 12)].useName, QString::fromLatin1(name)) << number;
    EXPECT_EQ(findControl(QStringLiteral("?MOV:E215"))->field, QStringLiteral("E215"));
    // Every entry and need box reaches the record field its use name names.
    for (const ControlDef &c : controls) {
        if (c.kind != ControlKind::Entry && c.kind != ControlKind::NeedBox)
            continue;
        // A missing record field must end the test here, because the next check reads through the
        // pointer.
        ASSERT_NE(c.recordField, nullptr) << c.useName.toStdString();
        // mid(5) cuts the "?MOV:" prefix, so ?MOV:E215 has to lead to the field E215. The field
        // name is passed with its size, so the check does not depend on a terminating null.
        EXPECT_EQ(QLatin1String(c.recordField->name.data(), qsizetype(c.recordField->name.size())),
            c.useName.mid(5))
            << c.number;
    }
    EXPECT_EQ(findControl(QStringLiteral("?FE215"))->label, 30);
    EXPECT_EQ(findControl(QStringLiteral("?FE21"))->label, 16);
    EXPECT_EQ(findControl(QStringLiteral("?FD10"))->label, 40);
}

// The rows sit on both sides of each edge of the number ranges, since an off-by-one there would
// stop a control from recalculating or make a caption do so.
TEST(SheetDispatch, TableRows)
{
    using A = SheetAction;
    using E = SheetEvent;
    struct Case
    {
        int control;
        SheetEvent event;
        SheetAction action;
    };
    // Two ranges react to being selected: 57 to 76 and 88 to 176. Their neighbours 56, 77, 87 and
    // 177 must do nothing, and 177 is already one past the last control. The income entry, 32,
    // reacts only when its value is accepted, while a close request saves and leaves whether it
    // comes with 0 or with a control's number.
    const Case cases[] = {
        {0, E::CloseRequest, A::SaveAndLeave},
        {57, E::CloseRequest, A::SaveAndLeave},
        {5, E::Selected, A::Nothing},
        {32, E::Selected, A::Nothing},
        {56, E::Selected, A::Nothing},
        {57, E::Selected, A::SelectedRecalculate},
        {64, E::Selected, A::SelectedRecalculate},
        {65, E::Selected, A::SelectedRecalculate},
        {66, E::Selected, A::SelectedRecalculate},
        {67, E::Selected, A::SelectedRecalculate},
        {76, E::Selected, A::SelectedRecalculate},
        {77, E::Selected, A::Nothing},
        {87, E::Selected, A::Nothing},
        {88, E::Selected, A::SelectedRecalculate},
        {176, E::Selected, A::SelectedRecalculate},
        {177, E::Selected, A::Nothing},
        // An accepted value recalculates and saves wherever it was typed, the income included.
        {32, E::Accepted, A::RecalculateAndSave},
        {57, E::Accepted, A::RecalculateAndSave},
        {66, E::Accepted, A::RecalculateAndSave},
        {76, E::Accepted, A::RecalculateAndSave},
        {88, E::Accepted, A::RecalculateAndSave},
        {176, E::Accepted, A::RecalculateAndSave},
        {31, E::Accepted, A::Nothing},
        {77, E::Accepted, A::Nothing},
        {5, E::Accepted, A::Nothing},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dispatchAction(c.control, c.event), c.action) << c.control << " " << int(c.event);
}

// Menu items and sheet controls share one run of numbers, so menuCommand() must answer nothing for
// a control's number, as 12 and 88 check. The File and Help menus themselves give no command
// either, unlike MenuReport, which does.
TEST(SheetDispatch, MenuNumbersGiveTheirCommands)
{
    const std::pair<int, std::optional<Command>> cases[] = {
        {MenuFile, std::nullopt},
        {MenuFileNew, Command::New},
        {MenuFileOpen, Command::Open},
        {MenuFileSaveAs, Command::SaveAs},
        {MenuFileExit, Command::Exit},
        {MenuReport, Command::Report},
        {MenuCustomExpense, Command::ExpenseLabels},
        {MenuCustomDebt, Command::DebtLabels},
        {MenuHelp, std::nullopt},
        {MenuHomePage, Command::HomePage},
        {MenuHelpAbout, Command::About},
        {12, std::nullopt},
        {88, std::nullopt},
    };
    for (const auto &[number, command] : cases)
        EXPECT_EQ(menuCommand(number), command) << number;
}

TEST(SheetWindow, MenusHaveTheExactTextsAndNumbers)
{
    // The fixture is built but not started, so the menus are checked as the window alone sets them
    // up.
    SheetFixture f;
    QStringList titles;
    for (QAction *menu : f.window().menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Report", "&Customize Labels", "&Help"}));

    // A negative index looks the menu up by its object name; otherwise the index is the menu's
    // place in the menu bar. The place is needed for menus such as Edit, which has no name to
    // search for.
    auto items = [&](const char *menuName, int index) {
        QMenu *menu = index < 0 ? f.window().findChild<QMenu *>(QString::fromLatin1(menuName))
                                : f.window().menuBar()->actions()[index]->menu();
        // As the menu shows them: the File menu's list of recent budgets is empty before the start.
        QStringList texts;
        for (QAction *a : menu->actions())
            if (a->isVisible())
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    };
    EXPECT_EQ(items("?FILE", -1),
        QStringList({"&New Tallyfox File...", "&Open Tallyfox File ...", "&Save Tallyfox File As ...", "-",
            "E&xit"}));
    EXPECT_EQ(items("", 1), QStringList({"&Undo", "&Redo"}));
    EXPECT_EQ(
        items("", 2), QStringList({"Print Tallyfox Report", "Debt-Free Plan...", "Print Budget Details..."}));
    EXPECT_EQ(items("", 3),
        QStringList(
            {"Set up Custom Expense Labels", "Set up Custom Debt Labels", "Currency and Number Format..."}));
    // The two neighbouring separators are both listed because the lambda reads the actions' own
    // visibility. Folding separators happens when a menu is laid out and leaves that visibility
    // alone, so the list cannot show it and the property needs its own check.
    EXPECT_EQ(items("?HELP", -1),
        QStringList({"How to Use Tallyfox ...", "Search Tallyfox Help...", "Open the Example Budget", "-",
            "&Go to Tallyfox Home Page...", "-", "-", "About Tallyfox ..."}));
    // Both separators show: the Help menu does not fold them into one.
    EXPECT_FALSE(f.window().findChild<QMenu *>(QStringLiteral("?HELP"))->separatorsCollapsible());

    const std::pair<int, const char *> numbered[] = {
        {2, "?FILENEW"},
        {3, "?FILEOPEN"},
        {4, "?FILESAVEAS"},
        {5, "?FILEEXIT"},
        {6, "?TFXREPORT"},
        {7, "?CUSTOMEXPENSEFIELDS"},
        {8, "?CUSTOMDEBTFIELDS"},
        {10, "?TALLYFOX"},
        {11, "?HELPABOUT"},
    };
    for (const auto &[number, name] : numbered) {
        // A number without an item stops the test before its name is read through a null pointer.
        ASSERT_NE(f.window().menuItem(number), nullptr) << number;
        EXPECT_EQ(f.window().menuItem(number)->objectName(), QString::fromLatin1(name));
    }
    // The Edit menu is not part of the window definition: no use names, no control numbers.
    QAction *edit = f.window().menuBar()->actions()[1];
    EXPECT_TRUE(edit->menu()->objectName().isEmpty());
    // Qt returns an invalid QVariant for a dynamic property that was never set, which tells "no
    // number" apart from a number of 0.
    EXPECT_FALSE(edit->property("controlNumber").isValid());
    for (QAction *item : edit->menu()->actions()) {
        EXPECT_TRUE(item->objectName().isEmpty()) << item->text().toStdString();
        EXPECT_FALSE(item->property("controlNumber").isValid()) << item->text().toStdString();
    }
    // The order of the lists matters: Qt takes the first shortcut as the primary one, so
    // Ctrl+Shift+Z is redo's main key and Ctrl+Y the alternative.
    EXPECT_EQ(
        f.window().undoItem()->shortcuts(), QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Z"))}));
    EXPECT_EQ(f.window().redoItem()->shortcuts(),
        QList<QKeySequence>(
            {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
}

TEST(SheetWindow, ControlsCarryTheirTextsStylesAndSectionColours)
{
    SheetFixture f;
    struct Case
    {
        // One row per control; the null and zero values switch single checks off or swap them, as
        // noted beside the fields. A row that gives a text must name a label, because the cast to
        // QLabel is used without a check.
        const char *name;
        const char *text; // nullptr: not checked
        int points; // 0: the window font
        bool bold, italic;
        const char *color; // nullptr: system default
        const char *section; // background
    };
    const Case cases[] = {
        {"?EXPENSETITLE", "Monthly Expense Section", 12, true, true, "#66564c", "#cce5ff"},
        {"?EXPENSE1", "Expense           $", 9, true, false, "#000080", "#cce5ff"},
        {"?WANTTOT", nullptr, 9, true, false, "#000080", "#cce5ff"},
        {"?INCOMETITLE", "Income Section", 12, true, true, "#66564c", "#ceccff"},
        {"?INCOMESTR", "Monthly Income = ", 10, true, false, "#006800", "#ceccff"},
        {"?TIMENEEDSSTR", "Time to Pay Debt (needs) = ", 10, true, true, "#000080", "#ceccff"},
        {"?DAYS2", " Months", 10, true, true, "#000080", "#ceccff"},
        {"?INCOMENEEDS", nullptr, 10, true, false, "#000080", "#ceccff"},
        {"?DEBTTITLE", "Debt Section", 12, true, true, "#66564c", "#e7ccff"},
        {"?DEBTTOTRATE", "Monthly Interest Payment:", 9, true, false, "#000080", "#e7ccff"},
        {"?MI4", nullptr, 9, true, false, "#000080", "#e7ccff"},
        {"?FD10", nullptr, 0, false, false, nullptr, "#e7ccff"},
        {"?FE7", nullptr, 0, false, false, nullptr, "#cce5ff"},
        {"?MOV:C7", nullptr, 0, false, false, nullptr, "#cce5ff"},
    };
    for (const Case &c : cases) {
        QWidget *w = f.control(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        if (c.text) {
            EXPECT_EQ(qobject_cast<QLabel *>(w)->text(), QString::fromLatin1(c.text)) << c.name;
        }
        if (c.points) {
            // family() returns the family that was asked for, not the one the system found for it,
            // so this holds on a machine without that font.
            EXPECT_EQ(w->font().family(), QStringLiteral("Ariel")) << c.name;
            EXPECT_EQ(w->font().pointSize(), c.points) << c.name;
        } else {
            // Controls without a style of their own are compared with the whole window font, so a
            // stray change of family, size or weight shows up.
            EXPECT_EQ(w->font(), f.window().font()) << c.name;
        }
        EXPECT_EQ(w->font().bold(), c.bold) << c.name;
        EXPECT_EQ(w->font().italic(), c.italic) << c.name;
        if (c.color) {
            EXPECT_EQ(w->palette().color(QPalette::WindowText).name(), QString::fromLatin1(c.color))
                << c.name;
        }
        // A child widget paints its Window colour only when it fills its own background. Without
        // this flag the palette check below could pass while the section colour never appeared.
        EXPECT_TRUE(w->autoFillBackground()) << c.name;
        EXPECT_EQ(w->palette().color(QPalette::Window).name(), QString::fromLatin1(c.section)) << c.name;
    }
    EXPECT_EQ(f.window().font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(f.window().font().pointSize(), 8);
}

// The pictures keep their own pixel size and the label stretches them to its box. That is why the
// pixmap is compared with fixed sizes, but the label's geometry with the scaled layout.
TEST(SheetWindow, SectionPicturesAreCarriedInsideAndStretched)
{
    SheetFixture f;
    const std::tuple<const char *, int, int, const char *> pictures[] = {
        {"?PANELUSE", 203, 250, "#cee7ff"},
        {"?PANELTOT", 210, 88, "#ceceff"},
        {"?PANELDEBT", 210, 160, "#e7ceff"},
    };
    for (const auto &[name, w, h, fill] : pictures) {
        auto *label = qobject_cast<QLabel *>(f.control(QString::fromLatin1(name)));
        ASSERT_NE(label, nullptr);
        const QPixmap pixmap = label->pixmap();
        ASSERT_FALSE(pixmap.isNull()) << name;
        EXPECT_EQ(pixmap.size(), QSize(w, h)) << name;
        // The middle pixel must have the section's fill and the corner pixel must not, so a
        // picture that is one flat colour fails.
        EXPECT_EQ(pixmap.toImage().pixelColor(w / 2, h / 2).name(), QString::fromLatin1(fill)) << name;
        EXPECT_NE(pixmap.toImage().pixelColor(0, 0).name(), QString::fromLatin1(fill)) << name; // the edge
        EXPECT_TRUE(label->hasScaledContents());
        // The expected box takes two steps: scaleBox() enlarges the base layout, then the window's
        // dialog units turn the result into pixels. The iterator is used without comparing it with
        // the end, so each picture must be in baseLayout(). The capture is written out as a new
        // name because C++17 does not let a lambda capture a structured binding directly.
        const LayoutBox box = scaleBox(*std::find_if(baseLayout().begin(), baseLayout().end(),
            [&useName = name](const LayoutBox &b) { return b.useName == QLatin1String(useName); }));
        const QRect base = f.window().dialogUnits().rect(box.x, box.y, box.width, box.height);
        if (QLatin1String(name) == QLatin1String("?PANELUSE")) {
            EXPECT_EQ(label->geometry(), base) << name;
            continue;
        }
        // The two sections on the right grow to the right alike, as far as their widest texts need.
        EXPECT_EQ(label->geometry().topLeft(), base.topLeft()) << name;
        EXPECT_EQ(label->height(), base.height()) << name;
        EXPECT_GE(label->geometry().right(), base.right()) << name;
        // Both right-hand panels are held to the right edge of ?PANELDEBT. For ?PANELDEBT itself
        // this compares a value with itself, so its growth rests on the check before.
        EXPECT_EQ(label->geometry().right(), f.control(QStringLiteral("?PANELDEBT"))->geometry().right())
            << name;
    }
}

// Scaling multiplies each base value by 1.55 and drops the fraction. Rounding instead would move
// controls by one unit: 9 × 1.55 = 13.95 has to give 13, and 209 × 1.55 = 323.95 has to give 323.
TEST(SheetLayout, ResolutionScalesTheBaseLayoutByKTruncated)
{
    auto scaledOf = [](const char *name) {
        for (const LayoutBox &b : scaledLayout())
            if (b.useName == QLatin1String(name))
                return b;
        ADD_FAILURE() << name;
        // An unknown name is recorded as a failure and an empty box is returned, so the remaining
        // rows are still checked.
        return LayoutBox {};
    };
    struct Case
    {
        const char *name;
        int x, y, width, height;
    };
    // A width of -1 belongs to a control whose base layout gives no width, and it must come out as
    // -1 again. ?MI9 tests the other edge of truncating: 380 × 1.55 is exactly 589, so a product
    // that falls a hair short would turn into 588.
    const Case cases[] = {
        {"?MOV:E1", 60, 60, 62, 13}, // base (39, 39, 40, 9)
        {"?MOV:C15", 131, 323, -1, 13}, // base (85, 209, -, 9)
        {"?FE215", 170, 327, -1, 13}, // base (110, 211, -, 9)
        {"?MOV:E3", 60, 97, 62, 12}, // base height 8
        {"?MOV:E23", 232, 97, 62, 12},
        {"?EXPENSETITLE", 186, 24, -1, 24},
        {"?PANELUSE", 7, 15, 314, 387}, // 203 x 1.55 = 314.65, 250 x 1.55 = 387.5
        {"?MOV:DT10", 418, 182, 62, 13}, // base (270, 118, 40, 9): the first debt row
        {"?MOV:DT1", 418, 201, 62, 13}, // base (270, 130, 40, 9)
        {"?MI9", 589, 350, -1, 13}, // base (380, 226)
        {"?WANTSTR", 57, 347, -1, 27},
    };
    for (const Case &c : cases) {
        const LayoutBox b = scaledOf(c.name);
        EXPECT_EQ(b.x, c.x) << c.name;
        EXPECT_EQ(b.y, c.y) << c.name;
        EXPECT_EQ(b.width, c.width) << c.name;
        EXPECT_EQ(b.height, c.height) << c.name;
    }
    // Every control of the sheet is listed, once.
    std::set<QString> names;
    for (const LayoutBox &b : baseLayout())
        EXPECT_TRUE(names.insert(b.useName).second) << b.useName.toStdString();
    // The count equals the size of sheetControls(), so a control added to one list has to be added
    // to the other.
    EXPECT_EQ(names.size(), 165u);
    // Rows 7 and 8 are 14 base units apart, the others 12.
    const auto baseY = [&](int line) {
        for (const LayoutBox &b : baseLayout())
            if (b.useName == QStringLiteral("?FE%1").arg(line))
                return b.y;
        return -1;
    };
    // The wider step adds up over the column. The base rows noted above show it: from ?MOV:E1 at
    // 39 to ?MOV:C15 at 209 there are 170 units, which is 13 × 12 + 14. A line that is missing
    // gives -1 from baseY and so a wrong distance.
    for (int n = 1; n < 15; ++n)
        EXPECT_EQ(baseY(n + 1) - baseY(n), n == 7 ? 14 : 12) << n;
}

TEST(SheetLayout, ResolutionPlacesTheWidgetsInDialogUnitsOfTheWindowFont)
{
    SheetFixture f;
    // The window already shows the arrangement; moved away, the controls show that scaleToResolution places
    // them.
    for (const char *name : {"?MOV:E1", "?MOV:DT10", "?MOV:C15", "?FD10", "?FD1", "?DEBTTITLE"})
        f.control(QString::fromLatin1(name))->setGeometry(0, 0, 1, 1);
    f.sheet().scaleToResolution();
    EXPECT_EQ(f.sheet().scaleThousandths(), 1550);
    const DialogUnits &units = f.window().dialogUnits();
    EXPECT_EQ(f.control(QStringLiteral("?MOV:E1"))->geometry(), units.rect(60, 60, 62, 13));
    EXPECT_EQ(f.control(QStringLiteral("?MOV:DT10"))->geometry(), units.rect(418, 182, 62, 13));
    // ?MOV:C15 has no width in the layout, so only its corner and height can be predicted from
    // dialog units.
    const QRect c15 = f.control(QStringLiteral("?MOV:C15"))->geometry();
    EXPECT_EQ(c15.topLeft(), QPoint(units.x(131), units.y(323)));
    EXPECT_EQ(c15.height(), units.y(13));
    // Debt line 10 is the first row of the Debt Section.
    EXPECT_LT(f.control(QStringLiteral("?FD10"))->y(), f.control(QStringLiteral("?FD1"))->y());
    EXPECT_LT(f.control(QStringLiteral("?DEBTTITLE"))->y(), f.control(QStringLiteral("?FD10"))->y());
}

// A horizontal dialog unit is a quarter of the average character width and a vertical one an
// eighth of the character height. With 8 × 16 pixels, 40 units across make 40 × 8 / 4 = 80 pixels
// and 9 units down make 9 × 16 / 8 = 18.
TEST(DialogUnits, FromTheFontAndTheWidthCheck)
{
    const DialogUnits units(8, 16);
    EXPECT_EQ(units.rect(4, 8, 40, 9), QRect(8, 16, 80, 18));
    EXPECT_EQ(units.y(13), 26);
    // 429 dialog units of an 8-pixel average are 858 pixels: not wider; one pixel more is.
    EXPECT_FALSE(units.isWiderThan(858, 429));
    EXPECT_TRUE(units.isWiderThan(859, 429));
    // 859 pixels are 859 × 4 / 8 = 429.5 units, which unitsX() cuts to 429. The width check
    // therefore cannot be built on unitsX(): it would miss the one pixel that the line above
    // requires it to notice.
    EXPECT_EQ(units.unitsX(859), 429);
    const DialogUnits odd(7, 15);
    EXPECT_EQ(odd.x(3), 5); // 5.25
    EXPECT_EQ(odd.x(2), 4); // 3.5 rounds up
    EXPECT_EQ(odd.y(9), 17); // 16.875

    QFont font = windowFont();
    const DialogUnits fromFont(font);
    const QFontMetrics metrics(font);
    const int letters
        = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // This is the average over the 52 letters, rounded to the nearest pixel by halving in a second
    // step. A total of 338 pixels gives 338 / 26 = 13 and (13 + 1) / 2 = 7, where the exact
    // average is 6.5.
    EXPECT_EQ(fromFont.averageCharWidth(), (letters / 26 + 1) / 2);
    EXPECT_EQ(fromFont.charHeight(), metrics.height());
}

TEST(SheetStartUp, WidthCheckRunsResolutionAndBeepsOnlyWhenWider)
{
    struct Case
    {
        int extraPixels; // beyond 429 dialog units, as whole pixels
        bool laidOut;
    };
    for (const Case c : {Case {0, false}, Case {-20, false}, Case {1, true}, Case {400, true}}) {
        // Each case needs a fresh fixture, because the scale and the number of beeps stay set once
        // the check has found the window too wide.
        SheetFixture f;
        const DialogUnits &u = f.window().dialogUnits();
        // The widest width that is still 429 dialog units or less.
        const int exact = 429 * u.averageCharWidth() / 4;
        f.window().resize(exact + c.extraPixels, 500);
        f.sheet().checkScreenSize();
        // A scale of 0 means that scaleToResolution() has not run yet, so a narrow window has to
        // leave it at 0 and make no sound.
        EXPECT_EQ(f.sheet().scaleThousandths(), c.laidOut ? 1550 : 0) << c.extraPixels;
        EXPECT_EQ(f.ui().beeps(), c.laidOut ? 1 : 0) << c.extraPixels;
        // A narrow sheet shows the same arrangement, never the overlapping definition positions.
        EXPECT_EQ(f.control(QStringLiteral("?MOV:E1"))->geometry(), u.rect(60, 60, 62, 13)) << c.extraPixels;
    }
}

TEST(SheetStartUp, StepsRunInOrderAndTheTitleNamesTheDocument)
{
    // The two passes differ only in whether Newfile.tfx exists beforehand. When it does not,
    // start-up has to create it and show the first-use notice.
    for (const bool created : {false, true}) {
        SheetFixture f;
        // The hooks below append to this log from inside startUp(), so it records both the order
        // of the steps and the state of the window at each one.
        QStringList log;
        f.ui().whenShown(QStringLiteral("splashScreen"), [&] {
            // The labels are loaded before the splash; the sheet is still hidden.
            log << QStringLiteral("splash:%1:%2")
                       .arg(f.window().isVisible())
                       .arg(f.state().labels.text[1].trimmed());
        });
        // The notice comes over the shown sheet, titled with the document it opened.
        f.ui().whenShown(QStringLiteral("firstUseNotice"), [&] {
            // The last 13 characters are exactly "(Newfile.tfx)": 11 for the name and 2 for the
            // brackets. The visibility is written as 0 or 1.
            log << QStringLiteral("notice:%1:%2")
                       .arg(f.window().isVisible())
                       .arg(f.window().windowTitle().right(13));
        });
        if (!created)
            f.writeDocument(QStringLiteral("Newfile.tfx"), BudgetRecord());
        // The hooks and the document must be in place before this call, since the splash and the
        // notice are shown while it runs.
        f.sheet().startUp();

        QStringList expected {"splash:0:Mortgage"};
        if (created)
            expected << QStringLiteral("notice:1:(Newfile.tfx)");
        // Comparing the whole list also catches an unwanted step, such as a notice when the
        // document was already there.
        EXPECT_EQ(log, expected);
        EXPECT_TRUE(f.window().isVisible());
        EXPECT_EQ(f.window().windowTitle(),
            QStringLiteral("'Tallyfox'") + QString(30, QLatin1Char(' ')) + QStringLiteral(" (Newfile.tfx)"));
        EXPECT_EQ(f.controller().helpFile(), QStringLiteral("tfx.hlp"));
        EXPECT_FALSE(f.window().windowIcon().isNull());
        // deriveCaptions ran: the captions show.
        EXPECT_EQ(f.shown(QStringLiteral("?FE1")), QStringLiteral("Mortgage:"));
        EXPECT_EQ(f.shown(QStringLiteral("?FD10")), QStringLiteral("Mortgage:"));
        EXPECT_EQ(f.shown(QStringLiteral("?FD1")), QStringLiteral("Car 1:"));
        EXPECT_EQ(f.shown(QStringLiteral("?WANTTOT")), QStringLiteral("$0.00"));
    }
}

namespace {

// Where a control draws, in its parent's coordinates: a label's non-blank text, any other control's box.
QRect drawnArea(QWidget *w)
{
    auto *label = qobject_cast<QLabel *>(w);
    if (!label)
        return w->geometry();
    const QString text = label->text();
    const QFontMetrics metrics(label->font());
    // The rectangle is worked out for the full text, blanks included, because the label aligns
    // that whole text. Only afterwards are the blanks taken off.
    const QRect all = metrics.boundingRect(label->contentsRect(), int(label->alignment()), text);
    qsizetype lead = 0;
    while (lead < text.size() && text[lead].isSpace())
        ++lead;
    QRect ink = all;
    // The left edge moves past the leading blanks first. setLeft() keeps the right edge and so
    // changes the width, which is why setWidth() has to come after it. A text of blanks only ends
    // with a width of 0.
    ink.setLeft(all.left() + metrics.horizontalAdvance(text.left(lead)));
    ink.setWidth(metrics.horizontalAdvance(text.trimmed()));
    ink.setHeight(metrics.ascent() + metrics.descent());
    // contentsRect() counts from the label's own corner, so the result is shifted by the label's
    // position to be comparable with the other controls' geometry.
    return ink.translated(label->pos());
}

} // namespace

// On a small screen every control can still be reached, and no two controls cover each other.
TEST(SheetWindow, SmallScreensScrollToEveryControlAndNothingOverlaps)
{
    SheetFixture f;
    f.start(420, 300);
    QScrollArea *scroll = f.window().scrollArea();
    // Both scroll bars must have somewhere to go; otherwise the whole sheet would fit and the loop
    // below would prove nothing.
    EXPECT_TRUE(scroll->horizontalScrollBar()->maximum() > 0);
    EXPECT_TRUE(scroll->verticalScrollBar()->maximum() > 0);
    for (const char *name : {"?MOV:C215", "?MOV:DR10", "?MOV:E215", "?MOV:INCOME"}) {
        f.tabTo(QString::fromLatin1(name));
        QWidget *w = f.control(QString::fromLatin1(name));
        // Mapping into the viewport takes the current scroll position into account, so the check
        // shows whether moving the focus brought the control fully into view.
        const QRect inViewport(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(inViewport))
            << name << " " << inViewport.x() << "," << inViewport.y() << " in " << scroll->viewport()->width()
            << "x" << scroll->viewport()->height();
    }

    // What each control shows: the text a caption or value draws, the whole box of an entry or need box.
    std::vector<std::pair<QString, QRect>> shown;
    for (const ControlDef &def : sheetControls()) {
        // The section pictures lie behind the controls of their section and would count as
        // overlapping them.
        if (def.kind == ControlKind::Picture)
            continue;
        QWidget *w = f.window().control(def.number);
        EXPECT_TRUE(f.window().canvas()->rect().contains(w->geometry())) << def.useName.toStdString();
        shown.emplace_back(def.useName, drawnArea(w));
    }
    // Starting j after i compares each pair once and never a control with itself.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
                << shown[i].first.toStdString() << " / " << shown[j].first.toStdString();
}

TEST(SheetWindow, LineCaptionsShowTheirFirstTenCharacters)
{
    SheetFixture f;
    f.start();
    // The hook stands in for the user's typing in the label window, so it must be registered
    // before the command is run.
    f.ui().whenEditingLabels([](Labels &labels) {
        labels.text[10] = QStringLiteral("Car and Fuel Co"); // label 10 holds 15 characters
        // Padding to 15 characters gives the stored form of a short label, with blanks in front
        // and behind.
        labels.text[40] = QStringLiteral("  Home").leftJustified(15);
        labels.text[16] = QString(9, QLatin1Char(' '));
    });
    f.controller().run(Command::ExpenseLabels);
    // Ten characters leave no room for a colon here, while the shorter labels below get one right
    // after their last letter.
    EXPECT_EQ(f.shown(QStringLiteral("?FE10")), QStringLiteral("Car and Fu"));
    EXPECT_EQ(qobject_cast<QLabel *>(f.control(QStringLiteral("?FD10")))->text().trimmed(),
        QStringLiteral("Home:"));
    // The blanks in front must survive although those behind are dropped, which the trimmed
    // comparison above cannot tell.
    EXPECT_TRUE(qobject_cast<QLabel *>(f.control(QStringLiteral("?FD10")))
                    ->text()
                    .startsWith(QStringLiteral("  Home:")));
    EXPECT_EQ(f.shown(QStringLiteral("?FE21")), QStringLiteral(":"));
}
