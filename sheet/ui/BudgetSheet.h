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
    // Builds the sheet window over the controller and binds its controls; it is not shown yet.
    BudgetSheet(Controller &controller, UserInterface &ui);
    ~BudgetSheet() override;
    BudgetSheet(const BudgetSheet &) = delete;
    BudgetSheet &operator=(const BudgetSheet &) = delete;

    // The start-up, the event loop and the shutdown: returns when the user has left. `givenDocument`
    // is the document named on the command line, or empty.
    void run(const QString &givenDocument = {});
    // The start-up: labels, splash, the sheet shown, the document opened, the first-use notice.
    void startUp(const QString &givenDocument = {});
    // The sheet's event loop until the user leaves, then the document closed and the window with it.
    void runEventLoop();

    // scaleToResolution and one beep when the sheet is wider than 429 dialog units.
    void checkScreenSize();
    // Places every control from the base layout times the scale, 1.55 (RESOLUTION).
    void scaleToResolution();
    // The layout's scale in thousandths; 0 until scaleToResolution has run (K).
    int scaleThousandths() const { return m_scale; }

    BudgetSheetWindow &window() { return *m_window; }

    void programChanged(unsigned changes) override;
    void showSheet() override;
    void focusFirstControl() override;
    void documentChangedOutside() override;

private:
    Controller &m_controller;
    UserInterface &m_ui;
    std::unique_ptr<BudgetSheetWindow> m_window;
    int m_scale = 0;
    QEventLoop *m_loop = nullptr;
};

inline constexpr int kNarrowSheetUnits = 429;

} // namespace tfx
