// Every window the program's commands open, asked for through one interface: the GUI implements it.
#pragma once

#include "platform/UserInterface.h"

#include <QString>

namespace tfx {

class DocumentCommands;
class SettingsFile;
struct Labels;
struct ProgramState;

// Beside the boxes and file dialogs of UserInterface, the windows the program shows. Each call returns
// when its window is closed (help stays open beside the sheet).
class ProgramWindows : public UserInterface
{
public:
    // Start-up step 4, before the sheet is shown (SplashScreen).
    virtual void splashScreen() = 0;
    // Start-up step 12, when the start created the document it opened (showNewFileOpened).
    virtual void firstUseNotice() = 0;
    // The budget report on the open document; sets state.reportResponse.
    virtual void report(ProgramState &state, DocumentCommands &documents) = 0;
    // The debt-free plan of the figures the sheet shows. Returns the plan settings as the household left
    // them in the window (as plan/PlanSettingsFormat writes them): state.planSettings itself when
    // nothing was changed.
    virtual QByteArray debtPlan(const ProgramState &state) = 0;
    // The budget details printout of the figures the sheet shows, in its preview.
    virtual void budgetDetails(const ProgramState &state) = 0;
    // The label editors: a label stored with OK is in `labels` and in the settings file
    // (editExpenseLabels, editDebtLabels).
    virtual void editExpenseLabels(Labels &labels, SettingsFile &settings) = 0;
    virtual void editDebtLabels(Labels &labels, SettingsFile &settings) = 0;
    // "Currency and Number Format...": true when a format was chosen and stored as the labels' "fcurr".
    virtual bool chooseNumberFormat(Labels &labels, SettingsFile &settings) = 0;
    // The about box, whose link leads to `homePage` (AboutBox).
    virtual void aboutBox(const QString &homePage) = 0;
    // The guide, at its contents or at its search.
    virtual void helpContents() = 0;
    virtual void helpSearch() = 0;
};

} // namespace tfx
