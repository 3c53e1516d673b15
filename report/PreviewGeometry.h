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

// The grid (POSITIONTHUMBNAILS): `across` × `down` cells of the page's shape in a client area W × H (window
// units, toolbar included). Cells are row-major from (1, 1) below the toolbar.
struct ThumbnailLayout
{
    int totalXSeparation = 0; // room the gaps and margins take across (TOTALXSEPARATION)
    int totalYSeparation = 0; // and down (TOTALYSEPARATION)
    int thumbnailWidth = 0; // one cell's size (THUMBNAILWIDTH)
    int thumbnailHeight = 0; // (THUMBNAILHEIGHT)
    double thumbnailAspectRatio = 0; // height / width before fitting (THUMBNAILASPECTRATIO)
    std::vector<QRect> cells;
};
ThumbnailLayout positionThumbnails(int W, int H, int across, int down, double imageAspectRatio);

inline constexpr int kToolbarHeight = 18;

// The zoom ratio (CONFIGUREZOOMRATIO): the first choice set wins; `found` is false when none of the zoom
// choices is set.
struct ZoomRatio
{
    bool found = false;
    double zoomModifier = 1.0; // the enlarged page's scale factor
    bool horizontalScrollBar = true;
    QString zoneText;
};
ZoomRatio configureZoomRatio(const ZoomChoices &choices, int windowWidth, int imageWidth);

// The zoom pop-up's text with the current choice checked, and the items it lists (1-based order).
QString zoomPopupText(const ZoomChoices &choices);
struct PopupItem
{
    QString text;
    bool checked = false;
};
std::vector<PopupItem> popupItems(const QString &text); // separators left out

// Zone 2 of the status bar for the grid and for the enlarged page.
QString gridPageText(int currentPage, int thumbnailsPresent, int imageCount);
QString singlePageText(int currentPage, int imageCount);

} // namespace tfx
