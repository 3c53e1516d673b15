// BudgetSheet: the program on the screen: the sheet window over the controller, its start and its loop.
#pragma once

#include "controller/ProgramView.h"

#include <QString>

#include <memory>

class QEventLoop;

namespace tfx {

class BudgetSheetWindow;
class Controller;
class UserInterface;

class BudgetSheet : public ProgramView
{
public:
    // Start-up step 1: builds the sheet window over the controller and binds its controls. Not shown yet.
    BudgetSheet(Controller &controller, UserInterface &ui);
    ~BudgetSheet() override;
    BudgetSheet(const BudgetSheet &) = delete;
    BudgetSheet &operator=(const BudgetSheet &) = delete;

    // Steps 2 to 13, then the shutdown: returns when the user has left. `givenDocument` is the
    // document named on the command line, or empty.
    void run(const QString &givenDocument = {});
    // Steps 2 to 12.
    void startUp(const QString &givenDocument = {});
    // Step 13 and the shutdown.
    void runEventLoop();

    // Step 7: scaleToResolution and one beep when the sheet is wider than 429 dialog units.
    void checkScreenSize();
    // Places every control from the base layout x K (K := 1.55) (scaleToResolution).
    void scaleToResolution();
    // K in thousandths; 0 until scaleToResolution has run.
    int K() const { return m_K; }

    BudgetSheetWindow &window() { return *m_window; }

    void programChanged(unsigned changes) override;
    void showSheet() override;
    void focusFirstControl() override;

private:
    Controller &m_controller;
    UserInterface &m_ui;
    std::unique_ptr<BudgetSheetWindow> m_window;
    int m_K = 0;
    QEventLoop *m_loop = nullptr;
};

inline constexpr int kNarrowSheetUnits = 429;

} // namespace tfx
