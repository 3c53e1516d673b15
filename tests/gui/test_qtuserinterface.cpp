// The Qt implementation of the user-interaction seam, driven through real dialogs.
#include "platform/ui/QtUserInterface.h"

#include "support/ModalDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace tfx;

namespace {

// Plain copies of what a message box showed, taken while it is open, so that a test can check them
// after the call that opened the box has returned.
struct SeenBox
{
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    Qt::TextFormat format = Qt::AutoText;
};

// Reads the dialog without closing it; the callback that calls this still has to press something.
// For another kind of dialog it records a failure and returns the empty defaults, so the callback
// goes on and can still end the dialog.
SeenBox look(QWidget *w)
{
    auto *box = qobject_cast<QMessageBox *>(w);
    SeenBox seen;
    if (!box) {
        ADD_FAILURE() << "expected a QMessageBox, got " << w->metaObject()->className();
        return seen;
    }
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.format = box->textFormat();
    // Button texts can carry an ampersand marking the shortcut letter. It is removed from the
    // copy, so the tests compare the words alone.
    for (QAbstractButton *b : box->buttons())
        seen.buttons.append(b->text().remove('&'));
    // The order of buttons in a box depends on the platform's style. Sorting makes the list
    // comparable everywhere, so tests have to give their expected texts in sorted order, such as
    // No before Yes.
    seen.buttons.sort();
    // A box may have no default button; the text then stays empty.
    if (box->defaultButton())
        seen.defaultButton = box->defaultButton()->text().remove('&');
    return seen;
}

// Records which addresses reach the desktop instead of starting a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    // QDesktopServices calls this slot by its name through the meta-object, which is why the class
    // needs Q_OBJECT and the file includes its moc output at the end.
    void handle(const QUrl &url) { urls.append(url); }
};

} // namespace

// The default is Yes but No is pressed, so the answer cannot simply be the default. The tags in
// the text must arrive unchanged and in plain text format, so that a file name containing markup
// is shown literally.
TEST(QtUserInterface, MessageBoxShowsIconTextButtonsAndReturnsTheButtonPressed)
{
    QtUserInterface ui;
    ModalDriver driver;
    SeenBox seen;
    driver.onNextModal([&](QWidget *w) {
        seen = look(w);
        ModalDriver::clickButton(w, "No");
    });
    EXPECT_EQ(ui.messageBox("Invalid Key", "<b>a.tfx</b> key file", MessageIcon::Question,
                  ButtonYes | ButtonNo, ButtonYes),
        ButtonNo);
    EXPECT_EQ(seen.caption, "Invalid Key");
    EXPECT_EQ(seen.text, "<b>a.tfx</b> key file");
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, (QStringList {"No", "Yes"}));
    EXPECT_EQ(seen.defaultButton, "Yes");
}

TEST(QtUserInterface, EveryButtonAndIconMaps)
{
    const struct
    {
        int button;
        const char *text;
    } buttons[] = {{ButtonOk, "OK"}, {ButtonYes, "Yes"}, {ButtonNo, "No"}, {ButtonRetry, "Retry"},
        {ButtonCancel, "Cancel"}};
    // The button codes are flags joined with OR. All five buttons stand in the same box, and each
    // round presses a different one and expects its own code back.
    const int all = ButtonOk | ButtonYes | ButtonNo | ButtonRetry | ButtonCancel;
    QtUserInterface ui;
    for (const auto &b : buttons) {
        ModalDriver driver;
        driver.onNextModal([&](QWidget *w) { ModalDriver::clickButton(w, b.text); });
        EXPECT_EQ(ui.messageBox("c", "t", MessageIcon::Exclamation, all, ButtonOk), b.button) << b.text;
    }
    const struct
    {
        MessageIcon ours;
        QMessageBox::Icon qt;
    } icons[]
        = {{MessageIcon::Exclamation, QMessageBox::Warning}, {MessageIcon::Question, QMessageBox::Question},
            {MessageIcon::Stop, QMessageBox::Critical}, {MessageIcon::Information, QMessageBox::Information}};
    for (const auto &i : icons) {
        ModalDriver driver;
        // NoIcon is not among the expected icons, so a round whose callback did not run fails
        // instead of passing by chance.
        QMessageBox::Icon seen = QMessageBox::NoIcon;
        driver.onNextModal([&](QWidget *w) {
            seen = look(w).icon;
            ModalDriver::clickButton(w, "OK");
        });
        ui.messageBox("c", "t", i.ours, ButtonOk, ButtonOk);
        EXPECT_EQ(seen, i.qt);
    }
}

// In the rows with two buttons the default differs from the expected answer: with Yes and No, the
// default is Yes and Escape must give No. An Escape that merely took the default would fail there.
TEST(QtUserInterface, EscapeAnswersCancelOrNoOrTheOnlyButton)
{
    const struct
    {
        int buttons, defaultButton, expected;
    } cases[]
        = {{ButtonOk | ButtonCancel, ButtonOk, ButtonCancel}, {ButtonYes | ButtonNo, ButtonYes, ButtonNo},
            {ButtonOk, ButtonOk, ButtonOk}, {ButtonRetry | ButtonCancel, ButtonRetry, ButtonCancel}};
    QtUserInterface ui;
    for (const auto &c : cases) {
        ModalDriver driver;
        driver.onNextModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
        EXPECT_EQ(ui.messageBox("c", "t", MessageIcon::Question, c.buttons, c.defaultButton), c.expected);
    }
}

// The answer is the position in the list passed in, not the place of the button on screen: "Open
// Theirs" is 0 and the copy choice is 1. Escape gives 1 because that is the default index passed
// as the last argument.
TEST(QtUserInterface, AChoiceBoxShowsItsChoicesAndReturnsTheIndexPressedOrItsDefaultAtEscape)
{
    const QStringList choices {QStringLiteral("Open Theirs"), QStringLiteral("Keep Mine as a Copy…")};
    QtUserInterface ui;
    const struct
    {
        const char *press; // nullptr: Escape
        int expected;
    } cases[] = {{"Open Theirs", 0}, {"Keep Mine as a Copy…", 1}, {nullptr, 1}};
    for (const auto &c : cases) {
        ModalDriver driver;
        SeenBox seen;
        driver.onNextModal([&](QWidget *w) {
            seen = look(w);
            if (c.press)
                ModalDriver::clickButton(w, QString::fromUtf8(c.press));
            else
                QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_EQ(ui.choiceBox("Tallyfox", "<b>a.tfx</b> was changed", MessageIcon::Exclamation, choices, 1),
            c.expected)
            << (c.press ? c.press : "Escape");
        EXPECT_EQ(seen.caption, "Tallyfox");
        EXPECT_EQ(seen.text, "<b>a.tfx</b> was changed");
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        // Sorted by look(), hence the reverse of the order in choices.
        EXPECT_EQ(seen.buttons, (QStringList {"Keep Mine as a Copy…", "Open Theirs"}));
        EXPECT_EQ(seen.defaultButton, "Keep Mine as a Copy…");
    }
}

TEST(QtUserInterface, HaltShowsTheHaltBoxThenEndsWithExitCodeZero)
{
    // The child process starts the test program afresh up to the statement under test, rather than
    // going on from a fork of the running one. That matters with a GUI library, which may have
    // threads that a fork would not carry over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QtUserInterface ui;
            ModalDriver driver;
            driver.onNextModal([](QWidget *w) {
                // This runs in the child process, so nothing stored in a variable would reach the
                // parent. What was seen is written to stderr instead, where EXPECT_EXIT looks for
                // the expected line; icon=3 there is QMessageBox::Critical. The exit code is
                // checked separately.
                const SeenBox seen = look(w);
                std::fprintf(stderr, "box caption=%s icon=%d buttons=%s text=%s\n", qPrintable(seen.caption),
                    int(seen.icon), qPrintable(seen.buttons.join(',')), qPrintable(seen.text));
                ModalDriver::clickButton(w, "OK");
            });
            ui.halt("File Creation Error!");
        },
        ::testing::ExitedWithCode(0), "box caption=Halt icon=3 buttons=OK text=File Creation Error!");
}

// What a title bar needs at the least: the caption in bold, the window icon and three buttons, each
// at least a text line wide.
static bool captionFits(const QWidget *box)
{
    // The title bar is drawn by the window system, so its font is not known here. The box's own
    // font in bold serves as the measure.
    QFont bold = box->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return box->width() >= metrics.horizontalAdvance(box->windowTitle()) + 4 * metrics.height();
}

TEST(QtUserInterface, MessageBoxesAreWideEnoughForTheirCaptions)
{
    // Several captions are longer than the text below them, most clearly the one above "x". A box
    // sized by its text alone would cut those captions off.
    const struct
    {
        const char *caption;
        const char *text;
    } cases[] = {
        {"Can't Add Saved Record", "          File Not Open"},
        {"Can't Create File", "          Access Denied"},
        {"Can't Open New File", "x"},
        {"Record Retrieval Error", "Error: (File Not Found (2)) attempting to access a record."},
        {"Invalid Key", "a.tfx key file is invalid.  Do you want to rebuild the key?"},
        {"Halt", "Disk Error"},
    };
    QtUserInterface ui;
    for (const auto &c : cases) {
        ModalDriver driver;
        bool fits = false;
        int width = 0;
        driver.onNextModal([&](QWidget *w) {
            // Measured inside the callback because the box has its final width once it is shown;
            // the checks follow after the call has returned.
            fits = captionFits(w);
            width = w->width();
            ModalDriver::clickButton(w, "OK");
        });
        ui.messageBox(QString::fromLatin1(c.caption), QString::fromLatin1(c.text), MessageIcon::Exclamation,
            ButtonOk, ButtonOk);
        EXPECT_TRUE(fits) << c.caption << " in a box " << width << " pixels wide";
    }
}

// The input alternates between a label and its patterns, split at the bars. Semicolons between
// patterns become blanks, and a last label without patterns, such as "Odd", is dropped. A default
// suffix comes only from a filter with a single definite extension: "*.*" names none, and two
// patterns leave the choice open, so both give an empty text.
TEST(QtUserInterface, FilterTextsBecomeNameFilters)
{
    EXPECT_EQ(QtUserInterface::nameFilters("TFX|*.tfx|ALL|*.*"), (QStringList {"TFX (*.tfx)", "ALL (*.*)"}));
    EXPECT_EQ(QtUserInterface::nameFilters("Budgets|*.tfx;*.bak|Odd"), QStringList {"Budgets (*.tfx *.bak)"});
    EXPECT_TRUE(QtUserInterface::nameFilters("").isEmpty());
    EXPECT_EQ(QtUserInterface::defaultSuffixOf("TFX (*.tfx)"), "tfx");
    EXPECT_EQ(QtUserInterface::defaultSuffixOf("ALL (*.*)"), "");
    EXPECT_EQ(QtUserInterface::defaultSuffixOf("Budgets (*.tfx *.bak)"), "");
}

TEST(QtUserInterface, OnlyWebAddressesReachTheBrowser)
{
    UrlCatcher catcher;
    // Schemes that must be refused get a handler too. An address that slipped through would then
    // be recorded by the catcher instead of starting a program on the machine running the test.
    const QStringList schemes = {"http", "https", "file", "ftp", "mailto", "javascript", "data"};
    for (const QString &s : schemes)
        QDesktopServices::setUrlHandler(s, &catcher, "handle");
    QtUserInterface ui;
    // Besides the other schemes, the list holds an http address without a host, a text that is no
    // address and an empty text. None of the eight may reach a handler.
    for (const char *bad : {"file:///etc/passwd", "ftp://example.com/x", "mailto:a@b.c",
             "javascript:alert(1)", "data:text/html,hi", "http://", "not a url", ""})
        ui.openUrl(bad);
    EXPECT_TRUE(catcher.urls.isEmpty()) << catcher.urls.value(0).toString().toStdString();
    ui.openUrl("https://www.example.com/tallyfox");
    // The scheme is accepted in capitals; QUrl turns it into lower case, which is why the last
    // check expects "http".
    ui.openUrl("HTTP://example.com");
    for (const QString &s : schemes)
        QDesktopServices::unsetUrlHandler(s);
    // The handlers apply to the whole process, so they are removed before this line: a failing
    // ASSERT leaves the test at once and would skip a removal placed after it. It also guards the
    // two index accesses that follow.
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0], QUrl("https://www.example.com/tallyfox"));
    EXPECT_EQ(catcher.urls[1].scheme(), "http");
}

namespace {

// Each test gets a new fixture, hence an empty folder and a driver with no callbacks waiting.
// Callbacks have to be registered before fileDialog is called, since that call blocks, and in the
// order in which the dialogs will appear.
class FileDialogTest : public ::testing::Test
{
protected:
    // Deletes the folder and the files in it when the fixture is destroyed.
    QTemporaryDir m_dir;
    QtUserInterface m_ui;
    ModalDriver m_driver;

    // Gives a full path, so the outcome does not depend on the folder a dialog happens to open in.
    QString at(const QString &name) const { return m_dir.path() + '/' + name; }
    // Creates an empty file; it is closed when f goes out of scope.
    void touch(const QString &name)
    {
        QFile f(at(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Types `name` into the dialog, picks filter number `filter` and accepts.
    void typeAndAccept(const QString &name, int filter = 0)
    {
        // The values are captured by copy because the callback runs later, inside fileDialog, when
        // this function has already returned and its parameters are gone.
        m_driver.onNextModal([name, filter](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            ASSERT_NE(dialog, nullptr);
            // This name and "fileNameEdit" belong to the widgets of Qt's own file dialog. A native
            // dialog of the platform has no such children, so these tests depend on the Qt one
            // being used.
            auto *combo = dialog->findChild<QComboBox *>("fileTypeCombo");
            ASSERT_NE(combo, nullptr);
            // With the filter text used by these tests, 0 is TFX and 1 is ALL.
            combo->setCurrentIndex(filter);
            auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            // Typed as a user types: with the focus in the field, so that the text replaces
            // whatever the list had selected.
            dialog->activateWindow();
            edit->setFocus();
            // A window becomes active only once the window system has answered, so the focus may
            // arrive a little later; the wait gives it up to two seconds.
            EXPECT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 2000));
            edit->setText(name);
            // As the Save/Open button does; queued, so that a question it asks runs in the
            // dialog's own loop rather than inside this callback.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
    }
};

} // namespace

// The path goes in as the starting point and comes back as the choice, so the second dialog starts
// from budget.tfx. Under TFX "budget" gains the extension, while under ALL "notes" stays as typed.
TEST_F(FileDialogTest, SaveAddsTheTfxExtensionOnlyWhileTfxIsChosen)
{
    QString path = at("start.tfx");
    typeAndAccept(at("budget"));
    EXPECT_TRUE(m_ui.fileDialog(FileDialogKind::Save, "Save As", "TFX|*.tfx|ALL|*.*", path));
    EXPECT_EQ(path, at("budget.tfx"));

    typeAndAccept(at("notes"), 1);
    EXPECT_TRUE(m_ui.fileDialog(FileDialogKind::Save, "Save As", "TFX|*.tfx|ALL|*.*", path));
    EXPECT_EQ(path, at("notes"));
}

TEST_F(FileDialogTest, CancelLeavesThePathAsItWas)
{
    QString path = at("start.tfx");
    // The path is not empty beforehand, so a cancelled dialog that cleared or changed it would be
    // noticed.
    m_driver.onNextModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(m_ui.fileDialog(FileDialogKind::Open, "Open", "TFX|*.tfx|ALL|*.*", path));
    EXPECT_EQ(path, at("start.tfx"));
}

TEST_F(FileDialogTest, SaveAsksBeforeReplacingAnExistingFile)
{
    // The name typed below is "old", without the extension. The question can mention old.tfx only
    // if the extension is added before the dialog looks for an existing file.
    touch("old.tfx");
    QString path;
    QString question;
    typeAndAccept(at("old"));
    // Second in the sequence: the file dialog is accepted first, then this question appears, and
    // after No the file dialog is the active one again for the third callback.
    m_driver.onNextModal([&](QWidget *w) {
        question = look(w).text;
        ModalDriver::clickButton(w, "No");
    });
    // Declined: the dialog stays open; give up on it.
    m_driver.onNextModal([](QWidget *w) {
        EXPECT_NE(qobject_cast<QFileDialog *>(w), nullptr);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_FALSE(m_ui.fileDialog(FileDialogKind::Save, "Save As", "TFX|*.tfx|ALL|*.*", path));
    EXPECT_TRUE(question.contains("old.tfx")) << question.toStdString();
    // The refused name must not leak into the path although it had been typed and accepted once.
    EXPECT_TRUE(path.isEmpty());
}

// A save under ALL takes the name without the blanks typed after it, and asks about that file.
TEST_F(FileDialogTest, SaveDropsTrailingBlanksOfTheTypedName)
{
    QString path;
    // No file called "sp" exists yet, so no question is expected and no callback is registered for
    // one.
    typeAndAccept(at("sp  "), 1);
    EXPECT_TRUE(m_ui.fileDialog(FileDialogKind::Save, "Save As", "TFX|*.tfx|ALL|*.*", path));
    EXPECT_EQ(path, at("sp"));

    // From here on the file exists. A dialog that looked for the name with its blank would find
    // nothing and ask nothing, leaving question empty.
    touch("sp");
    QString question;
    typeAndAccept(at("sp "), 1);
    m_driver.onNextModal([&](QWidget *w) {
        question = look(w).text;
        ModalDriver::clickButton(w, "Yes");
    });
    // Cleared so that the result of the first save cannot satisfy the last check.
    path.clear();
    EXPECT_TRUE(m_ui.fileDialog(FileDialogKind::Save, "Save As", "TFX|*.tfx|ALL|*.*", path));
    EXPECT_TRUE(question.contains("sp")) << question.toStdString();
    EXPECT_EQ(path, at("sp"));
}

// The open dialog adds no extension, whichever filter is chosen: the name typed is the file opened.
TEST_F(FileDialogTest, OpenTakesOnlyAnExistingFileAsTyped)
{
    touch("there.tfx");
    touch("plainfile");
    QString path;
    // The filter stays at TFX here, the case in which an added extension would turn this into the
    // missing plainfile.tfx.
    typeAndAccept(at("plainfile"));
    EXPECT_TRUE(m_ui.fileDialog(FileDialogKind::Open, "Open", "TFX|*.tfx|ALL|*.*", path));
    EXPECT_EQ(path, at("plainfile"));
    typeAndAccept(at("there.tfx"));
    EXPECT_TRUE(m_ui.fileDialog(FileDialogKind::Open, "Open", "TFX|*.tfx|ALL|*.*", path));
    EXPECT_EQ(path, at("there.tfx"));

    // A missing name is refused with a notice; the dialog stays until cancelled. Without the
    // extension "there" is such a name.
    for (const char *missing : {"missing.tfx", "there"}) {
        SCOPED_TRACE(missing);
        QString notice;
        typeAndAccept(at(missing));
        // Two dialogs have to be ended for each name: Escape closes the notice here, and the next
        // callback gives up on the file dialog that is still open behind it.
        m_driver.onNextModal([&](QWidget *w) {
            notice = look(w).text;
            QTest::keyClick(w, Qt::Key_Escape);
        });
        m_driver.onNextModal([](QWidget *w) {
            EXPECT_NE(qobject_cast<QFileDialog *>(w), nullptr);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_FALSE(m_ui.fileDialog(FileDialogKind::Open, "Open", "TFX|*.tfx|ALL|*.*", path));
        EXPECT_TRUE(notice.contains(QString::fromLatin1(missing))) << notice.toStdString();
        EXPECT_FALSE(notice.contains(QStringLiteral("there.tfx"))) << notice.toStdString();
        // Still the path from the last successful opening, since neither failed attempt may change
        // it.
        EXPECT_EQ(path, at("there.tfx"));
    }
}

// Long names, as households name their budgets, are shown whole in the Open and the Save dialog, and
// so are the sizes, types and dates beside them; the dialog stays within the screen.
TEST_F(FileDialogTest, TheListShowsEveryColumnWhole)
{
    // The longest name has to stay first, because the width check further down measures
    // names.front().
    const QStringList names {QStringLiteral("Household budget 2026, shared with Anna and the kids.tfx"),
        QStringLiteral("Grandma's flat (rented out from May).tfx"), QStringLiteral("a.tfx")};
    // The folder then holds exactly these three files, which is how the callback can tell from a
    // row count of 3 that reading has finished.
    for (const QString &name : names)
        touch(name);
    for (const FileDialogKind kind : {FileDialogKind::Open, FileDialogKind::Save}) {
        SCOPED_TRACE(kind == FileDialogKind::Open ? "Open" : "Save");
        m_driver.onNextModal([&names](QWidget *w) {
            auto *list = w->findChild<QTreeView *>(QStringLiteral("treeView"));
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(list->isVisible());
            // The folder is read in the background.
            ASSERT_TRUE(
                QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) == 3; }, 5000));
            const QHeaderView *header = list->header();
            ASSERT_GE(header->count(), 4); // name, size, type, date
            // What each column needs for the rows shown (the tree view keeps this protected).
            const QAbstractItemView *view = list;
            // The columns follow the rows once they are laid out; the checks below say what is missing.
            (void)QTest::qWaitFor([&] { return header->sectionSize(0) >= view->sizeHintForColumn(0); }, 2000);
            const QRect screen = w->screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(w->frameGeometry()));
            for (int column = 0; column < header->count(); ++column) {
                // A hidden column has a width of 0 and would fail the comparison although nothing
                // of it is missing on screen.
                if (header->isSectionHidden(column))
                    continue;
                EXPECT_GE(header->sectionSize(column), view->sizeHintForColumn(column)) << column;
            }
            // The names stand whole in view, without scrolling.
            const QFontMetrics metrics(list->font());
            // Measures the longest name directly from the font, independently of the size the view
            // itself reports as needed.
            EXPECT_GE(header->sectionSize(0), metrics.horizontalAdvance(names.front()));
            // The right edge of the name column must lie within the visible part of the list.
            // Starting at 0 and 380 pixels wide, it fits a list of 400; at 420 the end of the name
            // would need scrolling.
            EXPECT_LE(header->sectionViewportPosition(0) + header->sectionSize(0), list->viewport()->width());
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QString path = at(QStringLiteral("a.tfx"));
        // The callback leaves with Escape once it has looked, so the answer is false for both
        // kinds of dialog.
        EXPECT_FALSE(m_ui.fileDialog(kind, "Budget", "TFX|*.tfx|ALL|*.*", path));
    }
}

#include "test_qtuserinterface.moc"
