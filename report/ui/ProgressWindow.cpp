// The progress window's definition in dialog units and its three events: opened, timer, Cancel.
#include "report/ui/ProgressWindow.h"

#include "messages/ui/DialogUnits.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace tfx {

// The customized flags ask for a title but no close button, which leaves the Cancel button as the
// visible way to stop.
ProgressWindow::ProgressWindow(QWidget *parent)
    : QDialog(
        parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("PROGRESSWINDOW"));
    setWindowTitle(tr("Progress..."));
    const QFont font = windowFont();
    setFont(font);
    const DialogUnits units(font);
    setFixedSize(units.x(142), units.y(59));

    m_thermometer = new QProgressBar(this);
    m_thermometer->setObjectName(QStringLiteral("?PROGRESS:THERMOMETER"));
    // QProgressBar ignores a value outside this range, so setThermometer(120) would leave the bar
    // where it was.
    m_thermometer->setRange(0, 100);
    m_thermometer->setValue(0);
    m_thermometer->setTextVisible(false);
    m_thermometer->setGeometry(units.rect(15, 15, 111, 12));

    m_userString = new QLabel(this);
    m_userString->setObjectName(QStringLiteral("?PROGRESS:USERSTRING"));
    m_userString->setAlignment(Qt::AlignCenter);
    m_userString->setGeometry(units.rect(0, 3, 141, 10));

    m_percentText = new QLabel(this);
    m_percentText->setObjectName(QStringLiteral("?PROGRESS:PCTTEXT"));
    m_percentText->setAlignment(Qt::AlignCenter);
    m_percentText->setGeometry(units.rect(0, 30, 141, 10));

    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("?PROGRESS:CANCEL"));
    m_cancel->setGeometry(units.rect(45, 42, 50, 15));
    // The click is just passed on as a signal; the window stays open until its owner closes it.
    connect(m_cancel, &QPushButton::clicked, this, &ProgressWindow::cancelAccepted);

    // Sets the pace in milliseconds but does not start the timer, so no tick arrives before
    // startTimer().
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ProgressWindow::timerTick);

    centreOnScreen(*this);
}

// Starting a timer that is already running begins its 10 ms interval afresh.
void ProgressWindow::startTimer()
{
    m_timer.start();
}
void ProgressWindow::stopTimer()
{
    m_timer.stop();
}

void ProgressWindow::setThermometer(int percent)
{
    m_thermometer->setValue(percent);
}
int ProgressWindow::thermometer() const
{
    return m_thermometer->value();
}
void ProgressWindow::setPercentText(const QString &text)
{
    m_percentText->setText(text);
}
QString ProgressWindow::percentText() const
{
    return m_percentText->text();
}
void ProgressWindow::setUserString(const QString &text)
{
    m_userString->setText(text);
}

// A window hidden and shown again gets another show event, so m_openedSent lets the first one
// through alone. Because opened() is queued, its receivers run after this handler has returned and
// may start long work or close the window from there.
void ProgressWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_openedSent)
        return;
    m_openedSent = true;
    // The opened event arrives through the window's own event loop, after it is on screen.
    QMetaObject::invokeMethod(this, &ProgressWindow::opened, Qt::QueuedConnection);
}

} // namespace tfx
