// The dispatch table of the budget sheet, searched first row first.
#include "sheet/SheetDispatch.h"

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
    {MenuFileNew, MenuFileNew, E::Chosen, A::FileNew},
    {MenuFileOpen, MenuFileOpen, E::Chosen, A::FileOpen},
    {MenuFileSaveAs, MenuFileSaveAs, E::Chosen, A::FileSaveAs},
    {MenuFileExit, MenuFileExit, E::Chosen, A::SaveAndLeave},
    {MenuReport, MenuReport, E::Chosen, A::Report},
    {MenuCustomExpense, MenuCustomExpense, E::Chosen, A::CustomNames},
    {MenuCustomDebt, MenuCustomDebt, E::Chosen, A::CustomDebtNames},
    {MenuHomePage, MenuHomePage, E::Chosen, A::HomePage},
    {MenuHelpAbout, MenuHelpAbout, E::Chosen, A::AboutBox},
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

} // namespace tfx
