// Drives real modal dialogs and pop-up menus in tests: each queued action runs on the next one that
// appears.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <deque>
#include <functional>

namespace tfx {

class ModalDriver : public QObject
{
public:
    using Action = std::function<void(QWidget *)>;

    ModalDriver();
    // Fails the running test when a queued action never found its dialog.
    ~ModalDriver() override;
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    // Queues `action` for the next modal widget or pop-up menu shown after the previous one, once its
    // event loop runs; actions may queue more.
    void onNextModal(Action action) { queue(m_running, nullptr, std::move(action)); }
    // The same for the next modal window of class `Window`, passing over modal widgets of other classes
    // (the progress window before the report's preview, for instance).
    template<class Window> void onNextModal(std::function<void(Window &)> action)
    {
        queue(m_running, &Window::staticMetaObject, cast(std::move(action)));
    }
    // Runs `action` while the next modal window of class `Window` is being shown, before its event loop
    // runs and before anything queued at its showing: the place to connect to the window's own signals.
    template<class Window> void whileShowing(std::function<void(Window &)> action)
    {
        queue(m_showing, &Window::staticMetaObject, cast(std::move(action)));
    }
    // Drops the actions that found no dialog and returns how many there were. A test that expects no
    // dialog queues one anyway, so that a dialog that comes all the same is closed, and drops it after.
    std::size_t dropPending();

    // Clicks the visible button of `dialog` (a message box or any dialog) whose text is `text`,
    // ignoring "&" accelerators; fails the test when there is none.
    static void clickButton(QWidget *dialog, const QString &text);
    // Chooses the item of the pop-up menu `popup` whose text is `text`, as Enter on it would; fails the
    // test when there is none.
    static void pickMenuItem(QWidget *popup, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Pending
    {
        const QMetaObject *type; // null: any modal widget
        Action action;
    };

    template<class Window> static Action cast(std::function<void(Window &)> action)
    {
        return [action = std::move(action)](QWidget *modal) { action(*static_cast<Window *>(modal)); };
    }
    void queue(std::deque<Pending> &actions, const QMetaObject *type, Action action);
    // Takes the first action of `actions` for `modal` when it is meant for a widget of its class.
    bool runFirst(std::deque<Pending> &actions, QWidget *modal);
    void poll();

    QTimer m_timer;
    std::deque<Pending> m_running;
    std::deque<Pending> m_showing;
    QPointer<QWidget> m_last;
};

} // namespace tfx
