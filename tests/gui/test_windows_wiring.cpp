// The small windows, label editors and help as the program wires them to the sheet, driven from its menu.
#include "help/ui/HelpWindow.h"
#include "labels/ui/LabelEditor.h"
#include "messages/HomePage.h"
#include "messages/ui/AboutBox.h"
#include "messages/ui/NewFileOpened.h"
#include "messages/ui/SplashScreen.h"

#include "support/ModalDriver.h"
#include "support/SheetFixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace tfx {
namespace {

// Drives the program's sheet from its menu and checks the windows that come up and what they leave
// behind. A test first sets switches or settings on the shared fixture m_fx, then calls start(),
// then triggers menu actions. Modal windows hold up the call that opened them, so their handler is
// registered with a ModalDriver beforehand and has to close the window for the test to go on.
// Results are read back from the sheet's controls, the settings, the opened addresses and the
// stored record.
const QString kIni = QString::fromLatin1(kSettingsFileName);

class WiredSheet : public ::testing::Test
{
protected:
    // The flag has to be set before start(), which is when the splash would show. It is off by
    // default, so that the first modal window a test meets is the one it asks for.
    explicit WiredSheet(bool withSplash = false) { m_fx.desktopWindows().showsSplash = withSplash; }

    QAction *menuAction(const QString &text)
    {
        // The search is by the exact displayed text, including the dots, and goes through submenus
        // as well. A miss is reported with ADD_FAILURE because the fatal assertions cannot be used
        // in a function that returns a value.
        for (QAction *action : m_fx.sheet().window().menuBar()->findChildren<QAction *>()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return nullptr;
    }
    QAction *command(const char *useName)
    {
        // Commands are looked up by object name, so a changed menu text does not affect these
        // tests.
        auto *action = m_fx.sheet().window().findChild<QAction *>(QString::fromLatin1(useName));
        EXPECT_NE(action, nullptr) << useName;
        return action;
    }
    // Picks a menu command whose window is modal; `user` handles that window and closes it.
    void choose(const char *useName, const std::function<void(QWidget *)> &user)
    {
        ModalDriver driver;
        // Catches a command that opens nothing: the checks in the handler would then be skipped
        // without a failure.
        bool reached = false;
        driver.onNextModal([&](QWidget *modal) {
            reached = true;
            EXPECT_EQ(modal->parentWidget(), &m_fx.sheet().window()) << useName;
            user(modal);
        });
        // The handler runs inside this call, which returns once the modal window has closed. The
        // locals it captures by reference are therefore still alive.
        command(useName)->trigger();
        EXPECT_TRUE(reached) << useName;
    }
    // The user goes back to the sheet and tabs from the income into the first balance: a recalculation.
    void recalculate()
    {
        // Keyboard focus is only delivered in the active window. Without the wait, the focus
        // change below might not happen and nothing would be recalculated.
        m_fx.window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_fx.window()));
        m_fx.control(QStringLiteral("?MOV:INCOME"))->setFocus(Qt::TabFocusReason);
        m_fx.tabTo(QStringLiteral("?MOV:DT1"));
    }
    QString stored(int n)
    {
        // The default makes a missing key distinguishable from a label stored as empty text.
        return m_fx.settings().read(
            Labels::sectionName(n), Labels::keyName(n), QStringLiteral("<none>"), kIni);
    }
    static void retype(QWidget *editor, int n, const QString &text)
    {
        QLineEdit *entry = static_cast<LabelEditorDialog *>(editor)->entry(n);
        ASSERT_NE(entry, nullptr);
        // The old text is selected and deleted first, so that the typed text replaces it instead
        // of being added to it. Real key clicks also emit textEdited, which setText() would not.
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, text);
    }
    static void click(QWidget *dialog, const char *button)
    {
        auto *b = dialog->findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    SheetFixture m_fx {SheetFixture::Windows::Desktop};
};

TEST_F(WiredSheet, ANewExpenseLabelLeftWithCancelShowsAtOnceAndIsNotStored)
{
    m_fx.start();
    // The window is left with Cancel on purpose: the typed label still has to reach the sheet, but
    // not the settings file.
    choose("?CUSTOMEXPENSEFIELDS", [](QWidget *editor) {
        EXPECT_NE(qobject_cast<LabelEditorDialog *>(editor), nullptr);
        retype(editor, 5, QStringLiteral("Streaming"));
        click(editor, "?CANCELBUTTON");
    });
    // Checked before anything is recalculated, which proves that the label shows at once. The
    // sheet adds the colon: "Streaming" becomes "Streaming:".
    EXPECT_EQ(m_fx.shown(QStringLiteral("?FE5")), QStringLiteral("Streaming:"));
    recalculate();
    // The same check after a recalculation proves that the sheet does not fall back to the label
    // it had before.
    EXPECT_EQ(m_fx.shown(QStringLiteral("?FE5")), QStringLiteral("Streaming:"));
    EXPECT_EQ(stored(5), QStringLiteral("<none>"));
}

TEST_F(WiredSheet, ADebtLabelStoredWithOkShowsOnTheFirstDebtRow)
{
    m_fx.start();
    choose("?CUSTOMDEBTFIELDS", [](QWidget *editor) {
        // The editor must open with the focus in entry 40, the one that shows as ?FD10 on the
        // sheet.
        EXPECT_EQ(editor->focusWidget(), static_cast<LabelEditorDialog *>(editor)->entry(40));
        retype(editor, 40, QStringLiteral("House"));
        click(editor, "?OKBUTTON");
    });
    recalculate();
    EXPECT_EQ(m_fx.shown(QStringLiteral("?FD10")), QStringLiteral("House:"));
    EXPECT_EQ(stored(40), QStringLiteral("House"));
    // Label 1 was not edited, so OK here must not have written a key for it.
    EXPECT_EQ(stored(1), QStringLiteral("<none>"));
}

TEST_F(WiredSheet, TheAboutBoxLinkAndTheHomePageItemOpenTheHomePage)
{
    m_fx.start();
    choose("?HELPABOUT", [](QWidget *box) {
        EXPECT_NE(qobject_cast<AboutDialog *>(box), nullptr);
        // Clicking twice shows that the link neither closes the box nor stops working after its
        // first use.
        click(box, "?LINK");
        click(box, "?LINK");
        EXPECT_TRUE(box->isVisible());
        click(box, "?OK");
    });
    command("?TALLYFOX")->trigger();
    const QString home = QString::fromLatin1(kHomePageAddress);
    // Two clicks in the box and one menu command make three openings, all of the same address.
    EXPECT_EQ(m_fx.ui().openedUrls(), QStringList({home, home, home}));
}

TEST_F(WiredSheet, TheHomePageAddressComesFromTheSettingsFile)
{
    const QString home = QStringLiteral("https://our-budget.example.net/help");
    // Written before start(), so that the address is in place however early the program reads it.
    m_fx.settings().write(
        QString::fromLatin1(kHomePageSection), QString::fromLatin1(kHomePageKey), home, kIni);
    m_fx.start();
    QString caption;
    choose("?HELPABOUT", [&caption](QWidget *box) {
        auto *link = box->findChild<QPushButton *>(QStringLiteral("?LINK"));
        ASSERT_NE(link, nullptr);
        // Kept for a check after the box has closed: the link has to show the configured address
        // as well as open it.
        caption = link->text();
        click(box, "?LINK");
        click(box, "?OK");
    });
    command("?TALLYFOX")->trigger();
    EXPECT_EQ(caption, home);
    EXPECT_EQ(m_fx.ui().openedUrls(), QStringList({home, home}));
}

TEST_F(WiredSheet, TheHelpItemsOpenTheGuideBesideTheSheet)
{
    m_fx.start();
    menuAction(QStringLiteral("How to Use Tallyfox ..."))->trigger();
    // The lookup works because the help window is a child of the sheet's window. It is not modal,
    // so trigger() returned at once and no ModalDriver is needed.
    auto *help = m_fx.sheet().window().findChild<HelpWindow *>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_FALSE(help->helpFile().isEmpty());
    // The keyword field tells the two menu items apart: hidden when the guide is opened, visible
    // when a search is asked for.
    EXPECT_FALSE(help->findChild<QLineEdit *>(QStringLiteral("helpKeyword"))->isVisible());
    menuAction(QStringLiteral("Search Tallyfox Help..."))->trigger();
    // The second item has to reuse the open window, so the count stays at 1 and the pointer still
    // refers to it.
    EXPECT_EQ(m_fx.sheet().window().findChildren<HelpWindow *>().size(), 1);
    EXPECT_TRUE(help->findChild<QLineEdit *>(QStringLiteral("helpKeyword"))->isVisible());
    help->close();
}

// The help window opens centred, as the program's other windows do, fitting the screen; Escape closes
// it, and Ctrl+Q there ends the program as Exit does.
TEST_F(WiredSheet, TheHelpWindowOpensCentredClosesWithEscapeAndTakesCtrlQ)
{
    m_fx.start();
    // The amount is typed but the field is not left, so it is still pending when Ctrl+Q is pressed
    // at the end.
    m_fx.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("450.50"));
    menuAction(QStringLiteral("How to Use Tallyfox ..."))->trigger();
    auto *help = m_fx.sheet().window().findChild<HelpWindow *>();
    ASSERT_NE(help, nullptr);
    // QApplication::focusWidget() belongs to the active window. Without this wait the Escape below
    // could go to the sheet.
    ASSERT_TRUE(QTest::qWaitFor([help] { return QApplication::activeWindow() == help; }));
    const QRect screen = help->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(help->frameGeometry()));
    // Give or take the frame added once it is shown.
    const QPoint offset = help->frameGeometry().center() - screen.center();
    // The length is the sum of both distances: an offset of (2, 2) gives 4 and passes, (3, 2)
    // gives 5 and fails.
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << ", " << offset.y();

    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(m_fx.controller().leaving());

    // The same pointer is used again, so closing with Escape must hide the window and not delete
    // it.
    menuAction(QStringLiteral("Search Tallyfox Help..."))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([help] { return QApplication::activeWindow() == help; }));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(m_fx.controller().leaving());
    // Exit took the value still typed in the sheet, as it does from the sheet.
    EXPECT_EQ(m_fx.saves(), 1);
    // The typed 450.50 is 45050 cents.
    EXPECT_EQ(m_fx.stored().decimal("E2"), Money::fromCents(45050));
}

// One row of the table of starts. The name becomes the end of the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct StartCase
{
    const char *name;
    bool createsNewDocument;
    int notices;
};

// Adds the parameter in a class of its own, so that the plain tests can go on using WiredSheet
// with TEST_F.
class WiredStart : public WiredSheet, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(WiredStart, TheNoticeAppearsOnlyWhenTheStartCreatedADocument)
{
    const StartCase c = GetParam();
    m_fx.createsNewDocument = c.createsNewDocument;
    int notices = 0;
    ModalDriver driver;
    // The handler is registered before start() because the notice comes up inside that call, and
    // only for the row that expects one.
    if (c.notices) {
        driver.onNextModal([&](QWidget *notice) {
            ++notices;
            EXPECT_NE(qobject_cast<NewFileNotice *>(notice), nullptr);
            EXPECT_EQ(notice->parentWidget(), &m_fx.sheet().window());
            // The sheet has been filled before the notice shows.
            EXPECT_TRUE(m_fx.sheet().window().isVisible());
            EXPECT_TRUE(m_fx.sheet().window().windowTitle().endsWith(QStringLiteral("(Newfile.tfx)")));
            click(notice, "?OK");
        });
    }
    m_fx.start();
    EXPECT_EQ(notices, c.notices);
    // Holds for both rows: once start() has returned, no modal window may be left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Starts, WiredStart,
    ::testing::Values(StartCase {"CreatedNewfile", true, 1}, StartCase {"ReopenedTheLastDocument", false, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// GoogleTest creates fixtures without arguments, so a class of its own passes the flag that turns
// the splash on.
class WiredSplash : public WiredSheet
{
protected:
    WiredSplash()
        : WiredSheet(true)
    { }
};

TEST_F(WiredSplash, TheSplashComesFirstAndTheSheetShowsOnlyAfterItClosed)
{
    // Starts as false, so the test also fails when no splash appears and the handler never runs.
    bool sheetHidden = false;
    ModalDriver driver;
    driver.onNextModal([&](QWidget *splash) {
        EXPECT_NE(qobject_cast<SplashWindow *>(splash), nullptr);
        EXPECT_EQ(static_cast<SplashWindow *>(splash)->delay(), kSplashDelay);
        sheetHidden = !m_fx.sheet().window().isVisible();
        // The click closes the splash, so the test does not have to sit out its delay.
        QTest::mouseClick(splash, Qt::LeftButton);
    });
    m_fx.start();
    EXPECT_TRUE(sheetHidden);
    EXPECT_TRUE(m_fx.sheet().window().isVisible());
}

} // namespace
} // namespace tfx
