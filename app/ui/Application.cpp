// Program start: the state, the user interface, the settings file and the hooks of the sheet's windows.
#include "app/ui/Application.h"

#include "controller/ProgramState.h"
#include "help/ui/HelpWindow.h"
#include "labels/HomePageSetting.h"
#include "labels/SettingsFile.h"
#include "labels/ui/LabelEditor.h"
#include "messages/HomePage.h"
#include "messages/ui/AboutBox.h"
#include "messages/ui/NewFileOpened.h"
#include "messages/ui/SplashScreen.h"
#include "plan/PlanModel.h"
#include "plan/ui/DebtPlanWindow.h"
#include "platform/ui/QtUserInterface.h"
#include "report/ui/BudgetReport.h"
#include "sheet/ui/BudgetSheet.h"
#include "sheet/ui/BudgetSheetWindow.h"
#include "sheet/ui/NumberFormatDialog.h"

#include <memory>

namespace tfx {

SheetHooks programHooks(BudgetSheet &sheet, const ProgramOptions &options)
{
    SheetHooks hooks;
    // One line per window or command; each owner wires its own here.
    // The small windows, the label editors and help: modal over (or, for help, owned by) the sheet.
    QWidget *window = &sheet.window();
    hooks.splashScreen = [] { SplashScreen(); };
    hooks.newFileOpened = [window] { showNewFileOpened(window); };
    hooks.aboutBox = [&sheet, window] { AboutBox(sheet.ui(), homePageAddress(sheet.settings()), window); };
    hooks.customNames
        = [&sheet, window] { editExpenseLabels(sheet.state().labels, sheet.settings(), sheet.ui(), window); };
    hooks.customDebtNames
        = [&sheet, window] { editDebtLabels(sheet.state().labels, sheet.settings(), sheet.ui(), window); };
    hooks.numberFormat
        = [&sheet, window] { chooseNumberFormat(sheet.state().labels, sheet.settings(), window); };
    QAction *exit = sheet.window().menuItem(MenuFileExit);
    hooks.helpContents = [window, exit] { showHelpContents(*window, exit); };
    hooks.helpSearch = [window, exit] { showHelpSearch(*window, exit); };
    hooks.debtPlan = [&sheet, window] {
        const ProgramState &state = sheet.state();
        const PlanModel model(state.record, state.results, state.labels, state.numbers, currentMonth());
        DebtPlanWindow plan(model, sheet.ui(), window);
        plan.exec();
    };

    if (!options.showSplash)
        hooks.splashScreen = nullptr;
    if (!options.showFirstUseNotice)
        hooks.newFileOpened = nullptr;
    return hooks;
}

Program::Program(
    ProgramState &state, UserInterface &ui, SettingsFile &settings, const ProgramOptions &options)
    : m_sheet(state, ui, settings, {}, [this, &state, &ui, &settings](SheetDisplay &window) {
        auto documents = std::make_unique<StoreDocuments>(state, ui, settings, window);
        m_documents = &documents->commands();
        return documents;
    })
{
    m_sheet.hooks() = programHooks(m_sheet, options);
    // The report works on the document file itself, through the commands the sheet was given.
    m_sheet.hooks().report = [this] {
        BudgetReport report(m_sheet.state(), *m_documents, m_sheet.ui(), &m_sheet.window());
        report.run();
    };
}

int runProgram(const ProgramOptions &options)
{
    // The splash is on the screen first: the sheet is made behind it, hidden until the splash closes.
    std::unique_ptr<SplashWindow> splash;
    if (options.showSplash) {
        splash = std::make_unique<SplashWindow>();
        splash->showPainted();
    }
    ProgramState state;
    QtUserInterface ui;
    SettingsFile settings;
    settings.reportTo(&ui);
    Program program(state, ui, settings, options);
    BudgetSheet &sheet = program.sheet();
    if (splash) {
        sheet.hooks().splashScreen = [&splash] {
            splash->exec();
            splash.reset();
        };
    }
    sheet.setGivenDocument(options.document);
    if (options.onEventLoop)
        sheet.setLoopStarted([&sheet, &options] { options.onEventLoop(sheet); });
    sheet.run();
    return 0;
}

} // namespace tfx
