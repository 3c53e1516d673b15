// The budget sheet's dispatch: which action runs for which control number and event kind, and which
// command each numbered menu item gives.
#pragma once

#include <optional>

namespace tfx {

enum class SheetEvent {
    Selected, // a control received the focus
    CloseRequest, // the window is asked to close (no control)
    Accepted, // an entry was left with a changed value, or a need box was ticked or cleared
};

enum class SheetAction {
    Nothing,
    SaveAndLeave, // saveRecord, then leave the loop
    RecalculateAndSave, // recalculate, saveRecord
    // Recalculate and saveRecord when the record holds a change no recalculation has taken yet; else
    // nothing, for the sheet shows it already (a change recalculates, redraws and saves once).
    SelectedRecalculate,
};

// What the user can ask of the program from its menus and keys.
enum class Command {
    New,
    Open,
    SaveAs,
    Exit,
    Report,
    DebtPlan,
    BudgetDetails,
    Undo,
    Redo,
    ExpenseLabels,
    DebtLabels,
    NumberFormat,
    HelpContents,
    HelpSearch,
    HomePage,
    About,
    ExampleBudget,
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

// The command of a menu item numbered in the window definition; nothing for the two menus themselves
// and for numbers that name no item.
std::optional<Command> menuCommand(int number);

} // namespace tfx
