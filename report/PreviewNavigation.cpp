// The preview's moves through the pages and between its two views.
#include "report/PreviewNavigation.h"

#include <algorithm>

namespace tfx {

// Tracks the preview's page, grid size and zoom as plain values and leaves the widgets to the
// window. Choices record what is wanted; changeDisplay() compares that with what is noted as built
// and returns the difference. It also marks the changes as done, so the caller must carry out each
// one it gets. Grid paging steps by the number of cells built, so changeDisplay() has to run after
// a new grid size or a return to the grid before paging follows it.
PreviewNavigation::PreviewNavigation(int imageCount)
    : m_imageCount(imageCount)
{
    m_zoom[ZOOMNOZOOM] = true;
}

void PreviewNavigation::showNextPage()
{
    if (gridView()) {
        // From page 5 with 4 cells, 9 pages allow a move to page 9, but with 8 pages the position
        // stays.
        if (m_currentPage + m_thumbnailsPresent <= m_imageCount)
            m_currentPage += m_thumbnailsPresent;
    } else if (m_currentPage != m_imageCount) {
        m_currentPage += 1;
    }
}

void PreviewNavigation::showPreviousPage()
{
    if (gridView()) {
        m_currentPage -= m_thumbnailsPresent;
        // A step from page 3 with 4 cells gives -1, which becomes page 1.
        if (m_currentPage < 1)
            m_currentPage = 1;
    } else if (m_currentPage != 1) {
        m_currentPage -= 1;
    }
}

// std::clamp requires an upper bound no lower than the lower one, hence the inner max for a count
// of 0.
void PreviewNavigation::setCurrentPage(int page)
{
    // The dialogs and the page box keep to the range already; an empty report still shows "page 1".
    m_currentPage = std::clamp(page, 1, std::max(1, m_imageCount));
}

void PreviewNavigation::setGridSize(int across, int down)
{
    m_pagesAcross = across;
    m_pagesDown = down;
}

void PreviewNavigation::chooseZoom(int choice)
{
    // The choice must be a valid ZoomChoice below ZoomChoiceCount, as it is used as an index
    // unchecked.
    m_zoom.fill(false);
    m_zoom[static_cast<std::size_t>(choice)] = true;
}

void PreviewNavigation::cellClicked(int cell)
{
    // With page 5 in the first cell, a click on cell 3 opens page 7. The cell should be one for
    // which pageInCell() is not 0, because the sum is not limited here.
    m_currentPage += cell - 1;
    chooseZoom(ZOOMPAGEWIDTH);
}

PreviewNavigation::ViewChanges PreviewNavigation::changeDisplay()
{
    ViewChanges changes;
    if (gridView()) {
        changes.destroyZoomView = m_zoomPresent;
        m_zoomPresent = false;
        // Paging alone leaves the sizes equal, so existing cells are kept and only need filling
        // again.
        if (m_pagesDown != m_displayedPagesDown || m_pagesAcross != m_displayedPagesAcross) {
            changes.destroyThumbnails = m_thumbnailsPresent != 0;
            changes.createThumbnails = m_pagesAcross * m_pagesDown;
            m_thumbnailsPresent = changes.createThumbnails;
            m_displayedPagesDown = m_pagesDown;
            m_displayedPagesAcross = m_pagesAcross;
        }
    } else {
        changes.destroyThumbnails = m_thumbnailsPresent != 0;
        m_thumbnailsPresent = 0;
        // Going from one enlarged zoom to another keeps the existing view.
        changes.createZoomView = !m_zoomPresent;
        m_zoomPresent = true;
        // So the grid is built again when it returns.
        m_displayedPagesDown = m_displayedPagesAcross = 0;
    }
    return changes;
}

int PreviewNavigation::pageInCell(int cell) const
{
    const int page = m_currentPage + cell - 1;
    return page <= m_imageCount ? page : 0;
}

QString PreviewNavigation::pageText() const
{
    return gridView() ? gridPageText(m_currentPage, m_thumbnailsPresent, m_imageCount)
                      : singlePageText(m_currentPage, m_imageCount);
}

} // namespace tfx
