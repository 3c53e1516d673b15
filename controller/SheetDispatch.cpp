// The dispatch table of the budget sheet, searched first row first.
#include "controller/SheetDispatch.h"

namespace tfx {

namespace {

struct DispatchRow
{
    int first; // control number range; 0..0 for the window itself
    int last;
    SheetEvent event;
    SheetAction action;
};

using A = SheetAction;
using E = SheetEvent;

const DispatchRow kDispatch[] = {
    {0, 0, E::CloseRequest, A::SaveAndLeave},
    // Balances and rates of every debt line; lines 9 and 10 (65, 66, 75, 76) behave like 1 to 8.
    {57, 66, E::Selected, A::SelectedRecalculate},
    {67, 76, E::Selected, A::SelectedRecalculate},
    // Every expense amount and need box.
    {88, 176, E::Selected, A::SelectedRecalculate},
    // A value accepted anywhere, the income included, is shown and stored at once.
    {kIncomeControl, kIncomeControl, E::Accepted, A::RecalculateAndSave},
    {57, 76, E::Accepted, A::RecalculateAndSave},
    {88, 176, E::Accepted, A::RecalculateAndSave},
};

} // namespace

SheetAction dispatchAction(int control, SheetEvent event)
{
    for (const DispatchRow &row : kDispatch) {
        if (row.event != event)
            continue;
        if (event == E::CloseRequest || (control >= row.first && control <= row.last))
            return row.action;
    }
    return A::Nothing;
}

std::optional<Command> menuCommand(int number)
{
    switch (number) {
    case MenuFileNew:
        return Command::New;
    case MenuFileOpen:
        return Command::Open;
    case MenuFileSaveAs:
        return Command::SaveAs;
    case MenuFileExit:
        return Command::Exit;
    case MenuReport:
        return Command::Report;
    case MenuCustomExpense:
        return Command::ExpenseLabels;
    case MenuCustomDebt:
        return Command::DebtLabels;
    case MenuHomePage:
        return Command::HomePage;
    case MenuHelpAbout:
        return Command::About;
    default:
        return std::nullopt;
    }
}

} // namespace tfx
