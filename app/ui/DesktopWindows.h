// The windows the program asks for, as Qt windows over the budget sheet; boxes and dialogs as given.
#pragma once

#include "controller/ProgramWindows.h"

#include <memory>

namespace tfx {

class BudgetSheetWindow;
class SplashWindow;

class DesktopWindows : public ProgramWindows
{
public:
    // Boxes, file dialogs, sounds and the browser go to `boxes` (the program's QtUserInterface).
    explicit DesktopWindows(UserInterface &boxes);
    ~DesktopWindows() override;
    DesktopWindows(const DesktopWindows &) = delete;
    DesktopWindows &operator=(const DesktopWindows &) = delete;

    // The windows open modal over `sheet` (help beside it); none is shown before it is set.
    void showOver(BudgetSheetWindow *sheet) { m_sheet = sheet; }
    // The splash already on the screen while the program is built: splashScreen() waits for it to close
    // instead of showing one.
    void splashShown(std::unique_ptr<SplashWindow> splash);

    int messageBox(const QString &caption, const QString &text, MessageIcon icon, int buttons,
        int defaultButton) override;
    int choiceBox(const QString &caption, const QString &text, MessageIcon icon, const QStringList &choices,
        int defaultChoice) override;
    bool fileDialog(FileDialogKind kind, const QString &title, const QString &filter, QString &path) override;
    [[noreturn]] void halt(const QString &text) override;
    void beep() override;
    void openUrl(const QString &url) override;
    QString defaultPrinterName() override;

    void splashScreen() override;
    void firstUseNotice() override;
    void report(ProgramState &state, DocumentCommands &documents) override;
    QByteArray debtPlan(const ProgramState &state) override;
    void budgetDetails(const ProgramState &state) override;
    LabelEditing editExpenseLabels(Labels &labels, SettingsFile &settings, bool keptWithBudget) override;
    LabelEditing editDebtLabels(Labels &labels, SettingsFile &settings, bool keptWithBudget) override;
    bool chooseNumberFormat(Labels &labels, SettingsFile &settings) override;
    void aboutBox(const QString &homePage) override;
    void helpContents() override;
    void helpSearch() override;

private:
    UserInterface &m_ui;
    BudgetSheetWindow *m_sheet = nullptr;
    std::unique_ptr<SplashWindow> m_splash;
};

} // namespace tfx
