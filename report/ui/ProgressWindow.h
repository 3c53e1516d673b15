// The small window that shows how far the report's read has got, with a Cancel button.
#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tfx {

class ProgressWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget *parent = nullptr);

    // The timer fires every 1/100 second once started.
    void startTimer();
    void stopTimer();

    void setThermometer(int percent);
    int thermometer() const;
    void setPercentText(const QString &text);
    QString percentText() const;
    void setUserString(const QString &text);
    QPushButton *cancelButton() const { return m_cancel; }

Q_SIGNALS:
    void opened(); // the window is shown; emitted once, from the event loop
    void timerTick();
    void cancelAccepted();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QProgressBar *m_thermometer;
    QLabel *m_userString;
    QLabel *m_percentText;
    QPushButton *m_cancel;
    QTimer m_timer;
    bool m_openedSent = false;
};

} // namespace tfx
