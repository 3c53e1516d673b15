// The splash window: two bevelled panels, the product name, the version and an owner line.
#include "messages/ui/SplashScreen.h"

#include "messages/ui/DialogUnits.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace tfx {

namespace {

QFrame *bevel(QWidget *parent, const DialogUnits &du, QRect units, QFrame::Shadow shadow)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | shadow);
    frame->setLineWidth(2);
    frame->setGeometry(du.rect(units));
    return frame;
}

// Ends `loop` once the window it watches has been exposed, which paints it.
class FirstExpose : public QObject
{
public:
    explicit FirstExpose(QEventLoop &loop)
        : m_loop(loop)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit); // after the paint of this expose
        return false;
    }

private:
    QEventLoop &m_loop;
};

constexpr std::chrono::seconds kExposeWait {1};

} // namespace

SplashWindow::SplashWindow(std::chrono::milliseconds delay, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setModal(true);
    setFont(windowFont());
    const DialogUnits du(font());
    setFixedSize(du.size(204, 94));

    // The outer panel is drawn one unit shorter than defined so its lower edge stays inside the window.
    bevel(this, du, {0, 0, 204, 94}, QFrame::Raised);
    bevel(this, du, {7, 6, 191, 83}, QFrame::Sunken);
    bevel(this, du, {11, 62, 182, 12}, QFrame::Sunken);

    auto *name = new QLabel(QStringLiteral("Tallyfox"), this);
    name->setObjectName(QStringLiteral("?STRING4"));
    name->setFont(headingFont(14, true, true));
    setTextColour(name, QColor(0x00, 0x00, 0x80));
    name->setGeometry(du.rect(17, 28, 178, 18));

    auto *version = new QLabel(tr("Version 2.1"), this);
    version->setObjectName(QStringLiteral("?STRING3"));
    version->setFont(headingFont(8, true, false));
    version->setAlignment(Qt::AlignCenter);
    version->setGeometry(du.rect(97, 46, 95, 12));

    auto *owner = new QLabel(tr("Copyright \u00A9 2026 The Tallyfox Authors"), this);
    owner->setObjectName(QStringLiteral("?STRING1"));
    owner->setAlignment(Qt::AlignCenter);
    owner->setGeometry(du.rect(11, 76, 182, 12));

    m_timer.setSingleShot(true);
    m_timer.setInterval(delay);
    connect(&m_timer, &QTimer::timeout, this, &SplashWindow::finish);
}

void SplashWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
    if (!m_timer.isActive())
        m_timer.start();
}

void SplashWindow::showPainted()
{
    createWinId();
    QWindow *window = windowHandle();
    QEventLoop loop;
    FirstExpose watch(loop);
    if (window)
        window->installEventFilter(&watch);
    show();
    if (window && !window->isExposed()) {
        // A window system that never exposes it must not hold up the start.
        QTimer::singleShot(kExposeWait, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (window)
        window->removeEventFilter(&watch);
}

void SplashWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        finish();
        return;
    }
    QDialog::mousePressEvent(event);
}

void SplashWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        finish();
        return;
    }
    QDialog::mouseDoubleClickEvent(event);
}

void SplashWindow::keyPressEvent(QKeyEvent *event)
{
    // Only the timer and the mouse close the splash; Escape must not cut the greeting short.
    event->ignore();
}

void SplashWindow::closeEvent(QCloseEvent *event)
{
    // A close request from the window manager (Alt+F4) is refused like Escape.
    if (m_finishing)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void SplashWindow::finish()
{
    m_finishing = true;
    accept();
}

void SplashScreen(std::chrono::milliseconds delay)
{
    SplashWindow splash(delay);
    splash.exec();
}

} // namespace tfx
