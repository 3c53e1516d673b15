// Program start: the state, the user interface, the settings file and the hooks of the sheet's windows.
#include "app/Application.h"

#include "budget/ProgramState.h"
#include "labels/SettingsFile.h"
#include "messages/QtUserInterface.h"
#include "sheet/BudgetSheet.h"

namespace tfx {

SheetHooks programHooks(BudgetSheet &sheet, const ProgramOptions &options)
{
    SheetHooks hooks;
    // One line per window or command; each owner wires its own here, for instance
    //     hooks.aboutBox = [&sheet] { AboutBox(sheet.ui()); };
    (void)sheet;

    if (!options.showSplash)
        hooks.splashScreen = nullptr;
    if (!options.showFirstUseNotice)
        hooks.newFileOpened = nullptr;
    return hooks;
}

int runProgram(const ProgramOptions &options)
{
    ProgramState state;
    QtUserInterface ui;
    SettingsFile settings;
    BudgetSheet sheet(state, ui, settings);
    sheet.hooks() = programHooks(sheet, options);
    if (options.onEventLoop)
        sheet.setLoopStarted([&sheet, &options] { options.onEventLoop(sheet); });
    sheet.run();
    return 0;
}

} // namespace tfx
