// Drives real modal dialogs in tests: each queued action runs on the next modal widget that appears.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace tfx {

class ModalDriver
{
public:
    using Action = std::function<void(QWidget *)>;

    ModalDriver();
    // Fails the running test when a queued action never found its dialog.
    ~ModalDriver();
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    // Queues `action` for the next modal widget shown after the previous one; actions may queue more.
    void onNextModal(Action action);
    // Clicks the visible button of `dialog` (a message box or any dialog) whose text is `text`,
    // ignoring "&" accelerators; fails the test when there is none.
    static void clickButton(QWidget *dialog, const QString &text);

private:
    void poll();

    QTimer m_timer;
    std::deque<Action> m_actions;
    QPointer<QWidget> m_last;
};

} // namespace tfx
