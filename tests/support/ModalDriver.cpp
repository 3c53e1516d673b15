// Polls for the active modal widget from inside its own event loop and hands it to the test; watches
// the showing of modal windows for actions that must come before their event loop.
#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace tfx {

ModalDriver::ModalDriver()
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
}

ModalDriver::~ModalDriver()
{
    if (!m_running.empty() || !m_showing.empty())
        ADD_FAILURE() << m_running.size() + m_showing.size() << " expected modal dialog(s) never appeared";
}

void ModalDriver::queue(std::deque<Pending> &actions, const QMetaObject *type, Action action)
{
    actions.push_back({type, std::move(action)});
    if (&actions == &m_showing)
        qApp->installEventFilter(this);
    else
        m_timer.start();
}

std::size_t ModalDriver::dropPending()
{
    const std::size_t dropped = m_running.size() + m_showing.size();
    m_running.clear();
    m_showing.clear();
    return dropped;
}

bool ModalDriver::runFirst(std::deque<Pending> &actions, QWidget *modal)
{
    if (actions.empty())
        return false;
    const QMetaObject *type = actions.front().type;
    if (type && !modal->metaObject()->inherits(type))
        return false; // not the window this action waits for
    Action action = std::move(actions.front().action);
    actions.pop_front();
    action(modal);
    return true;
}

bool ModalDriver::eventFilter(QObject *watched, QEvent *event)
{
    // The Show event reaches the filter before the window's own showEvent, so an action connected here
    // comes after the connections its owner made before showing it.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget->isModal())
            runFirst(m_showing, widget);
    }
    return false;
}

void ModalDriver::poll()
{
    if (m_running.empty()) {
        m_timer.stop();
        return;
    }
    // A pop-up menu opened over a modal window is the one that takes the input.
    QWidget *modal = QApplication::activePopupWidget();
    if (!modal)
        modal = QApplication::activeModalWidget();
    if (!modal || modal == m_last || !modal->isVisible())
        return;
    m_last = modal;
    runFirst(m_running, modal);
}

void ModalDriver::clickButton(QWidget *dialog, const QString &text)
{
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button \"" << text.toStdString() << "\" in " << dialog->metaObject()->className();
}

void ModalDriver::pickMenuItem(QWidget *popup, const QString &text)
{
    auto *menu = qobject_cast<QMenu *>(popup);
    if (!menu) {
        ADD_FAILURE() << "not a pop-up menu: " << popup->metaObject()->className();
        return;
    }
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->text().remove(QLatin1Char('&')) == text) {
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    }
    ADD_FAILURE() << "no item \"" << text.toStdString() << "\" in the pop-up menu";
}

} // namespace tfx
