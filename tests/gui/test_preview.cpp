// The report preview driven through its real controls, on synthetic page lists.
#include "report/ui/ReportPreview.h"

#include "report/ui/PreviewWidgets.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/SyntheticPages.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tfx;

namespace {

// Types `text` over the spin box's value, as a user would.
void typeInto(QSpinBox *box, const QString &text)
{
    // A fatal assertion only returns from the function it stands in, and so needs one that returns
    // void. The caller carries on after it.
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // With the old value selected, the first key replaces it: typing 25 over 1 gives 25, not 125.
    // Enter is not pressed here, as the dialogs are confirmed with their OK button.
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Opens a preview on a number of synthetic pages and drives it by control number. Menu items, spin
// boxes and cells share one numbering: 5 and 6 are Next and Previous, 10 to 16 the zoom choices,
// 20 the page, 21 and 22 the grid size, 102 the enlarged page. Cell i of the grid has its frame at
// 103 + i and its image at 203 + i. The members' order counts: the images must exist before the
// queue is filled, and both before the window, which is destroyed first.
struct Preview
{
    explicit Preview(int pages)
        : queue(test::syntheticPages(images, pages))
        , window(std::make_unique<ReportPreview>(queue, images))
    {
        // openWindow() returns with the window showing, so a test can go on driving it. run(),
        // used in the last test, returns only with the user's answer.
        window->openWindow();
        // Page Up and Page Down are window shortcuts: they reach an active window only.
        window->activateWindow();
        // A constructor cannot use the fatal ASSERT form, which returns a value expression, so
        // this check is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The cast gives null when the number belongs to another kind of control, so asking for a spin
    // box by a menu item's number does not return the wrong object.
    QAction *action(int number) const { return qobject_cast<QAction *>(window->control(number)); }
    QSpinBox *spin(int number) const { return qobject_cast<QSpinBox *>(window->control(number)); }
    // Cells exist only while their display is built, so null is a normal answer here. Tests use it
    // to prove that old cells were removed.
    QWidget *cell(int number) const { return window->runtimeControl(number); }

    // Types into a spin box and presses Enter, as a user would.
    void type(int number, const QString &text) const
    {
        typeInto(spin(number), text);
        QTest::keyClick(spin(number), Qt::Key_Return);
    }
    // Steps a spin box with the arrow keys, one new selection per step.
    void step(int number, int target) const
    {
        // Arrow keys are not a shortcut for typing: a step counts as a selection and redisplays
        // the grid at once, while a typed size is only stored.
        QSpinBox *box = spin(number);
        box->setFocus();
        while (box->value() != target) {
            const int before = box->value();
            QTest::keyClick(box, target > before ? Qt::Key_Up : Qt::Key_Down);
            // Without this the loop would never end when the box is disabled or the target lies
            // outside its range, because the value would stop moving.
            ASSERT_NE(box->value(), before) << number;
        }
    }
    void grid(int across, int down) const
    {
        // Done in steps so that the grid is shown even from the enlarged view. The two sizes
        // change one after the other, so grid(2, 2) from one cell passes through two across and
        // one down.
        step(21, across);
        step(22, down);
    }
    void next() const { action(5)->trigger(); }
    void previous() const { action(6)->trigger(); }
    // A click on a cell's image, or on the page shown in the enlarged view (102).
    void click(int number) const
    {
        QWidget *target = cell(number);
        // The enlarged page sits inside a scroll area, and the click has to land on the page
        // itself, not on the area around it.
        if (auto *area = qobject_cast<QScrollArea *>(target))
            target = area->widget();
        ASSERT_NE(target, nullptr) << number;
        // A point near the corner lies on the page even in a small thumbnail, whereas the middle
        // of a strongly enlarged page may be scrolled out of view.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
    }
    void key(Qt::Key key) const { QTest::keyClick(window.get(), key); }

    // Cells shown, counted by their image controls 204...
    int visibleCells() const
    {
        int shown = 0;
        // A cell counts only when both its frame and its image are visible. Cells that are built
        // but have no page stay hidden, so this can be less than thumbnailsPresent().
        for (int i = 1; i <= window->thumbnailsPresent(); ++i)
            shown += cell(203 + i) && cell(203 + i)->isVisible() && cell(103 + i)->isVisible() ? 1 : 0;
        return shown;
    }

    PageImages images;
    QStringList queue;
    std::unique_ptr<ReportPreview> window;
};

// The state after the steps of a case. currentPage is the first page of those shown, and zero
// cells built stands for the enlarged view, which ShowsWhatTheTableSays also checks against
// zoomPresent().
struct Expected
{
    int currentPage;
    QString zone2;
    QString zone3;
    int cellsBuilt; // thumbnailsPresent
    int cellsVisible; // frames and images shown
    bool nextEnabled;
    bool previousEnabled;
};

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters and digits only. The steps run on a newly opened preview.
struct Case
{
    const char *name;
    int pages;
    std::function<void(Preview &)> steps;
    Expected expected;
};

const Case kCases[] = {
    {"OnePage", 1, [](Preview &) {}, {1, "Page 1 of 1", "No Zoom", 1, 1, true, false}},
    {"FivePagesTwoByTwo", 5, [](Preview &p) { p.grid(2, 2); },
        {1, "Pages 1-4 of 5", "No Zoom", 4, 4, true, false}},
    {"FivePagesTwoByTwoNext", 5,
        [](Preview &p) {
            // Next moves by a whole grid: 1 + 2 x 2 = 5. Only page 5 is left, so four cells stay
            // built and one is visible.
            p.grid(2, 2);
            p.next();
        },
        {5, "Page 5 of 5", "No Zoom", 4, 1, false, true}},
    {"ThreeAcrossAtPageOneNext", 5,
        [](Preview &p) {
            p.grid(3, 1);
            p.next();
        },
        {4, "Pages 4-5 of 5", "No Zoom", 3, 2, false, true}},
    {"ThreeAcrossNextOnPageFourDoesNothing", 5,
        [](Preview &p) {
            // The first Next goes from page 1 to 4. A second would lead to 7, past the last page
            // 5, so the page must stay at 4.
            p.grid(3, 1);
            p.next();
            p.next();
            p.key(Qt::Key_PageDown); // posted to Next even while it is disabled
        },
        {4, "Pages 4-5 of 5", "No Zoom", 3, 2, false, true}},
    {"ThreeAcrossPreviousFromPageTwo", 5,
        [](Preview &p) {
            // A full step back from page 2 would be 2 - 3 = -1, so the display has to stop at page
            // 1.
            p.grid(3, 1);
            p.type(20, QStringLiteral("2"));
            p.previous();
        },
        {1, "Pages 1-3 of 5", "No Zoom", 3, 3, true, false}},
    {"ClickThirdCellFromPageFour", 8,
        [](Preview &p) {
            // The row starts at page 4 with image 204, so image 206 is its third cell and opens
            // page 4 + 2 = 6.
            p.grid(3, 1);
            p.type(20, QStringLiteral("4"));
            p.click(206);
        },
        // The enlarged view keeps the states the last grid display left.
        {6, "Page 6 of 8", "Zoom (Page Width)", 0, 0, true, true}},
    {"AcrossTwentyFiveBecomesTen", 30, [](Preview &p) { p.type(21, QStringLiteral("25")); },
        {1, "Pages 1-10 of 30", "No Zoom", 10, 10, true, false}},
    {"PageDownOnLastPageZoomed", 3,
        [](Preview &p) {
            // Enlarged, Page Down moves one page at a time: 1 to 2, then to 3. The third press
            // finds no further page and must change nothing.
            p.action(14)->trigger(); // 100 Percent
            p.key(Qt::Key_PageDown);
            p.key(Qt::Key_PageDown);
            p.key(Qt::Key_PageDown);
        },
        {3, "Page 3 of 3", "Zoom (100%)", 0, 0, true, false}},
    {"PageUpInZoomGoesBackOne", 3,
        [](Preview &p) {
            // The grid last showed page 3 of 3, with Next off and Previous on. Those states are
            // still expected after the enlarged view has gone back to page 2.
            p.type(20, QStringLiteral("3"));
            p.action(12)->trigger(); // 50 Percent
            p.key(Qt::Key_PageUp);
        },
        {2, "Page 2 of 3", "Zoom (50%)", 0, 0, false, true}},
    {"ClickOnEnlargedPageBackToGrid", 4,
        [](Preview &p) {
            // The first click enlarges page 1 and the second, on the enlarged page, returns to the
            // grid. The size chosen before, two across, has to be kept.
            p.grid(2, 1);
            p.click(204);
            p.click(102);
        },
        {1, "Pages 1-2 of 4", "No Zoom", 2, 2, true, false}},
    {"PageBelowRangeBecomesOne", 4, [](Preview &p) { p.type(20, QStringLiteral("0")); },
        {1, "Page 1 of 4", "No Zoom", 1, 1, true, false}},
    {"PageAboveRangeBecomesLast", 4, [](Preview &p) { p.type(20, QStringLiteral("77")); },
        {4, "Page 4 of 4", "No Zoom", 1, 1, false, true}},
};

class PreviewCases : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(PreviewCases, ShowsWhatTheTableSays)
{
    const Case &c = GetParam();
    Preview p(c.pages);
    c.steps(p);
    const Expected &e = c.expected;
    EXPECT_EQ(p.window->currentPage(), e.currentPage);
    EXPECT_EQ(p.window->zoneText(2), e.zone2);
    EXPECT_EQ(p.window->zoneText(3), e.zone3);
    EXPECT_EQ(p.window->thumbnailsPresent(), e.cellsBuilt);
    EXPECT_EQ(p.visibleCells(), e.cellsVisible);
    EXPECT_EQ(p.action(5)->isEnabled(), e.nextEnabled);
    EXPECT_EQ(p.action(6)->isEnabled(), e.previousEnabled);
    // The page box must show the corrected number, not the typed one: 0 becomes 1, and 77 becomes
    // 4 in a document of four pages.
    EXPECT_EQ(p.spin(20)->value(), e.currentPage);
    // Exactly one zoom choice, and the menu's check marks show it.
    int set = 0;
    // Choice 0 belongs to menu item 10, choice 1 to item 11 and so on, so the order of the zoom
    // choices and the numbers of the menu items have to stay in step.
    for (int choice = 0; choice < ZoomChoiceCount; ++choice) {
        set += p.window->zoomChoices()[choice] ? 1 : 0;
        EXPECT_EQ(p.action(10 + choice)->isChecked(), p.window->zoomChoices()[choice]) << choice;
    }
    EXPECT_EQ(set, 1);
    // The two displays exclude each other: either there are grid cells or there is the enlarged
    // page.
    EXPECT_EQ(p.window->zoomPresent(), e.cellsBuilt == 0);
}

// The function takes each test's name from its row, so a failure names the case instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Table, PreviewCases, ::testing::ValuesIn(kCases),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Preview, OpensWithTheFocusOnThePagesSoAStrayKeyPrintsNothing)
{
    struct Way
    {
        const char *name;
        std::function<void(Preview &)> before;
    };
    const Way ways[] = {
        {"at opening", [](Preview &) {}},
        {"after a zoom and back",
            [](Preview &p) {
                p.action(14)->trigger(); // 100 Percent
                p.click(102);
            }},
        {"after a grid cell was clicked", [](Preview &p) { p.click(204); }},
    };
    for (const Way &way : ways) {
        // These are the keys that can press a button holding the focus, which would print or leave
        // the preview by accident.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            // Every pair of way and key gets a new window, as an earlier key might have closed it
            // or moved the focus.
            Preview p(3);
            way.before(p);
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << way.name;
            EXPECT_EQ(qobject_cast<QToolButton *>(focus), nullptr)
                << way.name << ": " << focus->objectName().toStdString();
            // The focus may be on the page area or on something inside it. isAncestorOf() is false
            // for the widget itself, so that case is compared separately.
            EXPECT_TRUE(focus == p.window->findChild<QWidget *>(QStringLiteral("pageArea"))
                || p.window->findChild<QWidget *>(QStringLiteral("pageArea"))->isAncestorOf(focus))
                << way.name << ": " << focus->objectName().toStdString();
            QTest::keyClick(focus, key);
            EXPECT_TRUE(p.window->isVisible()) << way.name << " key " << key;
            // A result of 0 is also what a rejected dialog has, so it only rules out printing. The
            // visibility check before it is what shows that the window did not close.
            EXPECT_EQ(p.window->result(), 0) << way.name << " key " << key;
        }
    }
    // Print stays one deliberate choice away: its mnemonic still prints.
    Preview p(3);
    QTest::keyClick(p.window.get(), Qt::Key_F, Qt::AltModifier);
    QMenu *file = p.window->findChild<QMenu *>(QStringLiteral("?FILEMENU"));
    ASSERT_NE(file, nullptr);
    // The menu may come up a little after Alt+F, and P has to go to the open menu, so the test
    // waits for it first.
    ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }));
    QTest::keyClick(file, Qt::Key_P);
    EXPECT_EQ(p.window->result(), int(QDialog::Accepted));
}

TEST(Preview, TypedGridSizeIsStoredButOnlyArrowsSwitchToTheGrid)
{
    Preview p(8);
    p.action(14)->trigger(); // 100 Percent
    p.type(21, QStringLiteral("2"));
    p.type(22, QStringLiteral("3"));
    EXPECT_TRUE(p.window->zoomPresent());
    EXPECT_TRUE(p.window->zoomChoices()[ZOOM100]);
    EXPECT_EQ(p.window->thumbnailsPresent(), 0);
    EXPECT_EQ(p.window->pagesAcross(), 2);
    EXPECT_EQ(p.window->pagesDown(), 3);
    // The stored size is the one the grid takes when it is shown again.
    p.action(10)->trigger();
    // Two across and three down, as typed while enlarged, give 2 x 3 = 6 cells.
    EXPECT_EQ(p.window->thumbnailsPresent(), 6);

    // In the grid a typed size waits for the next redisplay too.
    p.type(21, QStringLiteral("3"));
    // Still the six cells of the earlier size. Only the redisplay by Next takes the typed 3, which
    // makes 3 x 3 = 9.
    EXPECT_EQ(p.window->thumbnailsPresent(), 6);
    p.next();
    EXPECT_EQ(p.window->thumbnailsPresent(), 9);

    // An arrow step is a new selection: back to the grid at once, with the size shown.
    p.action(14)->trigger();
    p.step(22, 2);
    // The step took the rows from 3 to 2 with three across still stored, so the grid returns with
    // 3 x 2 = 6 cells.
    EXPECT_FALSE(p.window->zoomPresent());
    EXPECT_TRUE(p.window->zoomChoices()[ZOOMNOZOOM]);
    EXPECT_EQ(p.window->thumbnailsPresent(), 6);
}

TEST(Preview, OnePageDisablesSpinBoxesAndViewMenu)
{
    Preview p(1);
    for (int number : {20, 21, 22})
        EXPECT_FALSE(p.spin(number)->isEnabled()) << number;
    EXPECT_FALSE(p.action(4)->isEnabled());
    // A document of several pages is the counterpart: it shows that the controls above are off
    // because of the single page, not in general.
    Preview five(5);
    for (int number : {20, 21, 22})
        EXPECT_TRUE(five.spin(number)->isEnabled()) << number;
    EXPECT_TRUE(five.action(4)->isEnabled());
    EXPECT_EQ(five.spin(20)->statusTip(), QStringLiteral("Enter a page number from 1 to 5"));
}

TEST(Preview, TenByTenGridNumbersItsCells)
{
    // More pages than the largest grid of 10 x 10 can hold, so all hundred cells have a page to
    // show.
    Preview p(150);
    p.grid(10, 10);
    ASSERT_EQ(p.window->thumbnailsPresent(), 100);
    for (int i = 1; i <= 100; ++i) {
        ASSERT_NE(p.cell(103 + i), nullptr) << 103 + i;
        ASSERT_NE(p.cell(203 + i), nullptr) << 203 + i;
        // Frame and image of a cell must cover the same rectangle, or a click on one would not
        // match what the other outlines.
        EXPECT_EQ(p.cell(103 + i)->geometry(), p.cell(203 + i)->geometry()) << i;
        EXPECT_NE(qobject_cast<PageImageView *>(p.cell(203 + i)), nullptr) << i;
    }
    // Frames take 104 to 203 and images 204 to 303, so the two ranges just meet. 304 would be a
    // cell 101, which must not exist. A grid larger than 100 cells would need new numbering.
    EXPECT_EQ(p.cell(304), nullptr);
    EXPECT_EQ(p.window->zoneText(2), QStringLiteral("Pages 1-100 of 150"));
    // Row-major: cell 11 starts the second row under cell 1, cell 2 sits right of cell 1.
    EXPECT_EQ(p.cell(214)->x(), p.cell(204)->x());
    EXPECT_GT(p.cell(214)->y(), p.cell(204)->y());
    EXPECT_EQ(p.cell(205)->y(), p.cell(204)->y());
    // Back to one cell: the whole range is removed and one cell built.
    p.grid(1, 1);
    EXPECT_EQ(p.window->thumbnailsPresent(), 1);
    EXPECT_EQ(p.cell(205), nullptr);
    // 303 was the image of the hundredth cell, so the removal has to reach the far end of the
    // range and not just the next cell.
    EXPECT_EQ(p.cell(303), nullptr);
}

TEST(Preview, PageWidthFillsTheWindowWithoutHorizontalScrollBar)
{
    Preview p(2);
    p.action(11)->trigger();
    // Page width is no fixed percentage: the factor is the window's width divided by the image's,
    // so it depends on the window's size.
    EXPECT_DOUBLE_EQ(p.window->zoomModifier(), double(p.window->windowWidth()) / p.window->imageWidth());
    EXPECT_FALSE(p.window->horizontalScrollBarOn());
    p.action(15)->trigger(); // 200 Percent
    EXPECT_DOUBLE_EQ(p.window->zoomModifier(), 2.0);
    EXPECT_TRUE(p.window->horizontalScrollBarOn());
    // The page is drawn at the image's natural size times the factor, fraction dropped.
    const QWidget *area = p.cell(102);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(p.window->zoneText(3), QStringLiteral("Zoom (200%)"));
}

namespace {

// The pop-up menu written back in the form it is built from: "-" a separator, "+" a checked item.
QString popupAsText(QWidget *popup)
{
    auto *menu = qobject_cast<QMenu *>(popup);
    EXPECT_NE(menu, nullptr) << popup->metaObject()->className();
    // A function that returns a value cannot use the fatal assertion, so the failure is recorded
    // above and the empty text is returned here.
    if (!menu)
        return {};
    QStringList items;
    for (const QAction *action : menu->actions()) {
        // A separator is a lone "-", while an unchecked item is "-" followed by its text, as in
        // "-|-Page Width".
        if (action->isSeparator())
            items.push_back(QStringLiteral("-"));
        else
            items.push_back(QLatin1Char(action->isChecked() ? '+' : '-') + action->text());
    }
    return items.join(QLatin1Char('|'));
}

} // namespace

TEST(Preview, ZoomPopupChecksTheCurrentChoiceAndAppliesThePick)
{
    Preview p(3);
    QString shown;
    ModalDriver driver;
    // The handler has to be registered before the click, because the click does not return until
    // the pop-up has been answered.
    driver.onNextModal([&shown](QWidget *popup) {
        shown = popupAsText(popup);
        ModalDriver::pickMenuItem(popup, QStringLiteral("300%"));
    });
    qobject_cast<QToolButton *>(p.window->control(19))->click();
    EXPECT_EQ(shown, QStringLiteral("+No Zoom|-|-Page Width|-50%|-75%|-100%|-200%|-300%"));
    EXPECT_TRUE(p.window->zoomChoices()[ZOOM300]);
    EXPECT_EQ(p.window->zoneText(3), QStringLiteral("Zoom (300%)"));

    // Dismissed: nothing changes.
    driver.onNextModal([&shown](QWidget *popup) {
        shown = popupAsText(popup);
        QTest::keyClick(popup, Qt::Key_Escape);
    });
    qobject_cast<QToolButton *>(p.window->control(19))->click();
    EXPECT_EQ(shown, QStringLiteral("-No Zoom|-|-Page Width|-50%|-75%|-100%|-200%|+300%"));
    EXPECT_TRUE(p.window->zoomChoices()[ZOOM300]);
    EXPECT_EQ(p.window->zoneText(3), QStringLiteral("Zoom (300%)"));

    // Any item picked from the enlarged view, No Zoom among them, is the one choice left.
    driver.onNextModal([](QWidget *popup) { ModalDriver::pickMenuItem(popup, QStringLiteral("No Zoom")); });
    qobject_cast<QToolButton *>(p.window->control(19))->click();
    EXPECT_TRUE(p.window->zoomChoices()[ZOOMNOZOOM]);
    EXPECT_FALSE(p.window->zoomChoices()[ZOOM300]);
    // The grid size was never changed in this test, so No Zoom brings back the single cell it
    // opened with.
    EXPECT_EQ(p.window->thumbnailsPresent(), 1);
}

TEST(Preview, JumpAndChangeDisplayGoThroughTheirDialogs)
{
    Preview p(7);
    int askedCurrent = 0, askedTotal = 0;
    ModalDriver driver;
    driver.onNextModal([&](QWidget *dialog) {
        auto *page = dialog->findChild<QSpinBox *>(QStringLiteral("?JUMPPAGE"));
        // Inside the handler a fatal assertion leaves only the handler, not the test. The values
        // read here are therefore checked after the dialog has closed.
        ASSERT_NE(page, nullptr);
        askedCurrent = page->value();
        askedTotal = page->maximum();
        typeInto(page, QStringLiteral("6"));
        ModalDriver::clickButton(dialog, QStringLiteral("OK"));
    });
    p.action(7)->trigger();
    EXPECT_EQ(askedCurrent, 1);
    EXPECT_EQ(askedTotal, 7);
    EXPECT_EQ(p.window->currentPage(), 6);

    // Cancel leaves the page where it was.
    driver.onNextModal([](QWidget *dialog) {
        typeInto(dialog->findChild<QSpinBox *>(QStringLiteral("?JUMPPAGE")), QStringLiteral("2"));
        ModalDriver::clickButton(dialog, QStringLiteral("Cancel"));
    });
    p.action(7)->trigger();
    EXPECT_EQ(p.window->currentPage(), 6);

    // In the enlarged view a new grid size waits until the grid is shown again.
    p.action(11)->trigger();
    driver.onNextModal([](QWidget *dialog) {
        typeInto(dialog->findChild<QSpinBox *>(QStringLiteral("?INPUT:PAGESACROSS")), QStringLiteral("2"));
        typeInto(dialog->findChild<QSpinBox *>(QStringLiteral("?INPUT:PAGESDOWN")), QStringLiteral("3"));
        ModalDriver::clickButton(dialog, QStringLiteral("OK"));
    });
    p.action(8)->trigger();
    EXPECT_TRUE(p.window->zoomPresent());
    EXPECT_EQ(p.window->thumbnailsPresent(), 0);
    p.action(10)->trigger();
    EXPECT_EQ(p.window->thumbnailsPresent(), 6);
    // The jump left page 6 as the current one. Six cells from there would reach page 11, but the
    // document ends at 7, so the text names pages 6-7.
    EXPECT_EQ(p.window->zoneText(2), QStringLiteral("Pages 6-7 of 7"));
}

TEST(Preview, WindowDefinition)
{
    Preview p(2);
    EXPECT_EQ(p.window->windowTitle(), QStringLiteral("Report Preview"));
    EXPECT_TRUE(p.window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(p.window->windowModality(), Qt::ApplicationModal);
    // The window's own units convert the 315, so the test sets no pixel count that would depend on
    // the display.
    EXPECT_EQ(p.window->minimumWidth(), p.window->units().x(315));
    struct Tip
    {
        int number;
        const char *tooltip;
    };
    for (const Tip &tip : {Tip {17, "Print this report"}, Tip {18, "Exit without printing the report"},
             Tip {19, "Zoom in on a page of the report"}}) {
        auto *button = qobject_cast<QToolButton *>(p.window->control(tip.number));
        ASSERT_NE(button, nullptr) << tip.number;
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(tip.tooltip));
        // The picture comes from its SVG resource; a missing or unreadable one leaves the button blank.
        EXPECT_FALSE(button->icon().pixmap(16, 16).isNull()) << tip.number;
    }
    EXPECT_FALSE(p.window->windowIcon().isNull());
    EXPECT_EQ(p.action(2)->text(), QStringLiteral("&Print"));
    EXPECT_EQ(p.action(3)->statusTip(), QStringLiteral("Exit without printing the report"));
    // Next and Previous each say their own way.
    EXPECT_EQ(p.action(5)->statusTip(), QStringLiteral("View the next page or pages of the report"));
    EXPECT_EQ(p.action(6)->statusTip(), QStringLiteral("View the previous page or pages of the report"));
    EXPECT_EQ(p.action(16)->text(), QStringLiteral("&300 Percent"));
    EXPECT_EQ(p.spin(21)->statusTip(), QStringLiteral("Select the number of thumbnails in a row"));
}

TEST(Preview, ResizeRepositionsTheGrid)
{
    Preview p(4);
    p.grid(2, 1);
    const int before = p.window->thumbnailWidth();
    // The preview opens maximized, so it has to return to its normal state before a new size can
    // take effect.
    p.window->setWindowState(Qt::WindowNoState);
    p.window->resize(p.window->units().x(330), p.window->units().y(300));
    // The event loop has to run for the resize to reach the window and lay out the grid again.
    QTest::qWait(20);
    EXPECT_NE(p.window->thumbnailWidth(), before);
    // The expected width is worked out from the sizes the window really got, with two across, one
    // down and the image's height divided by its width. A window system that grants another size
    // does not break the check.
    EXPECT_EQ(p.window->thumbnailWidth(),
        positionThumbnails(p.window->windowWidth(), p.window->windowHeight(), 2, 1,
            double(p.window->imageHeight()) / p.window->imageWidth())
            .thumbnailWidth);
}

TEST(Preview, ExitAndCloseAnswerTwoPrintAnswersOne)
{
    struct Way
    {
        const char *name;
        std::function<void(ReportPreview &)> close;
        ReportResponse response;
    };
    const Way ways[] = {
        {"exit item", [](ReportPreview &w) { qobject_cast<QAction *>(w.control(3))->trigger(); },
            ReportResponse::Cancelled},
        {"exit button", [](ReportPreview &w) { qobject_cast<QToolButton *>(w.control(18))->click(); },
            ReportResponse::Cancelled},
        {"close request", [](ReportPreview &w) { w.close(); }, ReportResponse::Cancelled},
        {"escape", [](ReportPreview &w) { QTest::keyClick(&w, Qt::Key_Escape); }, ReportResponse::Cancelled},
        {"print item", [](ReportPreview &w) { qobject_cast<QAction *>(w.control(2))->trigger(); },
            ReportResponse::Completed},
        {"print button", [](ReportPreview &w) { qobject_cast<QToolButton *>(w.control(17))->click(); },
            ReportResponse::Completed},
    };
    for (const Way &way : ways) {
        PageImages images;
        const QStringList queue = test::syntheticPages(images, 2);
        ReportPreview window(queue, images);
        // run() does not return until the window is answered, so the closing action is queued
        // beforehand and happens once its event loop runs. The references it captures stay valid,
        // since run() ends within the same round of the loop.
        QTimer::singleShot(0, &window, [&] { way.close(window); });
        EXPECT_EQ(window.run(), way.response) << way.name;
    }
}
