// Each window the program asks for, opened over the sheet: one line per window, wired in this one place.
#include "app/ui/DesktopWindows.h"

#include "controller/ProgramState.h"
#include "help/ui/HelpWindow.h"
#include "labels/ui/LabelEditor.h"
#include "messages/ui/AboutBox.h"
#include "messages/ui/NewFileOpened.h"
#include "messages/ui/SplashScreen.h"
#include "plan/PlanModel.h"
#include "plan/PlanSettingsFormat.h"
#include "plan/ui/DebtPlanWindow.h"
#include "report/ui/BudgetDetailsReport.h"
#include "report/ui/BudgetReport.h"
#include "sheet/ui/BudgetSheetWindow.h"
#include "sheet/ui/NumberFormatDialog.h"

#include <QFileInfo>
#include <QWidget>

#include <cstdlib>

namespace tfx {

// Stands between the program and the real user interface: plain boxes are passed on to it, while
// larger windows are built here over the sheet. runProgram makes the interface before this object,
// so it also outlives it.
DesktopWindows::DesktopWindows(UserInterface &boxes)
    : m_ui(boxes)
{ }

// Defined here because deleting the splash through its unique_ptr needs the complete SplashWindow
// type, which this file includes.
DesktopWindows::~DesktopWindows() = default;

// Takes ownership of the splash that runProgram has already painted, and keeps it until
// splashScreen uses it up.
void DesktopWindows::splashShown(std::unique_ptr<SplashWindow> splash)
{
    m_splash = std::move(splash);
}

int DesktopWindows::messageBox(
    const QString &caption, const QString &text, MessageIcon icon, int buttons, int defaultButton)
{
    return m_ui.messageBox(caption, text, icon, buttons, defaultButton);
}

int DesktopWindows::choiceBox(const QString &caption, const QString &text, MessageIcon icon,
    const QStringList &choices, int defaultChoice)
{
    return m_ui.choiceBox(caption, text, icon, choices, defaultChoice);
}

bool DesktopWindows::fileDialog(
    FileDialogKind kind, const QString &title, const QString &filter, QString &path)
{
    return m_ui.fileDialog(kind, title, filter, path);
}

void DesktopWindows::halt(const QString &text)
{
    m_ui.halt(text);
    std::abort(); // not reached: halt ends the program
}

void DesktopWindows::beep()
{
    m_ui.beep();
}

void DesktopWindows::openUrl(const QString &url)
{
    m_ui.openUrl(url);
}

QString DesktopWindows::defaultPrinterName()
{
    return m_ui.defaultPrinterName();
}

void DesktopWindows::splashScreen()
{
    // Only the first call after splashShown finds a window waiting; later calls open a splash of
    // their own.
    if (!m_splash) {
        SplashScreen();
        return;
    }
    // The window is destroyed once exec returns, which also leaves the pointer null for the next
    // call.
    m_splash->exec();
    m_splash.reset();
}

void DesktopWindows::firstUseNotice()
{
    showNewFileOpened(m_sheet);
}

void DesktopWindows::report(ProgramState &state, DocumentCommands &documents)
{
    // Passes this object as the user interface, so whatever the report asks for comes back through
    // the methods here.
    BudgetReport report(state, documents, *this, m_sheet);
    report.run();
}

// The state is const: changed settings are returned as bytes, and it is up to the caller to keep
// them.
QByteArray DesktopWindows::debtPlan(const ProgramState &state)
{
    const PlanSettings kept = planSettingsFromBytes(state.planSettings);
    const PlanModel model(state.record, state.results, state.labels, state.numbers, currentMonth(), kept);
    DebtPlanWindow plan(model, *this, m_sheet);
    plan.exec();
    // Unchanged settings give back the stored bytes themselves, not a new encoding. A budget that
    // keeps none thus still has none after the window was merely looked at.
    return plan.settings() == kept ? state.planSettings : planSettingsBytes(plan.settings());
}

// The plan's outcome in the order the household chose, from the plan settings kept with the budget.
void DesktopWindows::budgetDetails(const ProgramState &state)
{
    const PlanModel plan(state.record, state.results, state.labels, state.numbers, currentMonth(),
        planSettingsFromBytes(state.planSettings));
    // Taken from a plan model built from the same inputs as the plan window's, so the printed
    // outcome follows the same settings.
    const DetailsPlan outcome {planOrderName(plan.order()), plan.sentence(), plan.amountSummary()};
    BudgetDetailsReport details(*this);
    details.previewAndPrint(budgetDetailsRows(QFileInfo(state.documentPath).fileName(), state.record,
                                state.results, state.labels, outcome, state.numbers),
        state.numbers, m_sheet);
}

LabelEditing DesktopWindows::editExpenseLabels(Labels &labels, SettingsFile &settings, bool keptWithBudget)
{
    // The tfx:: is needed: without it the name would find this method itself, which hides the free
    // function.
    return tfx::editExpenseLabels(labels, settings, *this, m_sheet, keptWithBudget);
}

LabelEditing DesktopWindows::editDebtLabels(Labels &labels, SettingsFile &settings, bool keptWithBudget)
{
    return tfx::editDebtLabels(labels, settings, *this, m_sheet, keptWithBudget);
}

bool DesktopWindows::chooseNumberFormat(Labels &labels, SettingsFile &settings)
{
    return tfx::chooseNumberFormat(labels, settings, m_sheet);
}

void DesktopWindows::aboutBox(const QString &homePage)
{
    AboutBox(*this, homePage, m_sheet);
}

// The help window takes the sheet's Exit key along, so Ctrl+Q works while it has the focus.
void DesktopWindows::helpContents()
{
    // Without a sheet window there is nothing to open over and no Exit item to take along, so the
    // request is dropped.
    if (m_sheet)
        showHelpContents(*m_sheet, m_sheet->menuItem(MenuFileExit));
}

void DesktopWindows::helpSearch()
{
    // The same condition as for the contents, since the sheet is dereferenced here too.
    if (m_sheet)
        showHelpSearch(*m_sheet, m_sheet->menuItem(MenuFileExit));
}

} // namespace tfx
