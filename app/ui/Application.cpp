// Program start: the user interface, the settings file, the desktop's windows, the controller, the sheet.
#include "app/ui/Application.h"

#include "app/ui/DesktopWindows.h"
#include "controller/Controller.h"
#include "labels/SettingsFile.h"
#include "messages/ui/SplashScreen.h"
#include "platform/ui/QtUserInterface.h"
#include "sheet/ui/BudgetSheet.h"
#include "sheet/ui/BudgetSheetWindow.h"

#include <memory>

namespace tfx {

int runProgram(const QString &document)
{
    // The splash is on the screen first: the sheet is made behind it, hidden until the splash closes.
    auto splash = std::make_unique<SplashWindow>();
    splash->showPainted();
    QtUserInterface ui;
    SettingsFile settings;
    settings.reportTo(&ui);
    DesktopWindows windows(ui);
    windows.splashShown(std::move(splash));
    Controller controller(windows, settings);
    BudgetSheet sheet(controller, windows);
    windows.showOver(&sheet.window());
    sheet.run(document);
    return 0;
}

} // namespace tfx
