// The about box and the first-use notice, driven through their real modal dialogs.
#include "labels/HomePageSetting.h"
#include "labels/SettingsFile.h"
#include "messages/HomePage.h"
#include "messages/ui/AboutBox.h"
#include "messages/ui/DialogUnits.h"
#include "messages/ui/NewFileOpened.h"
#include "messages/ui/WindowIcons.h"
#include "platform/ui/QtUserInterface.h"

#include "support/ModalDriver.h"
#include "support/ScriptedUserInterface.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>

namespace tfx {
namespace {

// QIcon has no comparison of its own, so icons are drawn at one fixed size and compared pixel by
// pixel.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage();
}

TEST(HomePage, IsAnHttpsAddressTheBrowserWillBeGiven)
{
    const QUrl url(QString::fromLatin1(kHomePageAddress));
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    EXPECT_TRUE(QtUserInterface::isWebAddress(QString::fromLatin1(kHomePageAddress)));
}

// One stored setting and the address that must come out of it. The name becomes the end of the
// test's name, so it has to be unique and made of letters, digits or underscores.
struct AddressCase
{
    const char *name;
    const char *stored; // nullptr: no setting at all
    const char *used; // nullptr: the built-in address
};

// An accepted address loses the blanks around it but is otherwise kept as typed, capitals in the
// scheme included. A good beginning is not enough: "Command" starts with https and a host, yet has
// to give the built-in address because of what follows.
const AddressCase kAddressCases[] = {
    {"NoSetting", nullptr, nullptr},
    {"Empty", "", nullptr},
    {"Https", "https://budget.example.net/tallyfox", "https://budget.example.net/tallyfox"},
    {"Http", "http://intranet.example/home", "http://intranet.example/home"},
    {"BlanksAround", "   https://b.example/   ", "https://b.example/"},
    {"SchemeInCapitals", "HTTPS://c.example/", "HTTPS://c.example/"},
    {"LocalFile", "file:///etc/passwd", nullptr},
    {"Ftp", "ftp://files.example/", nullptr},
    {"Script", "javascript:alert(1)", nullptr},
    {"NoHost", "https://", nullptr},
    {"NoScheme", "tallyfox.example.org", nullptr},
    {"Command", "https://a.example/ & rm -rf ~", nullptr},
};

class HomePageSetting : public ::testing::TestWithParam<AddressCase>
{
};

// Each case follows the address all the way: from the settings file through homePageAddress() to
// the text on the link and the address handed over when it is pressed.
TEST_P(HomePageSetting, IsReadFromTheSettingsFileAndOnlyWebAddressesCount)
{
    const AddressCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SettingsFile settings(dir.path());
    const QString ini = QString::fromLatin1(kSettingsFileName);
    // An unrelated setting is written first, so the case without a stored address still reads a
    // file with content and has to find the key missing in it.
    settings.write(QStringLiteral("field1"), QStringLiteral("f1"), QStringLiteral("Rent"), ini);
    if (c.stored) {
        settings.write(QString::fromLatin1(kHomePageSection), QString::fromLatin1(kHomePageKey),
            QString::fromLatin1(c.stored), ini);
    }
    const QString expected = QString::fromLatin1(c.used ? c.used : kHomePageAddress);
    EXPECT_EQ(homePageAddress(settings), expected);
    // Whatever the file says, what reaches the browser is a web address.
    EXPECT_TRUE(isWebAddress(homePageAddress(settings)));

    ScriptedUserInterface ui;
    ModalDriver driver;
    QString caption;
    // The box is modal and the call that opens it returns only once it is closed, so the clicks
    // have to be registered beforehand and run while it is open. The last click closes it.
    driver.onNextModal([&](QWidget *box) {
        auto *link = box->findChild<QPushButton *>(QStringLiteral("?LINK"));
        ASSERT_NE(link, nullptr);
        // The caption is copied out because the link button cannot be relied on once the box has
        // closed.
        caption = link->text();
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("?OK")), Qt::LeftButton);
    });
    AboutBox(ui, homePageAddress(settings));
    EXPECT_EQ(caption, expected);
    // The scripted interface keeps a list of requested addresses instead of starting a browser.
    // Comparing the whole list also proves that one press makes one request.
    EXPECT_EQ(ui.openedUrls(), QStringList({expected}));
}

INSTANTIATE_TEST_SUITE_P(Addresses, HomePageSetting, ::testing::ValuesIn(kAddressCases),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AboutBox, TwoPressesOfTheLinkStartTheBrowserTwiceAndTheBoxStays)
{
    ScriptedUserInterface ui;
    ModalDriver driver;
    bool stayed = false;
    driver.onNextModal([&](QWidget *box) {
        auto *link = box->findChild<QPushButton *>(QStringLiteral("?LINK"));
        ASSERT_NE(link, nullptr);
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::LeftButton);
        // Visibility has to be read here, between the second press of the link and OK; after the
        // call returns the box is closed in either case.
        stayed = box->isVisible();
        QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("?OK")), Qt::LeftButton);
    });
    AboutBox(ui, QString::fromLatin1(kHomePageAddress));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(ui.openedUrls(),
        QStringList({QString::fromLatin1(kHomePageAddress), QString::fromLatin1(kHomePageAddress)}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(AboutBox, ShowsItsTextsAndClosesOnEnter)
{
    ScriptedUserInterface ui;
    ModalDriver driver;
    driver.onNextModal([&](QWidget *box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("About Tallyfox"));
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        // Sizes are checked in units of the box's own font, so the test does not depend on the
        // pixel size the fonts have on a given machine.
        const DialogUnits du(box->font());
        EXPECT_EQ(box->size(), du.size(240, 160));
        const auto text = [box](const char *name) {
            auto *label = box->findChild<QLabel *>(QString::fromLatin1(name));
            // A label that is not found yields a text that matches no expectation, so the check
            // fails with a readable message instead of reading a null pointer.
            return label ? label->text() : QStringLiteral("<missing>");
        };
        EXPECT_EQ(text("?STRING12"), QStringLiteral("Tallyfox v2.1"));
        EXPECT_EQ(text("?STRING14"), QStringLiteral("Written by:"));
        const QFont title = box->findChild<QLabel *>(QStringLiteral("?STRING12"))->font();
        EXPECT_EQ(title.pointSize(), 14);
        EXPECT_TRUE(title.bold());
        auto *link = box->findChild<QPushButton *>(QStringLiteral("?LINK"));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->text(), QString::fromLatin1(kHomePageAddress));
        EXPECT_EQ(link->width(), du.x(150));
        // The link has a fixed width of 150 units, so a longer built-in address could be cut off.
        // This check fails when that happens.
        EXPECT_GT(link->width(), link->fontMetrics().horizontalAdvance(link->text()));
        // Nothing reaches past the box.
        for (QWidget *child : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(box->rect().contains(child->geometry())) << child->objectName().toStdString();
        EXPECT_EQ(iconImage(box->windowIcon()), iconImage(noticeIcon()));
        // The two icons must differ, or the comparison above could not tell which of them the box
        // uses.
        EXPECT_NE(iconImage(noticeIcon()), iconImage(programIcon()));
        // Enter has to act as OK and not as the link, which is why the list of opened addresses
        // must be empty at the end.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(box->isVisible());
    });
    AboutBox(ui, QString::fromLatin1(kHomePageAddress));
    EXPECT_TRUE(ui.openedUrls().isEmpty());
}

TEST(NewFileOpened, ShowsTheNoticeTextsAndClosesOnOk)
{
    const QStringList lines {
        QStringLiteral("A New TFX File was opened using the name"),
        QStringLiteral("'NewFile.tfx'."),
        QStringLiteral("If you would like to rename this file, use the"),
        QStringLiteral("File Menu command 'Save Tallyfox File As..'"),
        QStringLiteral("and give the file a different name."),
        QStringLiteral("If you would like to open an existing file, use the"),
        QStringLiteral("File Menu command 'Open Tallyfox File'."),
        QStringLiteral("When you open this program in the future, it will"),
        QStringLiteral("automatically open the last TFX file you used."),
    };
    ModalDriver driver;
    // The checks sit in a callback that runs only if a dialog opens. Without this flag the test
    // would pass with nothing checked if no notice appeared.
    bool reached = false;
    driver.onNextModal([&](QWidget *notice) {
        reached = true;
        EXPECT_EQ(notice->windowTitle(), QStringLiteral("New File Opened"));
        EXPECT_TRUE(notice->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        EXPECT_TRUE(notice->font().bold());
        auto *heading = notice->findChild<QLabel *>(QStringLiteral("?HEADING"));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), QStringLiteral("First Time User"));
        EXPECT_EQ(heading->font().pointSize(), 14);
        EXPECT_TRUE(heading->font().bold());
        EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(Qt::red));

        // The nine lines, top to bottom, all at the same left edge, none clipped by the window.
        QList<QLabel *> shown;
        for (QLabel *label : notice->findChildren<QLabel *>())
            if (label != heading)
                shown.append(label);
        // findChildren() returns the labels in the order of the object tree, not of the screen, so
        // they are sorted by height before being matched with the expected lines.
        std::sort(shown.begin(), shown.end(), [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
        // This has to stop the callback, because the loop uses one index for both lists.
        ASSERT_EQ(shown.size(), lines.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->text(), lines[i]);
            EXPECT_EQ(shown[i]->x(), shown[0]->x());
            EXPECT_TRUE(notice->rect().contains(shown[i]->geometry())) << lines[i].toStdString();
            // Lying inside the window is not enough, since a label narrower than its text would
            // still cut it off.
            EXPECT_GE(shown[i]->width(), shown[i]->fontMetrics().horizontalAdvance(lines[i]));
        }
        auto *ok = notice->findChild<QPushButton *>(QStringLiteral("?OK"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
        EXPECT_GT(ok->y(), shown.last()->geometry().bottom());
        EXPECT_TRUE(notice->rect().contains(ok->geometry()));
        EXPECT_EQ(iconImage(notice->windowIcon()), iconImage(noticeIcon()));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_FALSE(notice->isVisible());
    });
    showNewFileOpened();
    EXPECT_TRUE(reached);
}

TEST(WindowIcons, BothIconsAreDrawn)
{
    for (const QIcon &icon : {programIcon(), noticeIcon()}) {
        ASSERT_FALSE(icon.isNull());
        const QImage image = iconImage(icon);
        // QIcon may return a smaller pixmap than was asked for, so the size is settled before a
        // pixel at (16, 16) is read.
        ASSERT_EQ(image.size(), QSize(32, 32));
        // Not blank: the mark covers the middle of the icon.
        EXPECT_NE(image.pixelColor(16, 16).alpha(), 0);
    }
}

} // namespace
} // namespace tfx
