// The help window: the guide opens at its contents, the keyword search finds its places, a missing file
// is reported by the window itself.
#include "help/ui/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace tfx {
namespace {

// Tests the help feature from the bottom up: finding the guide among candidate paths, parsing its
// index out of the HTML, then showing it in a HelpWindow. Several tests read the real guide under
// TFX_SOURCE_DIR, so editing its title, anchors or index can fail them with no change in code. The
// window tests find the inner widgets by object name and drive the search with key events. The
// last two go through showHelpContents and showHelpSearch, which must share one window that is a
// child of the sheet.
QString guidePath()
{
    return QStringLiteral(TFX_SOURCE_DIR "/help/tfx.hlp");
}

QString guideText()
{
    QFile file(guidePath());
    // ASSERT_TRUE would not compile in a function that returns a value. After a failed open the
    // test therefore runs on with an empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

TEST(HelpFile, IsFoundInTheSourceTreeOfAnUninstalledBuild)
{
    const QStringList candidates = helpFileCandidates();
    EXPECT_TRUE(candidates.contains(QStringLiteral(TFX_INSTALL_DATADIR "/tfx.hlp")));
    // Beside the installed program first, the source tree last.
    EXPECT_EQ(candidates.first(),
        QDir::cleanPath(
            QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tallyfox/tfx.hlp")));
    EXPECT_EQ(candidates.last(), guidePath());
    // Holds without an installation, because the source tree's copy is itself a candidate.
    EXPECT_FALSE(findHelpFile(candidates).isEmpty());
}

TEST(HelpFile, TheFirstExistingCandidateWins)
{
    QTemporaryDir dir;
    const QString second = dir.filePath(QStringLiteral("b/tfx.hlp"));
    QDir().mkpath(dir.filePath(QStringLiteral("b")));
    QFile file(second);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The first path does not exist and the other two do, so this result needs both the skipping
    // of missing files and the order of the list. The file made above has no bytes: existence is
    // enough, its content is not looked at.
    EXPECT_EQ(findHelpFile({dir.filePath(QStringLiteral("a/tfx.hlp")), second, guidePath()}), second);
    // The folder dir.path() exists but is no file, so it must not be chosen; with nothing found
    // the result is an empty string.
    EXPECT_EQ(findHelpFile({dir.filePath(QStringLiteral("a/tfx.hlp")), dir.path()}), QString());
}

TEST(HelpFile, EveryIndexEntryLeadsToAPlaceInTheGuide)
{
    const QString html = guideText();
    const QList<HelpIndexEntry> index = readHelpIndex(html);
    // A lower bound, so that an index that could not be read does not pass by giving the loop
    // nothing to check.
    ASSERT_GE(index.size(), 20);
    for (const HelpIndexEntry &entry : index) {
        EXPECT_FALSE(entry.keyword.isEmpty());
        // The anchor is compared as literal text: the guide has to write each one as an empty
        // element with the name in double quotes and no other attribute.
        EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\"></a>").arg(entry.anchor)))
            << entry.keyword.toStdString() << " -> #" << entry.anchor.toStdString();
    }
}

TEST(HelpFile, TheGuideCoversWhatTheProgramDoes)
{
    const QString html = guideText();
    for (const char *anchor : {"contents", "sheet", "expenses", "income", "debts", "recalc", "months", "undo",
             "documents", "labels", "report", "plan", "keyboard", "index"})
        EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\"></a>").arg(QLatin1String(anchor))))
            << anchor;
    // Every link of the contents list goes somewhere.
    static const QRegularExpression link(QStringLiteral(R"re(href="#([^"]+)")re"));
    // The pattern runs over the whole guide, so the links of the index are checked here along with
    // those of the contents list. Group 1 is the name after the number sign.
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QString anchor = it.next().captured(1);
        EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\"></a>").arg(anchor))) << anchor.toStdString();
    }
}

TEST(HelpFile, IndexIsReadOnlyBetweenItsMarkers)
{
    // One link stands before the begin marker and one after the end marker, and neither may be
    // listed. Between them, the first keyword holds an entity to decode, and the second has spaces
    // at both ends and a line break inside that must shrink to "two words".
    const QString html
        = QStringLiteral("<a href=\"#x\">outside</a><!-- index begin -->"
                         "<a href=\"#a\">Tom &amp; Jerry</a><br><a  href=\"#b\" >  two\n words </a>"
                         "<!-- index end --><a href=\"#y\">after</a>");
    const QList<HelpIndexEntry> index = readHelpIndex(html);
    ASSERT_EQ(index.size(), 2);
    EXPECT_EQ(index[0].keyword, QStringLiteral("Tom & Jerry"));
    EXPECT_EQ(index[0].anchor, QStringLiteral("a"));
    EXPECT_EQ(index[1].keyword, QStringLiteral("two words"));
    // Without markers the result is empty; the reader does not fall back to taking every link.
    EXPECT_TRUE(readHelpIndex(QStringLiteral("<a href=\"#a\">no markers</a>")).isEmpty());
}

TEST(HelpWindow, OpensAtTheContentsOfTheGuide)
{
    HelpWindow help({guidePath()});
    help.showContents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.helpFile(), guidePath());
    EXPECT_EQ(help.browser()->source().fragment(), QStringLiteral("contents"));
    // The top of the view shows the guide's title, above its list of contents.
    const QTextCursor top = help.browser()->cursorForPosition(QPoint(10, 10));
    EXPECT_EQ(top.block().text(), QStringLiteral("Tallyfox 2.1 Help"));
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("How the months are computed")));
    // findChild returns hidden children too, so the keyword field exists here and only its
    // visibility tells the contents view from the search.
    EXPECT_FALSE(help.findChild<QLineEdit *>(QStringLiteral("helpKeyword"))->isVisible());
}

// One search: the text typed, the index entry it must select, and the anchor that Enter must lead
// to.
struct SearchCase
{
    const char *typed;
    const char *keyword; // the entry chosen first
    const char *anchor;
};

class HelpSearch : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(HelpSearch, TypingAKeywordAndEnterShowsItsPlace)
{
    const SearchCase c = GetParam();
    HelpWindow help({guidePath()});
    help.showSearch();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    auto *keyword = help.findChild<QLineEdit *>(QStringLiteral("helpKeyword"));
    auto *keywords = help.findChild<QListWidget *>(QStringLiteral("helpKeywords"));
    ASSERT_TRUE(keyword && keywords);
    EXPECT_TRUE(keyword->isVisible());
    EXPECT_TRUE(keyword->hasFocus());

    QTest::keyClicks(keyword, QString::fromLatin1(c.typed));
    // Fatal, because the next line dereferences the current item.
    ASSERT_NE(keywords->currentItem(), nullptr);
    EXPECT_EQ(keywords->currentItem()->text(), QString::fromLatin1(c.keyword));
    // Enter goes to the line edit, which keeps the focus; the list never has to be focused to open
    // its selected entry.
    QTest::keyClick(keyword, Qt::Key_Return);
    EXPECT_EQ(help.browser()->source().fragment(), QString::fromLatin1(c.anchor));
    // The fragment alone would only prove that the address changed. A scroll value above 0 shows
    // that the view moved, so the anchors used in the cases must lie below the first screenful.
    EXPECT_GT(help.browser()->verticalScrollBar()->value(), 0);
}

// The typed text may be just the start of an entry and its case does not matter: "NEED" selects
// "Need box", and "tab" selects "Tab order".
INSTANTIATE_TEST_SUITE_P(Keywords, HelpSearch,
    ::testing::Values(SearchCase {"payoff", "payoff time", "months"},
        SearchCase {"tfx.ini", "tfx.ini", "documents"}, SearchCase {"NEED", "Need box", "expenses"},
        SearchCase {"reset", "Reset to Defaults", "labels"}, SearchCase {"tab", "Tab order", "keyboard"}));

TEST(HelpWindow, AKeywordNotInTheIndexLeavesThePageAlone)
{
    HelpWindow help({guidePath()});
    help.showSearch();
    auto *keyword = help.findChild<QLineEdit *>(QStringLiteral("helpKeyword"));
    auto *keywords = help.findChild<QListWidget *>(QStringLiteral("helpKeywords"));
    QTest::keyClicks(keyword, QStringLiteral("zebra"));
    EXPECT_EQ(keywords->currentItem(), nullptr);
    // Entries that do not match are hidden rather than removed, so count() still includes them and
    // each row has to be asked.
    for (int row = 0; row < keywords->count(); ++row)
        EXPECT_TRUE(keywords->item(row)->isHidden());
    QTest::keyClick(keyword, Qt::Key_Return);
    // A search window just opened already stands at the contents, and Enter without a current item
    // must leave it there.
    EXPECT_EQ(help.browser()->source().fragment(), QStringLiteral("contents"));
}

TEST(HelpWindow, AMissingHelpFileIsReportedWithThePlacesSearched)
{
    QTemporaryDir dir;
    const QStringList places {
        dir.filePath(QStringLiteral("share/tfx.hlp")), dir.filePath(QStringLiteral("src/tfx.hlp"))};
    // Neither path exists, not even its folder, so the window is built without a guide and has to
    // put its message in the browser.
    HelpWindow help(places);
    help.showContents();
    EXPECT_TRUE(help.helpFile().isEmpty());
    const QString shown = help.browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("the help file tfx.hlp was not found"))) << shown.toStdString();
    for (const QString &place : places)
        EXPECT_TRUE(shown.contains(place)) << place.toStdString();
    // The search still opens, with nothing to find.
    help.showSearch();
    EXPECT_EQ(help.findChild<QListWidget *>(QStringLiteral("helpKeywords"))->count(), 0);
}

TEST(HelpWindow, TheSheetKeepsOneHelpWindow)
{
    QWidget sheet;
    QAction exit;
    showHelpContents(sheet, &exit);
    showHelpSearch(sheet, &exit);
    const auto windows = sheet.findChildren<HelpWindow *>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows.front()->isVisible());
    // The window is a child of the sheet, which is how findChildren sees it, and yet a top-level
    // window of its own.
    EXPECT_TRUE(windows.front()->isWindow());
    EXPECT_TRUE(windows.front()->findChild<QLineEdit *>(QStringLiteral("helpKeyword"))->isVisible());
}

// The sheet's Exit key works in the help window whichever pane has the focus, and the window opens
// again where the user left it.
TEST(HelpWindow, TakesTheSheetsExitKeyAndReopensWhereItWasLeft)
{
    QWidget sheet;
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    QAction exit(&sheet);
    exit.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // A shortcut works by default only in the window that holds its action, so Ctrl+Q reaches the
    // help window only if that window carries the action as well.
    sheet.addAction(&exit);
    int exits = 0;
    QObject::connect(&exit, &QAction::triggered, [&exits] { ++exits; });

    const struct
    {
        const char *how;
        void (*show)(QWidget &, QAction *);
        const char *focus;
    } openings[] = {{"contents", showHelpContents, "helpBrowser"}, {"search", showHelpSearch, "helpKeyword"}};
    for (const auto &opening : openings) {
        SCOPED_TRACE(opening.how);
        opening.show(sheet, &exit);
        auto *help = sheet.findChild<HelpWindow *>();
        ASSERT_NE(help, nullptr);
        // Activation arrives asynchronously from the window system, and focusWidget() is
        // meaningful only after it.
        ASSERT_TRUE(QTest::qWaitFor([help] { return QApplication::activeWindow() == help; }));
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), QString::fromLatin1(opening.focus));
        const int before = exits;
        QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(exits, before + 1);
        help->close();
    }

    // Closing must hide the window and not delete it: this pointer is used across a close and a
    // reopening.
    auto *help = sheet.findChild<HelpWindow *>();
    showHelpContents(sheet, &exit);
    help->move(help->pos() + QPoint(40, 30));
    // Read back instead of calculated, since the window system may adjust the requested position.
    const QPoint left = help->pos();
    help->close();
    // Reopened through the other entry point, so the position must survive a change of pane.
    showHelpSearch(sheet, &exit);
    EXPECT_EQ(help->pos(), left);
    help->close();
}

} // namespace
} // namespace tfx
