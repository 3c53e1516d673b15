// Grid placement with whole-number division, the zoom table and the texts the preview shows.
#include "report/PreviewGeometry.h"

#include <QStringList>

#include <algorithm>

namespace tfx {

namespace {

struct ZoomRow
{
    ZoomChoice choice;
    double factor; // 0: fit the window's width
    bool horizontalScrollBar;
    const char *zoneText;
};

// Checked in this order; No Zoom is the grid and has no row.
constexpr ZoomRow kZoomTable[] = {
    {ZOOMPAGEWIDTH, 0.0, false, "Zoom (Page Width)"},
    {ZOOM50, 0.5, true, "Zoom (50%)"},
    {ZOOM75, 0.75, true, "Zoom (75%)"},
    {ZOOM100, 1.0, true, "Zoom (100%)"},
    {ZOOM200, 2.0, true, "Zoom (200%)"},
    {ZOOM300, 3.0, true, "Zoom (300%)"},
};

const char *const kPopupTemplate = "-No Zoom|-|-Page Width|-50%|-75%|-100%|-200%|-300%";

} // namespace

ThumbnailLayout positionThumbnails(int W, int H, int across, int down, double IMAGEASPECTRATIO)
{
    ThumbnailLayout g;
    g.TOTALXSEPARATION = 3 * (across - 1) + 2;
    g.TOTALYSEPARATION = 3 * (down - 1) + 2;
    g.THUMBNAILWIDTH = (W - g.TOTALXSEPARATION) / across;
    g.THUMBNAILHEIGHT = (H - kToolbarHeight - g.TOTALYSEPARATION) / down;
    // A window squeezed below the room the gaps need leaves no cell to draw in.
    if (g.THUMBNAILWIDTH < 0)
        g.THUMBNAILWIDTH = 0;
    if (g.THUMBNAILHEIGHT < 0)
        g.THUMBNAILHEIGHT = 0;
    g.THUMBNAILASPECTRATIO
        = g.THUMBNAILWIDTH > 0 ? double(g.THUMBNAILHEIGHT) / double(g.THUMBNAILWIDTH) : 0.0;
    if (IMAGEASPECTRATIO > g.THUMBNAILASPECTRATIO)
        g.THUMBNAILWIDTH = static_cast<int>(g.THUMBNAILHEIGHT / IMAGEASPECTRATIO);
    else
        g.THUMBNAILHEIGHT = static_cast<int>(g.THUMBNAILWIDTH * IMAGEASPECTRATIO);

    int y = 1;
    for (int row = 0; row < down; ++row) {
        int x = 1;
        for (int column = 0; column < across; ++column) {
            g.cells.emplace_back(x, y, g.THUMBNAILWIDTH, g.THUMBNAILHEIGHT);
            x += g.THUMBNAILWIDTH + 3;
        }
        y += g.THUMBNAILHEIGHT + 3;
    }
    return g;
}

ZoomRatio configureZoomRatio(const ZoomChoices &choices, int windowWidth, int IMAGEWIDTH)
{
    for (const ZoomRow &row : kZoomTable) {
        if (!choices[row.choice])
            continue;
        ZoomRatio ratio;
        ratio.found = true;
        if (row.factor > 0)
            ratio.ZOOMMODIFIER = row.factor;
        else
            ratio.ZOOMMODIFIER = IMAGEWIDTH > 0 ? double(windowWidth) / double(IMAGEWIDTH) : 1.0;
        ratio.horizontalScrollBar = row.horizontalScrollBar;
        ratio.zoneText = QString::fromLatin1(row.zoneText);
        return ratio;
    }
    return {};
}

QString zoomPopupText(const ZoomChoices &choices)
{
    QStringList items = QString::fromLatin1(kPopupTemplate).split(QLatin1Char('|'));
    // Item n of the pop-up is choice n - 1; separators are not counted.
    for (int choice = 0; choice < ZoomChoiceCount; ++choice) {
        if (!choices[choice])
            continue;
        int n = -1;
        for (QString &item : items) {
            if (item == QLatin1String("-"))
                continue;
            if (++n == choice) {
                item[0] = QLatin1Char('+');
                break;
            }
        }
        break;
    }
    return items.join(QLatin1Char('|'));
}

std::vector<PopupItem> popupItems(const QString &text)
{
    std::vector<PopupItem> result;
    for (const QString &item : text.split(QLatin1Char('|'))) {
        if (item.isEmpty() || item == QLatin1String("-"))
            continue;
        const bool marked = item.front() == QLatin1Char('+') || item.front() == QLatin1Char('-');
        result.push_back({marked ? item.mid(1) : item, item.front() == QLatin1Char('+')});
    }
    return result;
}

QString gridPageText(int CURRENTPAGE, int THUMBNAILSPRESENT, int IMAGECOUNT)
{
    if (THUMBNAILSPRESENT > 1 && CURRENTPAGE != IMAGECOUNT) {
        const int last = std::min(CURRENTPAGE + THUMBNAILSPRESENT - 1, IMAGECOUNT);
        return QStringLiteral("Pages %1-%2 of %3").arg(CURRENTPAGE).arg(last).arg(IMAGECOUNT);
    }
    return singlePageText(CURRENTPAGE, IMAGECOUNT);
}

QString singlePageText(int CURRENTPAGE, int IMAGECOUNT)
{
    return QStringLiteral("Page %1 of %2").arg(CURRENTPAGE).arg(IMAGECOUNT);
}

} // namespace tfx
