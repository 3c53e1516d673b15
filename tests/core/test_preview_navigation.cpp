// The preview's rules without its window: moving through the pages, the zoom choice, which view is
// built, and the arithmetic of the grid and the zoom.
#include "report/PreviewGeometry.h"
#include "report/PreviewNavigation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace tfx;

namespace {

// Each step is followed by the redisplay, as in the window.
struct Steps
{
    // A reference, so the const methods below can still move the navigation, and the cases can
    // take their Steps as const.
    PreviewNavigation &n;
    void show() const { n.changeDisplay(); }
    // Chooses the grid view as well as the size, because a size set while a page is enlarged would
    // not show until the grid returns.
    void grid(int across, int down) const
    {
        n.setGridSize(across, down);
        n.chooseZoom(ZOOMNOZOOM);
        show();
    }
    void next() const
    {
        n.showNextPage();
        show();
    }
    void previous() const
    {
        n.showPreviousPage();
        show();
    }
    void page(int page) const
    {
        n.setCurrentPage(page);
        show();
    }
    void zoom(ZoomChoice choice) const
    {
        n.chooseZoom(choice);
        show();
    }
    // Cells count from 1, starting at the current page: with page 4 first, cell 3 is page 4 + 3 -
    // 1 = 6. A click also switches to the page-width zoom.
    void cell(int cell) const
    {
        n.cellClicked(cell);
        show();
    }
};

struct Expected
{
    int currentPage;
    ZoomChoice choice;
    // Counts the cells built, empty ones included: a 2 x 2 grid showing only page 5 of 5 still has
    // 4. It is 0 while a page is enlarged.
    int thumbnailsPresent;
    bool zoomPresent;
    const char *pageText;
    // Whether Previous and Next would have pages to go to; only a grid display applies them to the menu.
    bool previousPossible;
    bool nextPossible;
};

struct Case
{
    // Becomes part of the GoogleTest name, so it must be unique in the table and use only letters,
    // digits and underscores.
    const char *name;
    int pages;
    std::function<void(const Steps &)> steps;
    Expected expected;
};

// In a grid, Next and Previous move by the number of cells; with a page enlarged they move by one.
// Next does nothing when its target lies past the last page, while Previous stops at page 1.
const Case kCases[] = {
    {"OnePage", 1, [](const Steps &) {}, {1, ZOOMNOZOOM, 1, false, "Page 1 of 1", false, false}},
    {"FiveInTwoByTwo", 5, [](const Steps &s) { s.grid(2, 2); },
        {1, ZOOMNOZOOM, 4, false, "Pages 1-4 of 5", false, true}},
    // The grid starts at the last page: one page, three cells empty.
    {"FiveInTwoByTwoNext", 5,
        [](const Steps &s) {
            s.grid(2, 2);
            s.next();
        },
        {5, ZOOMNOZOOM, 4, false, "Page 5 of 5", true, false}},
    {"ThreeAcrossNext", 5,
        [](const Steps &s) {
            s.grid(3, 1);
            s.next();
        },
        {4, ZOOMNOZOOM, 3, false, "Pages 4-5 of 5", true, false}},
    {"ThreeAcrossNextFromPageFourDoesNothing", 5,
        [](const Steps &s) {
            s.grid(3, 1);
            s.next();
            // From page 4 a step of 3 would lead to page 7 of 5, so the grid stays at 4; it does
            // not move on to page 5.
            s.next();
        },
        {4, ZOOMNOZOOM, 3, false, "Pages 4-5 of 5", true, false}},
    {"ThreeAcrossPreviousFromPageTwoStopsAtOne", 5,
        [](const Steps &s) {
            s.grid(3, 1);
            s.page(2);
            // 2 - 3 is below 1, so the grid starts at page 1.
            s.previous();
        },
        {1, ZOOMNOZOOM, 3, false, "Pages 1-3 of 5", false, true}},
    {"PreviousByAWholeGrid", 9,
        [](const Steps &s) {
            s.grid(2, 2);
            s.page(7);
            // 7 - 4 = 3: the grid may start at any page, not only at 1, 5 or 9.
            s.previous();
        },
        {3, ZOOMNOZOOM, 4, false, "Pages 3-6 of 9", true, true}},
    {"ThirdCellFromPageFourAtPageWidth", 8,
        [](const Steps &s) {
            s.grid(3, 1);
            s.page(4);
            s.cell(3);
        },
        {6, ZOOMPAGEWIDTH, 0, true, "Page 6 of 8", true, true}},
    {"EnlargedNextStopsAtTheLastPage", 3,
        [](const Steps &s) {
            s.zoom(ZOOM100);
            s.next();
            s.next();
            s.next();
        },
        {3, ZOOM100, 0, true, "Page 3 of 3", true, true}},
    {"EnlargedPreviousGoesBackOne", 3,
        [](const Steps &s) {
            s.page(3);
            s.zoom(ZOOM50);
            s.previous();
        },
        {2, ZOOM50, 0, true, "Page 2 of 3", true, true}},
    {"EnlargedPreviousStopsAtPageOne", 3,
        [](const Steps &s) {
            s.zoom(ZOOM300);
            s.previous();
        },
        {1, ZOOM300, 0, true, "Page 1 of 3", false, true}},
    {"BackToTheGridAtTheCurrentPage", 6,
        [](const Steps &s) {
            s.grid(2, 1);
            s.cell(2);
            // The click enlarged page 2, so this moves by one page to 3, not by the grid's two.
            // The grid that returns then starts at page 3.
            s.next();
            s.zoom(ZOOMNOZOOM);
        },
        {3, ZOOMNOZOOM, 2, false, "Pages 3-4 of 6", true, true}},
    // A grid size chosen while a page is enlarged waits for the grid.
    {"GridSizeWhileEnlargedWaits", 8,
        [](const Steps &s) {
            s.zoom(ZOOM200);
            // Calls the navigation directly because grid() would also choose No Zoom and so end
            // the enlarged view this case needs.
            s.n.setGridSize(2, 3);
            s.show();
        },
        {1, ZOOM200, 0, true, "Page 1 of 8", false, true}},
    {"GridSizeWhileEnlargedTakenByTheGrid", 8,
        [](const Steps &s) {
            s.zoom(ZOOM200);
            s.n.setGridSize(2, 3);
            s.show();
            s.zoom(ZOOMNOZOOM);
        },
        {1, ZOOMNOZOOM, 6, false, "Pages 1-6 of 8", false, true}},
    {"PageBeyondTheLastIsTheLast", 4, [](const Steps &s) { s.page(77); },
        {4, ZOOMNOZOOM, 1, false, "Page 4 of 4", true, false}},
    {"PageBelowOneIsOne", 4, [](const Steps &s) { s.page(0); },
        {1, ZOOMNOZOOM, 1, false, "Page 1 of 4", false, true}},
};

// Adds nothing to the GoogleTest base; it only ties the type Case to the TEST_P below.
class NavigationCases : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(NavigationCases, EndsWhereTheTableSays)
{
    const Case &c = GetParam();
    PreviewNavigation n(c.pages);
    const Steps steps {n};
    // Needed before the steps: a new navigation has no thumbnails yet, and the case OnePage, which
    // has no steps, expects one.
    steps.show(); // the opening display
    c.steps(steps);
    const Expected &e = c.expected;
    EXPECT_EQ(n.currentPage(), e.currentPage);
    EXPECT_EQ(n.thumbnailsPresent(), e.thumbnailsPresent);
    EXPECT_EQ(n.zoomPresent(), e.zoomPresent);
    EXPECT_EQ(n.gridView(), e.choice == ZOOMNOZOOM);
    EXPECT_EQ(n.pageText(), QString::fromLatin1(e.pageText));
    EXPECT_EQ(n.previousPossible(), e.previousPossible);
    EXPECT_EQ(n.nextPossible(), e.nextPossible);
    // Checks each flag and not just the expected one, so a choice left on from an earlier step
    // also fails.
    for (int choice = 0; choice < ZoomChoiceCount; ++choice)
        EXPECT_EQ(n.zoomChoices()[choice], choice == e.choice) << "choice " << choice;
}

INSTANTIATE_TEST_SUITE_P(Table, NavigationCases, ::testing::ValuesIn(kCases),
    [](const auto &info) { return std::string(info.param.name); });

// The grid view is chosen from the start, yet there are 0 thumbnails: they are counted only once
// changeDisplay has run.
TEST(PreviewNavigation, OpensAtPageOneInAGridOfOneWithNothingBuilt)
{
    const PreviewNavigation n(5);
    EXPECT_EQ(n.imageCount(), 5);
    EXPECT_EQ(n.currentPage(), 1);
    EXPECT_EQ(n.pagesAcross(), 1);
    EXPECT_EQ(n.pagesDown(), 1);
    EXPECT_EQ(n.thumbnailsPresent(), 0);
    EXPECT_FALSE(n.zoomPresent());
    EXPECT_TRUE(n.gridView());
}

// Includes pairs where both choices are the same, so choosing the current zoom again must leave it
// on and not switch it off.
TEST(PreviewNavigation, EveryZoomChoiceIsTheOnlyOneFromAnyOther)
{
    for (int from = 0; from < ZoomChoiceCount; ++from) {
        for (int to = 0; to < ZoomChoiceCount; ++to) {
            PreviewNavigation n(3);
            n.chooseZoom(from);
            n.chooseZoom(to);
            for (int choice = 0; choice < ZoomChoiceCount; ++choice)
                EXPECT_EQ(n.zoomChoices()[choice], choice == to) << from << " -> " << to << ": " << choice;
        }
    }
}

// The steps run in order on one navigation, so each row's expected changes depend on the view left
// by the row before. Inserting or moving a row changes what the later ones should expect.
TEST(PreviewNavigation, RedisplayBuildsOnlyWhatTheViewLacks)
{
    struct Step
    {
        const char *name;
        std::function<void(PreviewNavigation &)> change;
        // In order: take down the enlarged page, take down the thumbnails, how many thumbnails to
        // build, build the enlarged page.
        PreviewNavigation::ViewChanges expected;
        int thumbnailsPresent;
        bool zoomPresent;
    };
    const Step steps[] = {
        {"opening", [](PreviewNavigation &) {}, {false, false, 1, false}, 1, false},
        {"same grid again", [](PreviewNavigation &) {}, {false, false, 0, false}, 1, false},
        {"grid of 2 x 2", [](PreviewNavigation &n) { n.setGridSize(2, 2); }, {false, true, 4, false}, 4,
            false},
        {"next page of the grid", [](PreviewNavigation &n) { n.showNextPage(); }, {false, false, 0, false}, 4,
            false},
        {"200%", [](PreviewNavigation &n) { n.chooseZoom(ZOOM200); }, {false, true, 0, true}, 0, true},
        {"50%: the enlarged page stays", [](PreviewNavigation &n) { n.chooseZoom(ZOOM50); },
            {false, false, 0, false}, 0, true},
        // The grid was taken down, so it is built again even at the same size.
        {"No Zoom", [](PreviewNavigation &n) { n.chooseZoom(ZOOMNOZOOM); }, {true, false, 4, false}, 4,
            false},
        {"a cell clicked", [](PreviewNavigation &n) { n.cellClicked(2); }, {false, true, 0, true}, 0, true},
    };
    // Twelve pages leave room for the step to the next grid page: from page 1 a 2 x 2 grid moves
    // to page 5, and its four cells are reused.
    PreviewNavigation n(12);
    for (const Step &step : steps) {
        step.change(n);
        // Called exactly once per step, since the call also records the view as built. A second
        // call would report nothing to do, as the row "same grid again" shows.
        const PreviewNavigation::ViewChanges got = n.changeDisplay();
        EXPECT_EQ(got.destroyZoomView, step.expected.destroyZoomView) << step.name;
        EXPECT_EQ(got.destroyThumbnails, step.expected.destroyThumbnails) << step.name;
        EXPECT_EQ(got.createThumbnails, step.expected.createThumbnails) << step.name;
        EXPECT_EQ(got.createZoomView, step.expected.createZoomView) << step.name;
        EXPECT_EQ(n.thumbnailsPresent(), step.thumbnailsPresent) << step.name;
        EXPECT_EQ(n.zoomPresent(), step.zoomPresent) << step.name;
    }
}

TEST(PreviewNavigation, CellsPastTheLastPageShowNothing)
{
    PreviewNavigation n(5);
    n.setGridSize(2, 2);
    n.changeDisplay();
    EXPECT_EQ(n.pageInCell(1), 1);
    EXPECT_EQ(n.pageInCell(4), 4);
    n.showNextPage();
    n.changeDisplay();
    EXPECT_EQ(n.currentPage(), 5);
    EXPECT_EQ(n.pageInCell(1), 5);
    // The grid now starts at page 5, so these cells would hold pages 6 to 8 of 5; 0 stands for no
    // page.
    for (int cell : {2, 3, 4})
        EXPECT_EQ(n.pageInCell(cell), 0) << cell;
}

TEST(PreviewGeometry, PositionThumbnailsUsesWholeNumbers)
{
    // 2 x 2 in 400 x 300: cells 197 x 138 before fitting; a letter page is taller, so the width shrinks.
    const ThumbnailLayout g = positionThumbnails(400, 300, 2, 2, 11000.0 / 8500.0);
    // (400 - 5) / 2 is 197.5, cut to 197. At that width the page would be about 254 high, far more
    // than the 138 there is, so the height is kept and the width follows from it.
    EXPECT_EQ(g.totalXSeparation, 5);
    EXPECT_EQ(g.totalYSeparation, 5);
    EXPECT_EQ(g.thumbnailHeight, 138);
    EXPECT_EQ(g.thumbnailWidth, 106); // 138 / 1.294... = 106.6
    ASSERT_EQ(g.cells.size(), 4u);
    EXPECT_EQ(g.cells[0], QRect(1, 1, 106, 138));
    // Cells run row by row with 3 between them: the second column starts at 1 + 106 + 3 = 110, and
    // the second row at 1 + 138 + 3 = 142.
    EXPECT_EQ(g.cells[1], QRect(110, 1, 106, 138));
    EXPECT_EQ(g.cells[2], QRect(1, 142, 106, 138));
    // A wide cell of the same shape ties: the height follows the width.
    const ThumbnailLayout tie = positionThumbnails(102, 220, 1, 1, 2.0);
    // The room is 100 x 200 and the page is 2.0 times as high as it is wide, so 100 x 2.0 fills
    // the 200 exactly.
    EXPECT_EQ(tie.thumbnailWidth, 100);
    EXPECT_EQ(tie.thumbnailHeight, 200);
}

TEST(PreviewGeometry, PageWidthOfSixHundredOverThreeHundredIsTwo)
{
    ZoomChoices choices {};
    choices[ZOOMPAGEWIDTH] = true;
    // 600 / 300 = 2.0. At that ratio the page is just as wide as the space, so no horizontal
    // scroll bar is needed.
    const ZoomRatio ratio = configureZoomRatio(choices, 600, 300);
    EXPECT_TRUE(ratio.found);
    EXPECT_DOUBLE_EQ(ratio.zoomModifier, 2.0);
    EXPECT_FALSE(ratio.horizontalScrollBar);
    EXPECT_EQ(ratio.zoneText, QStringLiteral("Zoom (Page Width)"));
    // With no choice set there is no ratio to give, and found is what tells the two results apart.
    choices = {};
    EXPECT_FALSE(configureZoomRatio(choices, 600, 300).found);
}

TEST(PreviewGeometry, ZoomPopupChecksTheOneChoice)
{
    // One row for each choice, in the order of the choice numbers. A plus marks the checked item,
    // a minus an unchecked one, and a minus standing alone is the separator.
    const char *const expected[ZoomChoiceCount] = {
        "+No Zoom|-|-Page Width|-50%|-75%|-100%|-200%|-300%",
        "-No Zoom|-|+Page Width|-50%|-75%|-100%|-200%|-300%",
        "-No Zoom|-|-Page Width|+50%|-75%|-100%|-200%|-300%",
        "-No Zoom|-|-Page Width|-50%|+75%|-100%|-200%|-300%",
        "-No Zoom|-|-Page Width|-50%|-75%|+100%|-200%|-300%",
        "-No Zoom|-|-Page Width|-50%|-75%|-100%|+200%|-300%",
        "-No Zoom|-|-Page Width|-50%|-75%|-100%|-200%|+300%",
    };
    for (int choice = 0; choice < ZoomChoiceCount; ++choice) {
        PreviewNavigation n(2);
        n.chooseZoom(choice);
        const QString text = zoomPopupText(n.zoomChoices());
        EXPECT_EQ(text, QString::fromLatin1(expected[choice])) << choice;
        // Item n of the pop-up, separators not counted, is choice n - 1.
        const std::vector<PopupItem> items = popupItems(text);
        // The text has 8 parts but only 7 items, because the separator after No Zoom is left out:
        // Page Width is the third part, yet item 2 and choice 1. The loop below indexes by choice,
        // so a wrong size must end the test here.
        ASSERT_EQ(items.size(), std::size_t(ZoomChoiceCount));
        for (int item = 0; item < ZoomChoiceCount; ++item)
            EXPECT_EQ(items[std::size_t(item)].checked, item == choice) << choice << ", item " << item;
    }
}
