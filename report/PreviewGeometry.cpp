// Grid placement with whole-number division, the zoom table and the texts the preview shows.
#include "report/PreviewGeometry.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace tfx {

namespace {

// Works out the preview's grid cells, zoom factors and wording from arguments and constant tables,
// keeping no state between calls. Each table row ties an enlarging choice to its factor, scroll
// bar and status text, and configureZoomRatio() takes the first row whose choice is set. The
// pop-up travels as one string: zoomPopupText() marks the current choice in it, and popupItems()
// splits it into entries with their check marks.
struct ZoomRow
{
    ZoomChoice choice;
    double factor; // 0: fit the window's width
    bool horizontalScrollBar;
    const char *zoneText;
};

// Checked in this order; No Zoom is the grid and has no row.
constexpr ZoomRow kZoomTable[] = {
    {ZOOMPAGEWIDTH, 0.0, false, QT_TRANSLATE_NOOP("tfx::PreviewGeometry", "Zoom (Page Width)")},
    {ZOOM50, 0.5, true, QT_TRANSLATE_NOOP("tfx::PreviewGeometry", "Zoom (50%)")},
    {ZOOM75, 0.75, true, QT_TRANSLATE_NOOP("tfx::PreviewGeometry", "Zoom (75%)")},
    {ZOOM100, 1.0, true, QT_TRANSLATE_NOOP("tfx::PreviewGeometry", "Zoom (100%)")},
    {ZOOM200, 2.0, true, QT_TRANSLATE_NOOP("tfx::PreviewGeometry", "Zoom (200%)")},
    {ZOOM300, 3.0, true, QT_TRANSLATE_NOOP("tfx::PreviewGeometry", "Zoom (300%)")},
};

// The pop-up's items, "|" between them, each after "-" (unchecked); "-" alone is a separator.
const char *const kPopupTemplate
    = QT_TRANSLATE_NOOP("tfx::PreviewGeometry", "-No Zoom|-|-Page Width|-50%|-75%|-100%|-200%|-300%");

} // namespace

ThumbnailLayout positionThumbnails(int W, int H, int across, int down, double imageAspectRatio)
{
    ThumbnailLayout g;
    // Three units separate neighbouring cells and one is kept at each outer edge. Three cells
    // across take 3 * 2 + 2 = 8, so a width of 308 leaves 100 for each, at x 1, 104 and 207.
    g.totalXSeparation = 3 * (across - 1) + 2;
    g.totalYSeparation = 3 * (down - 1) + 2;
    // Both counts must be at least 1, since they are divisors here.
    g.thumbnailWidth = (W - g.totalXSeparation) / across;
    g.thumbnailHeight = (H - kToolbarHeight - g.totalYSeparation) / down;
    // A window squeezed below the room the gaps need leaves no cell to draw in.
    if (g.thumbnailWidth < 0)
        g.thumbnailWidth = 0;
    if (g.thumbnailHeight < 0)
        g.thumbnailHeight = 0;
    g.thumbnailAspectRatio
        = g.thumbnailWidth > 0 ? double(g.thumbnailHeight) / double(g.thumbnailWidth) : 0.0;
    // Shrinks one side so the cell takes the page's shape. A 100 by 100 cell has ratio 1.0; a page
    // of ratio 1.294 is taller, so the width drops to 77, while one of 0.773 keeps the width and
    // the height drops to 77. The division cannot be by zero, as the page's ratio is above a
    // non-negative one here.
    if (imageAspectRatio > g.thumbnailAspectRatio)
        g.thumbnailWidth = static_cast<int>(g.thumbnailHeight / imageAspectRatio);
    else
        g.thumbnailHeight = static_cast<int>(g.thumbnailWidth * imageAspectRatio);

    // Cells are packed from the top left with fixed gaps, so room freed by the fitting stays at
    // the right or bottom. The toolbar's height is not added to y.
    int y = 1;
    for (int row = 0; row < down; ++row) {
        int x = 1;
        for (int column = 0; column < across; ++column) {
            g.cells.emplace_back(x, y, g.thumbnailWidth, g.thumbnailHeight);
            x += g.thumbnailWidth + 3;
        }
        y += g.thumbnailHeight + 3;
    }
    return g;
}

ZoomRatio configureZoomRatio(const ZoomChoices &choices, int windowWidth, int imageWidth)
{
    for (const ZoomRow &row : kZoomTable) {
        if (!choices[row.choice])
            continue;
        ZoomRatio ratio;
        ratio.found = true;
        // Page width has no fixed factor: a window of 900 over an image of 600 gives 1.5. An image
        // without width falls back to 1.0 instead of dividing by zero.
        if (row.factor > 0)
            ratio.zoomModifier = row.factor;
        else
            ratio.zoomModifier = imageWidth > 0 ? double(windowWidth) / double(imageWidth) : 1.0;
        ratio.horizontalScrollBar = row.horizontalScrollBar;
        ratio.zoneText = QCoreApplication::translate("tfx::PreviewGeometry", row.zoneText);
        return ratio;
    }
    return {};
}

QString zoomPopupText(const ZoomChoices &choices)
{
    // Marking goes by position, so a translation must keep the items, their order and their
    // leading "-".
    QStringList items
        = QCoreApplication::translate("tfx::PreviewGeometry", kPopupTemplate).split(QLatin1Char('|'));
    // Item n of the pop-up is choice n - 1; separators are not counted.
    for (int choice = 0; choice < ZoomChoiceCount; ++choice) {
        if (!choices[choice])
            continue;
        // Counting starts at -1 so the first real item becomes 0. For ZOOM50, which is 2, "-No
        // Zoom" is 0, the separator is skipped, "-Page Width" is 1 and "-50%" is 2, which becomes
        // "+50%".
        int n = -1;
        for (QString &item : items) {
            if (item == QLatin1String("-"))
                continue;
            if (++n == choice) {
                item[0] = QLatin1Char('+');
                break;
            }
        }
        // Only the first choice set is marked, even if more are.
        break;
    }
    return items.join(QLatin1Char('|'));
}

std::vector<PopupItem> popupItems(const QString &text)
{
    std::vector<PopupItem> result;
    for (const QString &item : text.split(QLatin1Char('|'))) {
        // Skipping empty items also keeps front() below valid, as it needs at least one character.
        if (item.isEmpty() || item == QLatin1String("-"))
            continue;
        // An item without a leading sign keeps its whole text and counts as unchecked.
        const bool marked = item.front() == QLatin1Char('+') || item.front() == QLatin1Char('-');
        result.push_back({marked ? item.mid(1) : item, item.front() == QLatin1Char('+')});
    }
    return result;
}

QString gridPageText(int currentPage, int thumbnailsPresent, int imageCount)
{
    // With page 5 first, 4 cells and 6 pages, the end is min(8, 6), giving "Pages 5-6 of 6". A
    // grid that starts on the last page shows just that one, so it takes the single-page wording.
    if (thumbnailsPresent > 1 && currentPage != imageCount) {
        const int last = std::min(currentPage + thumbnailsPresent - 1, imageCount);
        return QCoreApplication::translate("tfx::PreviewGeometry", "Pages %1-%2 of %3")
            .arg(currentPage)
            .arg(last)
            .arg(imageCount);
    }
    return singlePageText(currentPage, imageCount);
}

QString singlePageText(int currentPage, int imageCount)
{
    return QCoreApplication::translate("tfx::PreviewGeometry", "Page %1 of %2")
        .arg(currentPage)
        .arg(imageCount);
}

} // namespace tfx
