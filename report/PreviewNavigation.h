// Where the preview is in the report and how it shows it, with the rules that move it; no widgets.
#pragma once

#include "report/PreviewGeometry.h"

#include <QString>

namespace tfx {

// The page shown, the grid's size asked for and built, the zoom choice and which view exists. The
// window builds and fills what the redisplay asks for.
class PreviewNavigation
{
public:
    // Opening: page 1 of `imageCount`, a grid of 1 × 1 asked for and none built, No Zoom the only choice.
    explicit PreviewNavigation(int imageCount = 0);

    int imageCount() const { return m_imageCount; }
    int currentPage() const { return m_currentPage; }
    int pagesAcross() const { return m_pagesAcross; }
    int pagesDown() const { return m_pagesDown; }
    // Grid cells built, 0 while the enlarged page is shown.
    int thumbnailsPresent() const { return m_thumbnailsPresent; }
    bool zoomPresent() const { return m_zoomPresent; }
    const ZoomChoices &zoomChoices() const { return m_zoom; }
    // No Zoom is the grid; every other choice enlarges one page.
    bool gridView() const { return m_zoom[ZOOMNOZOOM]; }

    // Next (GETNEXTPAGE): a grid's worth on, only while a page lies beyond the grid; one page on when
    // enlarged, not past the last.
    void showNextPage();
    // Previous (GETPREVPAGE): a grid's worth back, no further than page 1; one page back when enlarged.
    void showPreviousPage();
    // A page chosen in the jump dialog or typed into the page box, kept within the report's pages.
    void setCurrentPage(int page);
    // The grid size asked for; the grid takes it the next time it is shown.
    void setGridSize(int across, int down);
    // Makes `choice` the only zoom choice (CLEARZOOMVALUES, then that one).
    void chooseZoom(int choice);
    // A click on grid cell `cell` (1-based): that cell's page, enlarged to the page width.
    void cellClicked(int cell);

    // What a redisplay takes down and builds, in this order, for the view the zoom choice asks for.
    // changeDisplay() records them as done; the window then lays out and fills that view.
    struct ViewChanges
    {
        bool destroyZoomView = false;
        bool destroyThumbnails = false;
        int createThumbnails = 0; // cells to build, 0 for none
        bool createZoomView = false;
    };
    ViewChanges changeDisplay();

    // The page grid cell `cell` shows, 0 when the cell lies past the last page.
    int pageInCell(int cell) const;
    // Whether Previous and Next have pages to go to from the grid as built.
    bool previousPossible() const { return m_currentPage != 1; }
    bool nextPossible() const { return m_currentPage + m_thumbnailsPresent <= m_imageCount; }
    // Zone 2 of the status bar: the pages the grid shows, or the enlarged page.
    QString pageText() const;

private:
    int m_imageCount = 0; // the report's pages (IMAGECOUNT)
    int m_currentPage = 1; // the page shown, or the grid's first page; 1-based (CURRENTPAGE)
    int m_pagesAcross = 1; // the grid size asked for, 1 to 10 each (PAGESACROSS)
    int m_pagesDown = 1; // (PAGESDOWN)
    int m_displayedPagesAcross = 0; // the grid size built, 0 while none is (DISPLAYEDPAGESACROSS)
    int m_displayedPagesDown = 0; // (DISPLAYEDPAGESDOWN)
    int m_thumbnailsPresent = 0; // grid cells built (THUMBNAILSPRESENT)
    bool m_zoomPresent = false; // the enlarged page's view exists (ZOOMPRESENT)
    ZoomChoices m_zoom {};
};

} // namespace tfx
