// The budget sheet's dispatch: which action runs for which control number and event kind.
#pragma once

namespace tfx {

enum class SheetEvent {
    Chosen, // a menu item was picked
    Selected, // a control received the focus
    CloseRequest, // the window is asked to close (no control)
    Accepted, // an entry was left with a changed value, or a need box was ticked or cleared
};

enum class SheetAction {
    Nothing,
    SaveAndLeave, // saveRecord, then leave the loop
    FileNew,
    FileOpen,
    FileSaveAs,
    Report, // saveRecord, the report, openDocument
    CustomNames, // editExpenseLabels, deriveCaptions
    CustomDebtNames, // editDebtLabels, deriveCaptions
    HomePage,
    AboutBox,
    RecalculateAndSave, // recalculateAndRedisplay, saveRecord
    // recalculateAndRedisplay; saveRecord unless the document already holds the record (a change saves once)
    SelectedRecalculate,
};

inline constexpr int kIncomeControl = 32; // ?MOV:INCOME

// Menu and item numbers 1..11.
enum MenuNumber : int {
    MenuFile = 1,
    MenuFileNew = 2,
    MenuFileOpen = 3,
    MenuFileSaveAs = 4,
    MenuFileExit = 5,
    MenuReport = 6,
    MenuCustomExpense = 7,
    MenuCustomDebt = 8,
    MenuHelp = 9,
    MenuHomePage = 10,
    MenuHelpAbout = 11,
};

// The first matching row of the dispatch table; `control` is ignored for a close request.
SheetAction dispatchAction(int control, SheetEvent event);

} // namespace tfx
