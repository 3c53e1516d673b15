// The splash closes on its timer and on a left click, left double click or right click, and on nothing else.
#include "messages/ui/SplashScreen.h"

#include "support/ModalDriver.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace tfx {
namespace {

void sendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton button)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QMouseEvent event(type, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

TEST(SplashWindow, ClosesWhenItsTimerRunsOut)
{
    SplashWindow splash(20ms);
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
    EXPECT_FALSE(splash.isVisible());
}

TEST(SplashWindow, TheProgramWaitsFiveSeconds)
{
    const SplashWindow splash;
    EXPECT_EQ(splash.delay(), 5000ms);
}

struct MouseCase
{
    const char *name;
    QEvent::Type type;
    Qt::MouseButton button;
    bool onText; // aimed at the product name instead of the bare window
    bool closes;
};

class SplashMouse : public ::testing::TestWithParam<MouseCase>
{
};

TEST_P(SplashMouse, ClosesOnlyOnTheThreeMouseActions)
{
    const MouseCase c = GetParam();
    SplashWindow splash(60s);
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    QWidget *target = &splash;
    if (c.onText)
        target = splash.findChild<QLabel *>(QStringLiteral("?STRING4"));
    ASSERT_NE(target, nullptr);
    sendMouse(target, c.type, c.button);
    EXPECT_EQ(splash.isVisible(), !c.closes);
    if (c.closes) {
        EXPECT_EQ(splash.result(), QDialog::Accepted);
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, SplashMouse,
    ::testing::Values(MouseCase {"LeftClick", QEvent::MouseButtonPress, Qt::LeftButton, false, true},
        MouseCase {"LeftDoubleClick", QEvent::MouseButtonDblClick, Qt::LeftButton, false, true},
        MouseCase {"RightClick", QEvent::MouseButtonPress, Qt::RightButton, false, true},
        MouseCase {"LeftClickOnTheName", QEvent::MouseButtonPress, Qt::LeftButton, true, true},
        MouseCase {"MiddleClick", QEvent::MouseButtonPress, Qt::MiddleButton, false, false},
        MouseCase {"MiddleDoubleClick", QEvent::MouseButtonDblClick, Qt::MiddleButton, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SplashWindow, EscapeDoesNotCloseIt)
{
    SplashWindow splash(60s);
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_TRUE(splash.isVisible());
}

TEST(SplashWindow, RefusesACloseRequestButStillClosesOnItsTimer)
{
    SplashWindow splash(400ms);
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    // What Alt+F4 delivers: the window manager's request on the native window, then the widget's own.
    splash.windowHandle()->close();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(splash.close());
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.result(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&splash] { return !splash.isVisible(); }, 5000));
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST(SplashWindow, IsFramelessCentredAndShowsItsTexts)
{
    SplashWindow splash(60s);
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.isModal());
    const QRect screen = splash.screen()->availableGeometry();
    EXPECT_LE((splash.frameGeometry().center() - screen.center()).manhattanLength(), 2);
    const auto text = [&splash](const char *name) {
        auto *label = splash.findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<missing>");
    };
    EXPECT_EQ(text("?STRING4"), QStringLiteral("Tallyfox"));
    EXPECT_EQ(text("?STRING3"), QStringLiteral("Version 2.1"));
    EXPECT_FALSE(text("?STRING1").isEmpty());
    const QFont name = splash.findChild<QLabel *>(QStringLiteral("?STRING4"))->font();
    EXPECT_EQ(name.pointSize(), 14);
    EXPECT_TRUE(name.bold());
    EXPECT_TRUE(name.italic());
}

// The program shows the splash first and makes the sheet behind it; exec() then keeps it up.
TEST(SplashWindow, ShownPaintedItStandsAndExecLaterClosesOnTheClick)
{
    SplashWindow splash(60s);
    splash.showPainted();
    EXPECT_TRUE(splash.isVisible());
    ASSERT_NE(splash.windowHandle(), nullptr);
    EXPECT_TRUE(splash.windowHandle()->isExposed());
    EXPECT_TRUE(splash.isModal());
    // A click made while the program goes on is taken by exec(); a splash that ignored it would be
    // rejected by this guard instead of accepted.
    const QPointF at(splash.width() / 2.0, splash.height() / 2.0);
    QApplication::postEvent(&splash,
        new QMouseEvent(QEvent::MouseButtonPress, at, splash.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier));
    QTimer::singleShot(20s, &splash, &QDialog::reject);
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
    EXPECT_FALSE(splash.isVisible());
}

TEST(SplashScreen, ShowsTheSplashModallyAndReturnsOnceItHasClosed)
{
    ModalDriver driver;
    QString shown;
    // The splash is left to its own timer.
    driver.onNextModal([&shown](QWidget *modal) { shown = modal->objectName(); });
    SplashScreen(300ms);
    EXPECT_EQ(shown, QStringLiteral("SplashScreen"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace tfx
