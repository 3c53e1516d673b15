// Polls for the active modal widget from inside its own event loop and hands it to the test.
#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>

#include <gtest/gtest.h>

namespace tfx {

ModalDriver::ModalDriver()
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
}

ModalDriver::~ModalDriver()
{
    if (!m_actions.empty())
        ADD_FAILURE() << m_actions.size() << " expected modal dialog(s) never appeared";
}

void ModalDriver::onNextModal(Action action)
{
    m_actions.push_back(std::move(action));
    m_timer.start();
}

void ModalDriver::poll()
{
    if (m_actions.empty()) {
        m_timer.stop();
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == m_last || !modal->isVisible())
        return;
    m_last = modal;
    Action action = std::move(m_actions.front());
    m_actions.pop_front();
    action(modal);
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

} // namespace tfx
