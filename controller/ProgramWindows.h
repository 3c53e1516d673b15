// Every window the program's commands open, asked for through one interface: the GUI implements it.
#pragma once

#include "labels/LineNames.h"
#include "platform/UserInterface.h"

#include <QString>

namespace tfx {

class DocumentCommands;
class SettingsFile;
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
    // The label editors: what was typed is in `labels`; OK stores it in the settings file, or, with
    // "Keep these names with this budget" ticked (as it opens when `keptWithBudget`), leaves the file
    // alone and says so (editExpenseLabels, editDebtLabels).
    virtual LabelEditing editExpenseLabels(Labels &labels, SettingsFile &settings, bool keptWithBudget) = 0;
    virtual LabelEditing editDebtLabels(Labels &labels, SettingsFile &settings, bool keptWithBudget) = 0;
    // "Currency and Number Format...": true when a format was chosen and stored as the labels' "fcurr".
    virtual bool chooseNumberFormat(Labels &labels, SettingsFile &settings) = 0;
    // The about box, whose link leads to `homePage` (AboutBox).
    virtual void aboutBox(const QString &homePage) = 0;
    // The guide, at its contents or at its search.
    virtual void helpContents() = 0;
    virtual void helpSearch() = 0;
};

} // namespace tfx
