// The frameless splash window shown at start before the budget sheet appears.
#pragma once

#include <QDialog>
#include <QTimer>

#include <chrono>

namespace tfx {

inline constexpr std::chrono::milliseconds kSplashDelay {5000};

// Closes at the first tick of its timer, or at the first left click, left double click or right click.
class SplashWindow : public QDialog
{
    Q_OBJECT

public:
    explicit SplashWindow(std::chrono::milliseconds delay = kSplashDelay, QWidget *parent = nullptr);

    std::chrono::milliseconds delay() const { return m_timer.intervalAsDuration(); }
    // Shows the splash and returns once it is on the screen and painted, so that the program can make
    // its other windows while the splash stands; exec() then keeps it up until it closes. A click in
    // the meantime waits for exec().
    void showPainted();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void finish();

    QTimer m_timer;
    bool m_finishing = false;
};

// Shows the splash modally and returns once it has closed. The program always uses the default delay.
void SplashScreen(std::chrono::milliseconds delay = kSplashDelay);

} // namespace tfx
