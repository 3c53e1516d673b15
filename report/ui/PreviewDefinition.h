// The preview window's definition: its control numbers, and the menus, toolbar buttons and spin boxes
// in the order the window is built from them.
#pragma once

#include "report/ui/PreviewWidgets.h"

#include <QCoreApplication>
#include <QIcon>
#include <QRect>

namespace tfx::preview {

// The control numbers: the definition's menus, items, buttons and spin boxes (1..22), then the
// controls made while the window runs (100..404). Object names are in the rows below.
enum Control : int {
    FileMenu = 1,
    Print = 2,
    Exit = 3,
    ViewMenu = 4,
    Next = 5,
    Previous = 6,
    Jump = 7,
    ChangeDisplayItem = 8,
    ZoomMenu = 9,
    ZoomNoZoomItem = 10, // .. 16: ZoomNoZoomItem + the zoom choice
    PrintButton = 17,
    ExitButton = 18,
    ZoomButton = 19,
    CurrentPageSpin = 20,
    PagesAcrossSpin = 21,
    PagesDownSpin = 22,
    MeasureImage = 100,
    ZoomImage = 102,
    FirstFrame = 104,
    FirstCellImage = 204,
    LastRuntime = 404,
};

// Grid cell n (1-based) is frame 103 + n with its page image 203 + n.
inline constexpr int frameNumber(int cell)
{
    return FirstFrame - 1 + cell;
}
inline constexpr int cellImageNumber(int cell)
{
    return FirstCellImage - 1 + cell;
}

// The menu bar in definition order; a row without a number is a separator of the menu above it.
struct MenuRow
{
    int number; // 0: separator
    int menu; // the menu it belongs to, 0 for a menu itself
    const char *useName;
    const char *text;
    const char *message;
    bool checkable;
};

inline constexpr MenuRow kMenuRows[] = {
    {FileMenu, 0, "?FILEMENU", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&File"), "", false},
    {Print, FileMenu, "?PRINT", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&Print"),
        QT_TRANSLATE_NOOP("tfx::ReportPreview", "Print the report"), false},
    {0, FileMenu, "", "", "", false},
    {Exit, FileMenu, "?EXIT", QT_TRANSLATE_NOOP("tfx::ReportPreview", "E&xit"),
        QT_TRANSLATE_NOOP("tfx::ReportPreview", "Exit without printing the report"), false},
    {ViewMenu, 0, "?VIEWMENU", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&View"), "", false},
    {Next, ViewMenu, "?NEXT", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&Next Page(s)"),
        QT_TRANSLATE_NOOP("tfx::ReportPreview", "View the next page or pages of the report"), false},
    {Previous, ViewMenu, "?PREVIOUS", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&Previous Page(s)"),
        QT_TRANSLATE_NOOP("tfx::ReportPreview", "View the previous page or pages of the report"), false},
    {0, ViewMenu, "", "", "", false},
    {Jump, ViewMenu, "?JUMP", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&Jump to a page"),
        QT_TRANSLATE_NOOP("tfx::ReportPreview", "Jump to a specific page of the report"), false},
    {0, ViewMenu, "", "", "", false},
    {ChangeDisplayItem, ViewMenu, "?CHANGEDISPLAY",
        QT_TRANSLATE_NOOP("tfx::ReportPreview", "&Change Display"),
        QT_TRANSLATE_NOOP("tfx::ReportPreview", "Change the number of pages displayed"), false},
    {ZoomMenu, 0, "?ZOOMMENU", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&Zoom"), "", false},
    {10, ZoomMenu, "?ZOOMNOZOOM", QT_TRANSLATE_NOOP("tfx::ReportPreview", "No &Zoom"), "", true},
    {0, ZoomMenu, "", "", "", false},
    {11, ZoomMenu, "?ZOOMPAGEWIDTH", QT_TRANSLATE_NOOP("tfx::ReportPreview", "Page &Width"), "", true},
    {0, ZoomMenu, "", "", "", false},
    {12, ZoomMenu, "?ZOOM50", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&50 Percent"), "", true},
    {13, ZoomMenu, "?ZOOM75", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&75 Percent"), "", true},
    {14, ZoomMenu, "?ZOOM100", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&100 Percent"), "", true},
    {15, ZoomMenu, "?ZOOM200", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&200 Percent"), "", true},
    {16, ZoomMenu, "?ZOOM300", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&300 Percent"), "", true},
};

// Toolbar buttons (x, y, width, height in dialog units).
struct ButtonRow
{
    int number;
    const char *useName;
    QIcon (*icon)();
    const char *tooltip;
    int x;
};

inline const ButtonRow kButtonRows[] = {
    {PrintButton, "?PRINTBUTTON", &printerIcon, QT_TRANSLATE_NOOP("tfx::ReportPreview", "Print this report"),
        3},
    {ExitButton, "?EXITBUTTON", &exitIcon,
        QT_TRANSLATE_NOOP("tfx::ReportPreview", "Exit without printing the report"), 19},
    {ZoomButton, "?ZOOMBUTTON", &magnifierIcon,
        QT_TRANSLATE_NOOP("tfx::ReportPreview", "Zoom in on a page of the report"), 37},
};

// Prompts and spin boxes of the toolbar.
struct SpinRow
{
    int number;
    const char *useName;
    const char *prompt;
    int promptX;
    QRect box;
    int digits;
    const char *message;
};

inline const SpinRow kSpinRows[] = {
    {CurrentPageSpin, "?CURRENTPAGE", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&Page:"), 60,
        QRect(85, 3, 33, 12), 4, ""},
    {PagesAcrossSpin, "?PAGESACROSS", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&Across:"), 123,
        QRect(152, 3, 20, 12), 2, "Select the number of thumbnails in a row"},
    {PagesDownSpin, "?PAGESDOWN", QT_TRANSLATE_NOOP("tfx::ReportPreview", "&Down:"), 177,
        QRect(202, 3, 20, 12), 2, "Select the number of thumbnails in a column"},
};

} // namespace tfx::preview
