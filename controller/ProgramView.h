// What the controller tells the window that shows the program: which parts to show anew.
#pragma once

namespace tfx {

// What a view shows anew after a change; or-ed together, announced once per change.
enum ViewChange : unsigned {
    FiguresChanged = 1, // every value, entry, need box and caption
    TitleChanged = 2, // the window title names another document
    HistoryChanged = 4, // what Undo and Redo would take back
    NumberFormatChanged = 8, // amounts are written another way: the controls are placed again, then shown
    Leaving = 16, // the user has left: the sheet's loop ends
    RecentChanged = 32, // the list of budgets opened last (Controller::recentBudgets)
};

// Kept free of the record headers, so that a window's moc can read it. The controller calls only this,
// never a widget.
class ProgramView
{
public:
    virtual ~ProgramView() = default;
    virtual void programChanged(unsigned changes) = 0;
    // Start-up steps 5 to 7: the sheet shown maximized with its icon, laid out for the screen.
    virtual void showSheet() = 0;
    // After step 11: the first control has the focus and its text selected, as Tab leaves it.
    virtual void focusFirstControl() = 0;
    // The document's file was changed, replaced or removed by another program: the view hands what its
    // focused entry holds to Controller::outsideChange, as it does with a command.
    virtual void documentChangedOutside() = 0;
};

} // namespace tfx
