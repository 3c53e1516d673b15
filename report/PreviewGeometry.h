// The preview's arithmetic in window units: grid cells, zoom factors, the zoom pop-up and page texts.
#pragma once

#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace tfx {

// The seven zoom choices in menu order; exactly one is set after every change.
enum ZoomChoice : int {
    ZOOMNOZOOM,
    ZOOMPAGEWIDTH,
    ZOOM50,
    ZOOM75,
    ZOOM100,
    ZOOM200,
    ZOOM300,
    ZoomChoiceCount
};
using ZoomChoices = std::array<bool, ZoomChoiceCount>;

// POSITIONTHUMBNAILS: `across` × `down` cells of the page's shape in a client area W × H (window
// units, toolbar included). Cells are row-major from (1, 1) below the toolbar.
struct ThumbnailLayout
{
    int TOTALXSEPARATION = 0;
    int TOTALYSEPARATION = 0;
    int THUMBNAILWIDTH = 0;
    int THUMBNAILHEIGHT = 0;
    double THUMBNAILASPECTRATIO = 0;
    std::vector<QRect> cells;
};
ThumbnailLayout positionThumbnails(int W, int H, int across, int down, double IMAGEASPECTRATIO);

inline constexpr int kToolbarHeight = 18;

// CONFIGUREZOOMRATIO: the first choice set wins; `found` is false when none of the zoom choices is set.
struct ZoomRatio
{
    bool found = false;
    double ZOOMMODIFIER = 1.0;
    bool horizontalScrollBar = true;
    QString zoneText;
};
ZoomRatio configureZoomRatio(const ZoomChoices &choices, int windowWidth, int IMAGEWIDTH);

// The zoom pop-up's text with the current choice checked, and the items it lists (1-based order).
QString zoomPopupText(const ZoomChoices &choices);
struct PopupItem
{
    QString text;
    bool checked = false;
};
std::vector<PopupItem> popupItems(const QString &text); // separators left out

// Zone 2 of the status bar for the grid and for the enlarged page.
QString gridPageText(int CURRENTPAGE, int THUMBNAILSPRESENT, int IMAGECOUNT);
QString singlePageText(int CURRENTPAGE, int IMAGECOUNT);

} // namespace tfx
