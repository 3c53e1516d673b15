// The budget sheet on the screen: the window's start-up steps, the event loop, the shutdown.
#include "sheet/ui/BudgetSheet.h"

#include "controller/Controller.h"
#include "messages/ui/WindowIcons.h"
#include "sheet/SheetLayout.h"
#include "sheet/ui/BudgetSheetWindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

namespace tfx {

namespace {

// Step 5. The sheet gets the screen's working area and the maximized state before it is first shown:
// a window manager maps it maximized, and without one it fills the area all the same. Nothing waits
// for the window manager, and the sheet is never painted at a size it does not keep.
void showMaximized(QWidget &window)
{
    if (const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.show();
    // The window goes to the window system now, and what that has answered already is taken.
    QCoreApplication::processEvents();
}

} // namespace

BudgetSheet::BudgetSheet(Controller &controller, UserInterface &ui)
    : m_controller(controller)
    , m_ui(ui)
    , m_window(std::make_unique<BudgetSheetWindow>(controller))
{
    m_controller.setView(this);
}

BudgetSheet::~BudgetSheet()
{
    m_controller.setView(nullptr);
}

void BudgetSheet::run(const QString &givenDocument)
{
    startUp(givenDocument);
    runEventLoop();
}

void BudgetSheet::startUp(const QString &givenDocument)
{
    m_controller.startUp(givenDocument);
}

void BudgetSheet::showSheet()
{
    showMaximized(*m_window);
    m_window->setWindowIcon(programIcon());
    checkScreenSize(); // laid out anew and a beep when the screen is wide
}

void BudgetSheet::focusFirstControl()
{
    m_window->focusFirstControl();
}

void BudgetSheet::documentChangedOutside()
{
    m_window->documentChangedOutside();
}

void BudgetSheet::programChanged(unsigned changes)
{
    m_window->showChanges(changes);
    if ((changes & Leaving) && m_loop)
        m_loop->quit();
}

void BudgetSheet::runEventLoop()
{
    if (!m_controller.leaving()) {
        QEventLoop loop;
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
    }
    m_controller.shutDown();
    m_window->allowClose();
    m_window->close();
}

void BudgetSheet::checkScreenSize()
{
    if (m_window->dialogUnits().isWiderThan(m_window->clientWidth(), kNarrowSheetUnits)) {
        scaleToResolution();
        m_ui.beep();
    }
}

void BudgetSheet::scaleToResolution()
{
    m_scale = kResolutionK;
    m_window->placeControls(m_scale);
}

} // namespace tfx
