// The guide in the program's language: the German guide's places, links, index and names, and the help
// window opening the guide of the language the program speaks.
#include "help/ui/HelpWindow.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace tfx {
namespace {

// The macro is a string literal that the compiler joins to the folder name. The path leads to the
// guide in the source tree, which is also where the last candidate for the help file is expected
// below.
QString sourceGuide(const char *name)
{
    return QStringLiteral(TFX_SOURCE_DIR "/help/") + QString::fromLatin1(name);
}

// A file that cannot be opened is reported and read as empty text, and the test goes on. Tests
// that loop over what they find in a guide first demand that something was found, or they would
// pass on nothing.
QString textOf(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The pattern needs one group in brackets, and what that group caught is returned for each match
// in the order of the text. Repeated finds are kept.
QStringList captures(const QString &html, const QString &pattern)
{
    const QRegularExpression expression(pattern);
    QStringList found;
    for (auto it = expression.globalMatch(html); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// Finds empty anchors that have a name and no other attribute. The raw string has the delimiter re
// because the pattern itself contains a closing bracket followed by a quote, which would end a
// plain one.
QStringList placesOf(const QString &html)
{
    return captures(html, QStringLiteral(R"re(<a name="([^"]+)"></a>)re"));
}

// The program's own German translation, installed for as long as it lives.
class German
{
public:
    // Must be built before a text is asked for. If the translation does not load, the test goes on
    // in English, so the tests that compare names first check one known German word.
    German()
    {
        EXPECT_TRUE(m_program.load(QStringLiteral(":/i18n/tallyfox_de.qm")));
        QCoreApplication::installTranslator(&m_program);
    }
    ~German() { QCoreApplication::removeTranslator(&m_program); }
    German(const German &) = delete;
    German &operator=(const German &) = delete;

private:
    QTranslator m_program;
};

// A text as the German program shows it, without its keyboard marker.
QString shown(const char *context, const char *source)
{
    QString text = QCoreApplication::translate(context, source);
    text.remove(u'&');
    return text;
}

TEST(GermanGuide, HasThePlacesOfTheEnglishGuideAndEveryLinkArrives)
{
    const QString german = textOf(sourceGuide("tfx_de.hlp"));
    // The German guide may order its sections differently, so both lists are sorted first. They
    // stay lists and not sets, so a place defined twice in one guide shows up as well.
    QStringList englishPlaces = placesOf(textOf(sourceGuide("tfx.hlp")));
    QStringList germanPlaces = placesOf(german);
    englishPlaces.sort();
    germanPlaces.sort();
    EXPECT_EQ(germanPlaces, englishPlaces);
    const QStringList links = captures(german, QStringLiteral(R"re(href="#([^"]+)")re"));
    ASSERT_FALSE(links.isEmpty());
    for (const QString &anchor : links)
        EXPECT_TRUE(germanPlaces.contains(anchor)) << anchor.toStdString();
}

TEST(GermanGuide, ItsIndexLeadsToEveryPlaceInGermanOrder)
{
    const QString german = textOf(sourceGuide("tfx_de.hlp"));
    const QList<HelpIndexEntry> index = readHelpIndex(german);
    ASSERT_FALSE(index.isEmpty());
    const QStringList places = placesOf(german);
    QSet<QString> indexed;
    for (const HelpIndexEntry &entry : index) {
        EXPECT_TRUE(places.contains(entry.anchor))
            << entry.keyword.toStdString() << " -> #" << entry.anchor.toStdString();
        // Several keywords may lead to one place; the set keeps each place once for the check in
        // the other direction below.
        indexed.insert(entry.anchor);
    }
    // Every section can be found by a keyword; only the contents and the index itself need none.
    for (const QString &place : places) {
        if (place != u"contents" && place != u"index") {
            EXPECT_TRUE(indexed.contains(place)) << place.toStdString();
        }
    }
    // As a German dictionary sorts: umlauts beside their vowels, capitals beside small letters.
    QCollator order(QLocale(QLocale::German, QLocale::Germany));
    order.setCaseSensitivity(Qt::CaseInsensitive);
    // Neighbours are compared and the earlier must come strictly before the later. Since case is
    // ignored, two keywords that differ in capitals alone count as equal and fail too.
    for (qsizetype i = 1; i < index.size(); ++i)
        EXPECT_LT(order.compare(index[i - 1].keyword, index[i].keyword), 0)
            << index[i - 1].keyword.toStdString() << " before " << index[i].keyword.toStdString();
}

// Every "Menu > Item" the guide names in bold is a menu and an item of the German program.
TEST(GermanGuide, NamesMenusAndItemsAsTheGermanProgramShowsThem)
{
    const German german;
    // The context is the class whose texts are asked for. It and the sources below, down to blanks
    // and dots, must be the same as in the program or the lookup falls back to English.
    const char *const window = "tfx::BudgetSheetWindow";
    QSet<QString> menus;
    for (const char *menu : {"&File", "&Edit", "&Report", "&Customize Labels", "&Help"})
        menus.insert(shown(window, menu));
    ASSERT_TRUE(menus.contains(QStringLiteral("Datei"))) << "the German translation is not in place";
    QSet<QString> items;
    for (const char *item : {"&New Tallyfox File...", "&Open Tallyfox File ...", "&Save Tallyfox File As ...",
             "E&xit", "&Undo", "&Redo", "Print Tallyfox Report", "Debt-Free Plan...",
             "Print Budget Details...", "Set up Custom Expense Labels", "Set up Custom Debt Labels",
             "Currency and Number Format...", "How to Use Tallyfox ...", "Search Tallyfox Help...",
             "Open the Example Budget", "&Go to Tallyfox Home Page...", "About Tallyfox ..."})
        items.insert(shown(window, item));

    const QString guide = textOf(sourceGuide("tfx_de.hlp"));
    // The guide is HTML, so the sign between menu and item stands there as an entity. The minimum
    // of ten finds keeps the loop from passing because the pattern no longer matches the guide.
    const QStringList paths = captures(guide, QStringLiteral(R"re(<b>([^<]+&gt;[^<]+)</b>)re"));
    ASSERT_GE(paths.size(), 10);
    QSet<QString> named;
    for (const QString &path : paths) {
        // A path may be broken over two lines in the file; simplified makes the break a single
        // blank, so that the separator is found. Exactly two parts are demanded before the second
        // is read.
        const QStringList parts = path.simplified().split(QStringLiteral(" &gt; "));
        ASSERT_EQ(parts.size(), 2) << path.toStdString();
        EXPECT_TRUE(menus.contains(parts[0])) << path.toStdString();
        EXPECT_TRUE(items.contains(parts[1])) << path.toStdString();
        named.insert(parts[1]);
    }
    // The commands the guide explains are each named at least once.
    for (const char *item : {"Print Tallyfox Report", "Debt-Free Plan...", "Print Budget Details...",
             "Currency and Number Format...", "Open the Example Budget"})
        EXPECT_TRUE(named.contains(shown(window, item))) << item;
}

// Buttons, boxes and sections the guide names in bold carry the German program's words.
TEST(GermanGuide, NamesButtonsAndSectionsAsTheGermanProgramShowsThem)
{
    const German german;
    ASSERT_EQ(shown("tfx::HelpWindow", "&Display"), QStringLiteral("Anzeigen"))
        << "the German translation is not in place";
    // Runs of blanks and line breaks become one blank, so a name wrapped over two lines in the
    // file is still found by the plain search below.
    const QString guide = textOf(sourceGuide("tfx_de.hlp")).simplified();
    const struct
    {
        const char *context;
        const char *source;
    } names[] = {{"tfx::SheetControls", "Monthly Expense Section"}, {"tfx::SheetControls", "Income Section"},
        {"tfx::SheetControls", "Debt Section"}, {"tfx::SheetControls", "Total Monthly Wants:"},
        {"tfx::SheetControls", "Total Monthly Needs:"}, {"tfx::SheetControls", "Total Debt:"},
        {"tfx::SheetControls", "Monthly Interest Payment:"}, {"tfx::SheetControls", "Need"},
        {"Controller", "Go Back to the Entry"}, {"Controller", "Exit Without It"},
        {"Controller", "Open Theirs"}, {"Controller", "Keep Mine as a Copy…"},
        {"tfx::LabelEditorDialog", "Reset to Defaults"}, {"tfx::LabelEditorDialog", "Cancel"},
        {"tfx::HelpWindow", "&Display"}, {"tfx::HelpWindow", "&Contents"}, {"tfx::HelpWindow", "&Back"},
        {"tfx::HelpWindow", "&Forward"}, {"tfx::ReportPreview", "&Print"}, {"tfx::ReportPreview", "E&xit"},
        {"PlanModel", "&Payments"}, {"PlanModel", "C&hart"}, {"PlanModel", "&Schedule"},
        {"PlanModel", "&Print..."}};
    for (const auto &name : names) {
        // This string hides the translator of the same name within the loop, but that object lives
        // on and still supplies the translation. Trimming drops blanks that a caption carries for
        // its place on the sheet and the guide does not repeat.
        const QString german = shown(name.context, name.source).trimmed();
        EXPECT_TRUE(guide.contains(QStringLiteral("<b>%1</b>").arg(german))) << german.toStdString();
    }
    // The sheet's figures are named with their equals signs, as the sheet writes them.
    for (const char *figure : {"Monthly Income = ", "Income - Expenses (all) = ", "Income - Needs = ",
             "Time to Pay Debt (all) = ", "Time to Pay Debt (needs) = "})
        EXPECT_TRUE(
            guide.contains(QStringLiteral("<b>%1</b>").arg(shown("tfx::SheetControls", figure).trimmed())))
            << figure;
}

struct LanguageCase
{
    const char *name;
    bool german; // with the program's German translation
    const char *file;
    const char *title; // the guide's first heading
    const char *typed; // a keyword typed into the search
    const char *keyword; // the entry it chooses
    const char *anchor;
};

class HelpWindowLanguage : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(HelpWindowLanguage, OpensTheGuideOfTheProgramsLanguage)
{
    const LanguageCase c = GetParam();
    // Installed before the help is opened, and declared before the sheet so that it outlives the
    // sheet and the help window under it. In the English case the pointer stays empty and no
    // translation is in place.
    std::unique_ptr<German> german;
    if (c.german)
        german = std::make_unique<German>();
    QWidget sheet;
    QAction exit(&sheet);
    showHelpContents(sheet, &exit);
    auto *help = sheet.findChild<HelpWindow *>(QStringLiteral("HelpWindow"));
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(QFileInfo(help->helpFile()).fileName(), QString::fromLatin1(c.file));
    auto *browser = help->findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
    ASSERT_NE(browser, nullptr);
    // The point is near the upper left corner of the view, so this reads the paragraph now at the
    // top and shows that the guide is open at its heading.
    EXPECT_EQ(browser->cursorForPosition(QPoint(10, 10)).block().text(), QString::fromUtf8(c.title));

    // The search is expected in the help window already open: the fields are looked up in the same
    // object as before.
    showHelpSearch(sheet, &exit);
    auto *keyword = help->findChild<QLineEdit *>(QStringLiteral("helpKeyword"));
    auto *keywords = help->findChild<QListWidget *>(QStringLiteral("helpKeywords"));
    ASSERT_TRUE(keyword && keywords);
    // Typing alone has to choose an entry: "wieder" is just the beginning of "Wiederholen". Return
    // then opens its place. Both guides use the anchor undo, because places keep the same names in
    // both languages and only the keywords differ.
    QTest::keyClicks(keyword, QString::fromUtf8(c.typed));
    ASSERT_NE(keywords->currentItem(), nullptr);
    EXPECT_EQ(keywords->currentItem()->text(), QString::fromUtf8(c.keyword));
    QTest::keyClick(keyword, Qt::Key_Return);
    EXPECT_EQ(browser->source().fragment(), QString::fromLatin1(c.anchor));
    EXPECT_EQ(QFileInfo(browser->source().toLocalFile()).fileName(), QString::fromLatin1(c.file));
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpWindowLanguage,
    ::testing::Values(LanguageCase {"English", false, "tfx.hlp", "Tallyfox 2.1 Help", "undo", "Undo", "undo"},
        LanguageCase {"German", true, "tfx_de.hlp", "Tallyfox 2.1 Hilfe", "wieder", "Wiederholen", "undo"}),
    [](const ::testing::TestParamInfo<LanguageCase> &info) { return std::string(info.param.name); });

// Without the translated guide the English one opens, in the order the candidates give.
TEST(HelpWindowLanguage, WithoutTheTranslatedGuideTheEnglishOneOpens)
{
    QStringList candidates;
    {
        // The list is made while German is installed; the block then takes the translation out.
        // The window below is given the finished list and so does not depend on the language of
        // the moment.
        const German german;
        candidates = helpFileCandidates();
    }
    ASSERT_EQ(QFileInfo(candidates.first()).fileName(), QStringLiteral("tfx_de.hlp"));
    EXPECT_EQ(candidates.last(), sourceGuide("tfx.hlp"));
    // The same places, with every translated guide gone.
    QTemporaryDir gone;
    // German guides are pointed into an empty temporary folder, where no such file exists; the
    // other candidates keep their place and order. The running number keeps the paths apart: the
    // first becomes 0/tfx_de.hlp.
    QStringList withoutGerman;
    for (const QString &candidate : candidates)
        withoutGerman << (QFileInfo(candidate).fileName() == u"tfx_de.hlp"
                ? gone.filePath(QString::number(withoutGerman.size()) + QStringLiteral("/tfx_de.hlp"))
                : candidate);
    HelpWindow help(withoutGerman);
    help.showContents();
    EXPECT_EQ(help.helpFile(), sourceGuide("tfx.hlp"));
    EXPECT_EQ(help.browser()->cursorForPosition(QPoint(10, 10)).block().text(),
        QStringLiteral("Tallyfox 2.1 Help"));
}

// A translation that names only its language.
class NamedLanguage : public QTranslator
{
public:
    explicit NamedLanguage(QString code)
        : m_code(std::move(code))
    { }
    // A translator with no file loaded counts as empty. This one has an answer of its own, so it
    // must say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Answers a single question, the text "en" in the context of the language, with the code.
        // For anything else a null string means that there is no translation here, and Qt looks
        // further.
        return QLatin1String(context) == u"tfx::Language" && QLatin1String(source) == u"en" ? m_code
                                                                                            : QString();
    }

private:
    QString m_code;
};

// The guide of the language the translation names is looked for first; a name that is not a language
// code makes no file name.
TEST(HelpFile, TheGuideOfTheTranslationsLanguageIsLookedForFirst)
{
    // A code with a region keeps it in the file name, and English has no suffix. Codes with path
    // signs must not reach a file name at all, so the plain English guide comes first for them.
    const struct
    {
        const char *code;
        const char *first; // the file name looked for first
    } cases[] = {{"fr", "tfx_fr.hlp"}, {"pt_BR", "tfx_pt_BR.hlp"}, {"en", "tfx.hlp"},
        {"../../etc", "tfx.hlp"}, {"de/x", "tfx.hlp"}, {"", "tfx.hlp"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        NamedLanguage translation {QString::fromLatin1(c.code)};
        QCoreApplication::installTranslator(&translation);
        // The translation is removed as soon as the list is made, before the first check that
        // could leave the test. The list is not const because removeDuplicates changes it; its
        // result of 0 means that no path was there twice.
        QStringList candidates = helpFileCandidates();
        QCoreApplication::removeTranslator(&translation);
        EXPECT_EQ(candidates.removeDuplicates(), 0);
        ASSERT_FALSE(candidates.isEmpty());
        EXPECT_EQ(QFileInfo(candidates.first()).fileName(), QString::fromLatin1(c.first));
        EXPECT_EQ(candidates.last(), sourceGuide("tfx.hlp"));
        // Looks at the whole list and not just its first entry. A code like "../../etc" pasted
        // into a path would give a file called etc.hlp, which this catches.
        for (const QString &candidate : candidates)
            EXPECT_TRUE(QFileInfo(candidate).fileName().startsWith(u"tfx")) << candidate.toStdString();
    }
}

} // namespace
} // namespace tfx
