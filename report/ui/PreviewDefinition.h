// The preview window's definition: its control numbers, and the menus, toolbar buttons and spin boxes
// in the order the window is built from them.
#pragma once

#include "report/ui/PreviewWidgets.h"

#include <QIcon>
#include <QRect>

namespace tfx::preview {

enum Control : int {
    FILEMENU = 1,
    PRINT = 2,
    EXIT = 3,
    VIEWMENU = 4,
    NEXT = 5,
    PREVIOUS = 6,
    JUMP = 7,
    CHANGEDISPLAYITEM = 8,
    ZOOMMENU = 9,
    ZOOMNOZOOMITEM = 10, // .. 16: ZOOMNOZOOM + choice
    PRINTBUTTON = 17,
    EXITBUTTON = 18,
    ZOOMBUTTON = 19,
    CURRENTPAGESPIN = 20,
    PAGESACROSSSPIN = 21,
    PAGESDOWNSPIN = 22,
    MEASUREIMAGE = 100,
    ZOOMIMAGE = 102,
    FIRSTFRAME = 104,
    FIRSTCELLIMAGE = 204,
    LASTRUNTIME = 404,
};

// Grid cell n (1-based) is frame 103 + n with its page image 203 + n.
inline constexpr int frameNumber(int cell)
{
    return FIRSTFRAME - 1 + cell;
}
inline constexpr int cellImageNumber(int cell)
{
    return FIRSTCELLIMAGE - 1 + cell;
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
    {FILEMENU, 0, "?FILEMENU", "&File", "", false},
    {PRINT, FILEMENU, "?PRINT", "&Print", "Print the report", false},
    {0, FILEMENU, "", "", "", false},
    {EXIT, FILEMENU, "?EXIT", "E&xit", "Exit without printing the report", false},
    {VIEWMENU, 0, "?VIEWMENU", "&View", "", false},
    {NEXT, VIEWMENU, "?NEXT", "&Next Page(s)", "View the next page or pages of the report", false},
    {PREVIOUS, VIEWMENU, "?PREVIOUS", "&Previous Page(s)", "View the previous page or pages of the report",
        false},
    {0, VIEWMENU, "", "", "", false},
    {JUMP, VIEWMENU, "?JUMP", "&Jump to a page", "Jump to a specific page of the report", false},
    {0, VIEWMENU, "", "", "", false},
    {CHANGEDISPLAYITEM, VIEWMENU, "?CHANGEDISPLAY", "&Change Display", "Change the number of pages displayed",
        false},
    {ZOOMMENU, 0, "?ZOOMMENU", "&Zoom", "", false},
    {10, ZOOMMENU, "?ZOOMNOZOOM", "No &Zoom", "", true},
    {0, ZOOMMENU, "", "", "", false},
    {11, ZOOMMENU, "?ZOOMPAGEWIDTH", "Page &Width", "", true},
    {0, ZOOMMENU, "", "", "", false},
    {12, ZOOMMENU, "?ZOOM50", "&50 Percent", "", true},
    {13, ZOOMMENU, "?ZOOM75", "&75 Percent", "", true},
    {14, ZOOMMENU, "?ZOOM100", "&100 Percent", "", true},
    {15, ZOOMMENU, "?ZOOM200", "&200 Percent", "", true},
    {16, ZOOMMENU, "?ZOOM300", "&300 Percent", "", true},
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
    {PRINTBUTTON, "?PRINTBUTTON", &printerIcon, "Print this report", 3},
    {EXITBUTTON, "?EXITBUTTON", &exitIcon, "Exit without printing the report", 19},
    {ZOOMBUTTON, "?ZOOMBUTTON", &magnifierIcon, "Zoom in on a page of the report", 37},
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
    {CURRENTPAGESPIN, "?CURRENTPAGE", "&Page:", 60, QRect(85, 3, 33, 12), 4, ""},
    {PAGESACROSSSPIN, "?PAGESACROSS", "&Across:", 123, QRect(152, 3, 20, 12), 2,
        "Select the number of thumbnails in a row"},
    {PAGESDOWNSPIN, "?PAGESDOWN", "&Down:", 177, QRect(202, 3, 20, 12), 2,
        "Select the number of thumbnails in a column"},
};

} // namespace tfx::preview
