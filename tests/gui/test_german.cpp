// The program in German and in French: every window shows its texts in the language, and they fit where
// the English ones do.
#include "budget/Calculations.h"
#include "budget/ExampleBudget.h"
#include "controller/SheetControls.h"
#include "labels/ui/LabelEditor.h"
#include "messages/HomePage.h"
#include "messages/ui/AboutBox.h"
#include "messages/ui/NewFileOpened.h"
#include "plan/PlanModel.h"
#include "plan/ui/DebtPlanWindow.h"
#include "platform/Language.h"
#include "report/BudgetReportLayout.h"
#include "report/ui/PageImages.h"
#include "report/ui/PreviewDialogs.h"
#include "report/ui/ProgressWindow.h"
#include "report/ui/ReportEngine.h"
#include "sheet/ui/NumberFormatDialog.h"

#include "support/PageText.h"
#include "support/SheetFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace tfx {
namespace {

// A language of the program and what its household reads in a few places of it.
struct Language
{
    // The code makes up file names: de gives :/i18n/tallyfox_de.qm for the program's texts,
    // qtbase_de for Qt's and the start of a screenshot's name. It must therefore be spelled as
    // those translation files are.
    QString code;
    // sameInBoth puts this string into a regular expression as it stands, so the bars separate
    // alternatives and other special characters would act as pattern signs. An entry has to match
    // a whole word in the same case; a phrase of two words would never match, because texts are
    // split at blanks first.
    QString sharedWords; // words it writes as English does (a pattern for one word)
    QString planTitle;
    QString planSentenceStart;
    QString expenseTitle;
    // The names carry the colon the sheet shows after them but no blanks around it, since the
    // tests trim the shown text before they compare.
    QString firstExpense; // the first two default names of expenses and the first of debts, as shown
    QString secondExpense;
    QString firstDebt;
    QString fileMenu;
    // Each is looked for inside the page's texts joined by bars, so an entry may be part of a
    // longer piece but must not run across two pieces. Blanks count: the page number is expected
    // with four of them before the 1.
    QStringList reportTexts;
    QString debtSection;
    QString qtCancel; // Qt's own text of its standard button
};

// The table is built on the first call and shared from then on. Tests loop over it, so a new row
// is tested throughout without further code. The rows are filled by position and nearly all fields
// are strings, so two values in the wrong order would still compile and show up only as failing
// comparisons.
const std::vector<Language> &languages()
{
    static const std::vector<Language> table {
        {QStringLiteral("de"),
            QStringLiteral("Tallyfox|OK|Internet|DVDs|Visa|Amex|Master|Zoom|Version|v|April|August|September|"
                           "November|Name|%|TFX"),
            QStringLiteral("Schuldenfrei-Plan"), QStringLiteral("Schuldenfrei bis "),
            QStringLiteral("Monatliche Ausgaben"), QStringLiteral("Hypothek:"), QStringLiteral("Miete:"),
            QStringLiteral("Auto 1:"), QStringLiteral("&Datei"),
            {QStringLiteral("Tallyfox-Bericht"), QStringLiteral("Ausgaben gesamt"),
                QStringLiteral("Notwendiges gesamt"), QString::fromUtf8("Wünsche gesamt"),
                QStringLiteral("Einkommen - Ausgaben gesamt"),
                QStringLiteral("Zeit bis schuldenfrei nur mit notwendigen Ausgaben"),
                QStringLiteral("Monat(e)"), QStringLiteral("Seite    1")},
            QStringLiteral("Schulden"), QStringLiteral("Abbrechen")},
        {QStringLiteral("fr"),
            QStringLiteral(
                "Tallyfox|OK|Internet|Visa|Amex|Master|Zoom|Version|v|Date|Page|Pages|Total|Taux|TFX|"
                "Auto|%"),
            QString::fromUtf8("Plan de désendettement"), QStringLiteral("Sans dette dans "),
            QString::fromUtf8("Dépenses mensuelles"), QStringLiteral("Prêt immo:"), QStringLiteral("Loyer:"),
            QStringLiteral("Auto 1:"), QStringLiteral("&Fichier"),
            {QStringLiteral("Rapport Tallyfox"), QString::fromUtf8("Total des dépenses"),
                QStringLiteral("Total des besoins"), QStringLiteral("Total des envies"),
                QString::fromUtf8("Revenu - Total des dépenses"),
                QString::fromUtf8("Durée de remboursement avec les seules dépenses de besoin"),
                QStringLiteral("Mois"), QStringLiteral("Page    1")},
            QStringLiteral("Dettes"), QStringLiteral("Annuler")},
    };
    return table;
}

// The program's texts in one language, and Qt's, for as long as it lives; English without it.
class Translated
{
public:
    // Windows take their texts while they are built, so an object of this class has to exist
    // before the window it is meant for. A program translation that does not load is reported but
    // does not stop the test, which then goes on with English texts.
    explicit Translated(const Language &language)
    {
        EXPECT_TRUE(m_program.load(QStringLiteral(":/i18n/tallyfox_%1.qm").arg(language.code)));
        QCoreApplication::installTranslator(&m_program);
        // Qt's own translation is optional here: where the Qt installation has no such file,
        // nothing is installed for it and its standard texts stay English. Installed last, it is
        // asked first; texts it does not know fall through to the program's translation.
        if (m_qt.load(QStringLiteral("qtbase_") + language.code,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
    }
    // Both are taken out in the reverse order of installing. If m_qt was never installed,
    // removeTranslator just returns false, so no flag is needed to remember it.
    ~Translated()
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_program);
    }
    // The application holds the addresses of the two members, so the object must stay where it was
    // built until its destructor has run.
    Translated(const Translated &) = delete;
    Translated &operator=(const Translated &) = delete;

private:
    QTranslator m_program;
    QTranslator m_qt;
};

// Saves what the test saw when TFX_SHOTS names a folder, for a person to look at.
void keepShot(QWidget *window, const Language &language, const QString &name)
{
    // An unset variable reads as an empty string and nothing is written. mkpath also succeeds when
    // the folder already exists, so repeated runs overwrite their earlier pictures.
    const QString folder = qEnvironmentVariable("TFX_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        window->grab().save(
            QDir(folder).filePath(language.code + QLatin1Char('-') + name + QStringLiteral(".png")));
}

// Turns a text with Qt's key marks into what is seen. An ampersand before a character that is
// neither blank nor ampersand is a mark and goes, so "&Datei" becomes "Datei". A doubled one ends
// up single either way: "R&&D" loses its second one in the first step, while "A && B" is untouched
// there and shortened by the second.
QString withoutKeyMark(QString text)
{
    static const QRegularExpression mark(QStringLiteral("&(?=[^&\\s])"));
    return text.remove(mark).replace(QLatin1String("&&"), QLatin1String("&"));
}

// A widget's own text and where its pixels go, for the widgets that show one.
struct ShownText
{
    QString text;
    // Left empty when the text should take no part in the check for neighbours that run into each
    // other.
    QRect ink; // in its parent's coordinates
    int room; // the width the text may take
    int width; // the width it takes
};

// Returns nothing for widgets of other kinds and for labels and buttons without text. The measures
// come from the widget's font and present size, so the window must have been laid out before this
// is called.
std::optional<ShownText> shownText(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        // Rich text is left out because the plain width of its source would count the markup as
        // well. Such labels are therefore checked neither for translation nor for fit.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText
            || Qt::mightBeRichText(label->text()))
            return std::nullopt;
        const QFontMetrics metrics(label->font());
        const QString text = withoutKeyMark(label->text());
        const QRect contents = label->contentsRect().translated(label->pos());
        if (label->wordWrap()) {
            // A wrapped label can always be as narrow as its column, so what may fail is its
            // height. Room and width both carry heights here: the label's own and the one its text
            // needs at the present width. The caller's comparison works the same for either pair.
            const int height = label->heightForWidth(label->width());
            return ShownText {
                text, QRect(contents.topLeft(), QSize(contents.width(), height)), label->height(), height};
        }
        // Without wrapping, the longest line decides whether the text fits, while the ink
        // rectangle takes its horizontal place from the first line and its height from all of
        // them.
        const QStringList lines = text.split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // The pixels of one line: its blanks at either end draw nothing.
        const QString &line = lines.first();
        const QString inked = line.trimmed();
        // Captions may carry blanks to keep a distance, and these must not count as ink. If each
        // character took 5 pixels, "  Ab " would give 10 before, 10 of ink and 25 - 10 - 10 = 5
        // after.
        const int before = metrics.horizontalAdvance(line.left(line.indexOf(inked)));
        const int after = metrics.horizontalAdvance(line) - before - metrics.horizontalAdvance(inked);
        const int height = metrics.height() * int(lines.size());
        QRect ink(contents.left(), contents.top(), metrics.horizontalAdvance(inked), height);
        // The blanks shift the ink away from the edge the label is aligned to. When centred, it is
        // the block of the widest line that is centred: with 100 pixels of contents, a widest line
        // of 40 and 5 before, the ink starts at 30 + 5 = 35 from the left.
        if (label->alignment() & Qt::AlignRight)
            ink.moveRight(contents.right() - after);
        else if (label->alignment() & Qt::AlignHCenter)
            ink.moveLeft(contents.left() + (contents.width() - widest) / 2 + before);
        else
            ink.moveLeft(contents.left() + before);
        // The rectangle was created at the top of the contents, so top alignment needs no branch
        // of its own.
        if (label->alignment() & Qt::AlignBottom)
            ink.moveBottom(contents.bottom());
        else if (label->alignment() & Qt::AlignVCenter)
            ink.moveTop(contents.top() + (contents.height() - height) / 2);
        // A label of blanks alone draws nothing that a neighbour could touch, but its text is
        // still returned and its width still checked.
        if (inked.isEmpty())
            ink = QRect();
        return ShownText {text, ink, contents.width(), widest};
    }
    // The title must fit within the box's width less 12 pixels: a box of 200 takes a title of 188
    // but not one of 189. The ink stays empty, so a title is not compared with the box's
    // neighbours.
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        const int width = QFontMetrics(box->font()).horizontalAdvance(withoutKeyMark(box->title()));
        return ShownText {withoutKeyMark(box->title()), QRect(), box->width() - 12, width};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return std::nullopt;
        const QString text = withoutKeyMark(button->text());
        const int width = QFontMetrics(button->font()).horizontalAdvance(text);
        // The room the style draws the text in.
        QStyleOptionButton option;
        // The style needs the widget's state, font and rectangle to work out the contents. Check
        // boxes and radio buttons ask for their own element because their indicator takes part of
        // the width; other buttons are measured as push buttons.
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        const int room = button->style()->subElementRect(contents, &option, button).width();
        // The ink is the whole button and not just its letters, since its frame must also keep
        // clear of the texts beside it.
        return ShownText {text, button->geometry(), room, width};
    }
    return std::nullopt;
}

// The texts a window shows, each under a name that is the same in every language.
std::map<QString, ShownText> textsOf(QWidget *window)
{
    // The names are keys by which two windows are matched. A widget without an object name is
    // called by class and running number, such as "QLabel #3". The number counts unnamed widgets
    // of all classes that show a text, so a text present in one language alone would shift the
    // later keys. Where two widgets share an object name, the first is kept.
    std::map<QString, ShownText> texts;
    int unnamed = 0;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Asks whether the widget would be seen if the window were, so the pages of tabs that are
        // not in front are passed over.
        if (!w->isVisibleTo(window))
            continue;
        if (const std::optional<ShownText> shown = shownText(w)) {
            const QString name = w->objectName().isEmpty()
                ? QStringLiteral("%1 #%2")
                      .arg(QString::fromLatin1(w->metaObject()->className()))
                      .arg(++unnamed)
                : w->objectName();
            texts.emplace(name, *shown);
        }
    }
    // Tab titles belong to no child widget of a kind that shownText knows. They are added for
    // comparing their words alone, so the room of 1 and width of 0 are mere fillers that nothing
    // measures.
    if (auto *tabs = window->findChild<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            texts.emplace(
                QStringLiteral("tab %1").arg(i), ShownText {withoutKeyMark(tabs->tabText(i)), {}, 1, 0});
    return texts;
}

// Where a window's texts are cut or run into each other: each text within its room, and no two texts
// of the same parent closer than two pixels.
QStringList crowdedTexts(QWidget *window)
{
    // An empty list means that all is well. Callers join it and compare it with an empty string,
    // so a failing test prints all the sentences at once.
    QStringList faults;
    std::vector<std::pair<QWidget *, ShownText>> placed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        const std::optional<ShownText> shown = shownText(w);
        if (!shown)
            continue;
        if (shown->width > shown->room)
            faults << QStringLiteral("\"%1\" (%2) takes %3 pixels of %4")
                          .arg(shown->text, w->objectName())
                          .arg(shown->width)
                          .arg(shown->room);
        if (!shown->ink.isEmpty())
            placed.emplace_back(w, *shown);
    }
    // A table's column titles, each within its column.
    for (QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (!header->isVisibleTo(window) || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        // The header keeps a margin on both sides of a title, so twice the style's margin is added
        // before comparing with the column. Hidden columns are passed over because their titles
        // are not seen.
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QFontMetrics metrics(header->font());
        for (int i = 0; i < header->count(); ++i) {
            const QString title = header->model()->headerData(i, Qt::Horizontal).toString();
            const int width = metrics.horizontalAdvance(title) + margin;
            if (!header->isSectionHidden(i) && width > header->sectionSize(i))
                faults << QStringLiteral("column \"%1\" takes %2 pixels of %3")
                              .arg(title)
                              .arg(width)
                              .arg(header->sectionSize(i));
        }
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const auto &[a, ta] = placed[i];
            const auto &[b, tb] = placed[j];
            // Ink is in the parent's coordinates, so only children of one parent can be compared.
            // One rectangle is widened by a pixel on both sides: ink on columns 0 to 9 becomes -1
            // to 10, so a neighbour starting at 10 is reported and one starting at 11 is not.
            if (a->parentWidget() == b->parentWidget() && ta.ink.adjusted(-1, 0, 1, 0).intersects(tb.ink))
                faults << QStringLiteral("\"%1\" runs into \"%2\"").arg(ta.text, tb.text);
        }
    return faults;
}

// Texts that are the same in English and the language on purpose: names, numbers, addresses, file names
// and words the language shares.
bool sameInBoth(QString text, const Language &language)
{
    // Addresses and file names go first, before the split below would break them into pieces that
    // look like untranslated words.
    static const QRegularExpression namesOfThings(QStringLiteral("https?://\\S+|\\S+\\.tfx"));
    text.remove(namesOfThings);
    const QRegularExpression shared(QStringLiteral("^(%1|[^A-Za-z]*)$").arg(language.sharedWords));
    const QStringList words
        = text.split(QRegularExpression(QStringLiteral("[\\s\\d.,:;()$€%/+=-]+")), Qt::SkipEmptyParts);
    return std::all_of(
        words.begin(), words.end(), [&shared](const QString &word) { return shared.match(word).hasMatch(); });
}

// Compares a window in English with the same window in each language: translated everywhere, and fitting.
void expectTranslationsFit(const char *what, const std::function<std::unique_ptr<QWidget>()> &make,
    const std::function<void(QWidget *)> &prepare = {})
{
    // The English window sets the measure: its names and texts are what the others are held
    // against, and it must fit too. The maker runs once for English and once more for each
    // language, so it has to build a fresh window from scratch and read its texts anew. No
    // translation may be installed when this is called.
    SCOPED_TRACE(what);
    std::map<QString, ShownText> english;
    {
        const std::unique_ptr<QWidget> window = make();
        // Shown first, because the layout gives the widgets their real sizes then; the
        // preparation, such as changing the tab, comes after that and before any measuring.
        window->show();
        if (prepare)
            prepare(window.get());
        english = textsOf(window.get());
        EXPECT_EQ(crowdedTexts(window.get()).join(QLatin1Char('\n')), QString()) << "English";
    }
    for (const Language &language : languages()) {
        SCOPED_TRACE(language.code.toStdString());
        // Declared before the window, so it is destroyed after it and the window has its language
        // for its whole life.
        const Translated translated(language);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        if (prepare)
            prepare(window.get());
        // The picture is taken before the checks, so there is one to look at for a failing window
        // too. Blanks in the name become hyphens: "about box" in German is kept as
        // de-about-box.png.
        keepShot(
            window.get(), language, QString::fromLatin1(what).replace(QLatin1Char(' '), QLatin1Char('-')));
        const std::map<QString, ShownText> texts = textsOf(window.get());
        EXPECT_EQ(crowdedTexts(window.get()).join(QLatin1Char('\n')), QString());
        EXPECT_EQ(texts.size(), english.size());
        QStringList leftInEnglish;
        for (const auto &[name, shown] : texts) {
            const auto in = english.find(name);
            // A text is compared with the one under the same name. A name that English lacks is
            // skipped here, which is why the numbers of texts are compared above.
            if (in != english.end() && in->second.text == shown.text && !sameInBoth(shown.text, language))
                leftInEnglish << shown.text;
        }
        EXPECT_EQ(leftInEnglish.join(QStringLiteral(" | ")), QString());
    }
}

struct WindowFixture
{
    WindowFixture()
        : settings(dir.path())
    { }
    // Declared before the settings, so the folder exists when they are given its path and is
    // removed only after they are gone.
    QTemporaryDir dir;
    SettingsFile settings;
    Labels labels;
    ScriptedUserInterface ui;
};

TEST(Translations, TheSmallWindowsSpeakTheLanguageAndTheirTextsFit)
{
    WindowFixture f;
    int across = 2;
    int down = 1;
    // Makes a maker for one layout, which it holds by reference; each is used up within the call
    // it is passed to. The names are loaded inside the maker because default names are translated
    // on loading: loaded once outside, they would stay English in all the windows.
    const auto editor = [&f](const LabelEditorLayout &layout) {
        return [&f, &layout]() -> std::unique_ptr<QWidget> {
            loadLabels(f.labels, f.settings); // the default names, in the language of the moment
            return std::make_unique<LabelEditorDialog>(layout, f.labels, f.settings, f.ui);
        };
    };
    expectTranslationsFit("expense label editor", editor(expenseEditorLayout()));
    expectTranslationsFit("debt label editor", editor(debtEditorLayout()));
    expectTranslationsFit("about box",
        [&f] { return std::make_unique<AboutDialog>(f.ui, QString::fromLatin1(kHomePageAddress)); });
    expectTranslationsFit("first-use notice", [] { return std::make_unique<NewFileNotice>(); });
    expectTranslationsFit("number format", [&f] {
        loadLabels(f.labels, f.settings);
        return std::make_unique<NumberFormatDialog>(f.labels, f.settings);
    });
    expectTranslationsFit("jump to a page", [] { return std::make_unique<JumpToPageDialog>(2, 5); });
    expectTranslationsFit(
        "pages displayed", [&across, &down] { return std::make_unique<SelectDisplayDialog>(across, down); });
    expectTranslationsFit("progress", [] { return std::make_unique<ProgressWindow>(); });
}

TEST(Translations, ThePlanSpeaksTheLanguageAndItsTextsFit)
{
    SheetFixture sheet;
    sheet.firstRecord = exampleBudget();
    sheet.start();
    // Each window is built in the language of the moment, as the program builds it when it is asked for.
    const auto plan = [&sheet]() -> std::unique_ptr<QWidget> {
        // A copy, so that loading the names in another language leaves the sheet's own labels as
        // they were. The captions are derived after the names are loaded, to follow the new
        // language. The month is a fixed one and not today's.
        Labels labels = sheet.state().labels;
        loadLabels(labels, sheet.settings());
        deriveCaptions(labels);
        const PlanModel model(
            sheet.state().record, sheet.state().results, labels, sheet.state().numbers, YearMonth {2026, 12});
        // The sheet's window is the parent although the caller owns the plan by unique_ptr. That
        // works because a child destroyed first takes itself off its parent's list, and the sheet
        // outlives the windows made here.
        auto window = std::make_unique<DebtPlanWindow>(model, sheet.ui(), &sheet.window());
        window->resize(1366, 700);
        return window;
    };
    expectTranslationsFit("plan", plan);
    // Only the tab in front is measured, so the payments page needs a pass of its own. A failing
    // ASSERT leaves just this lambda; the comparison then goes on with the tab that was in front.
    const auto payments = [](QWidget *window) {
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("PlanTabs"));
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("PlanPaymentsTab")));
    };
    expectTranslationsFit("plan, payments", plan, payments);

    for (const Language &language : languages()) {
        SCOPED_TRACE(language.code.toStdString());
        const Translated translated(language);
        const std::unique_ptr<QWidget> window = plan();
        window->show();
        EXPECT_EQ(window->windowTitle(), language.planTitle);
        auto *sentence = window->findChild<QLabel *>(QStringLiteral("PlanSentence"));
        ASSERT_NE(sentence, nullptr);
        // Only the beginning is compared, so the rest of the sentence may change with the figures
        // of the example.
        EXPECT_TRUE(sentence->text().startsWith(language.planSentenceStart))
            << sentence->text().toStdString();
    }
}

// The sheet's texts: every caption and value, by use name; the menu bar's titles and their items.
std::map<QString, QString> sheetTexts(SheetFixture &f)
{
    // Controls that are not labels are left out. Menus and items are known by position, counted
    // from 1 without separators, because their titles change with the language; "menu 1 item 2" is
    // the second real entry of the first menu. The texts keep their key marks.
    std::map<QString, QString> texts;
    for (const ControlDef &def : sheetControls())
        if (auto *label = qobject_cast<QLabel *>(f.window().control(def.number)))
            texts[def.useName] = label->text();
    int n = 0;
    for (QAction *menu : f.window().menuBar()->actions()) {
        texts[QStringLiteral("menu %1").arg(++n)] = menu->text();
        int item = 0;
        if (menu->menu())
            for (QAction *action : menu->menu()->actions())
                if (!action->isSeparator())
                    texts[QStringLiteral("menu %1 item %2").arg(n).arg(++item)] = action->text();
    }
    return texts;
}

TEST(Translations, TheSheetSpeaksTheLanguageAndItsTextsFitWhereTheEnglishOnesDo)
{
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        std::map<QString, QString> english;
        {
            // The English sheet lives in a block of its own and is gone before a translation is
            // installed.
            SheetFixture f;
            f.firstRecord = exampleBudget();
            f.start(size.width(), size.height());
            english = sheetTexts(f);
            EXPECT_EQ(crowdedTexts(f.window().canvas()).join(QLatin1Char('\n')), QString()) << "English";
        }
        for (const Language &language : languages()) {
            SCOPED_TRACE(language.code.toStdString());
            // The translation has to be in place before the sheet starts, since that is when its
            // captions and default names are made.
            const Translated translated(language);
            SheetFixture f;
            f.firstRecord = exampleBudget();
            f.start(size.width(), size.height());
            EXPECT_EQ(crowdedTexts(f.window().canvas()).join(QLatin1Char('\n')), QString());
            keepShot(
                &f.window(), language, QStringLiteral("sheet-%1x%2").arg(size.width()).arg(size.height()));
            // The menu bar's wish must not exceed the window's width, so that longer titles still
            // fit side by side.
            EXPECT_LE(f.window().menuBar()->sizeHint().width(), size.width());

            const std::map<QString, QString> texts = sheetTexts(f);
            // Must stop the test when it fails: english.at below throws for a name the English
            // sheet does not have.
            ASSERT_EQ(texts.size(), english.size());
            QStringList leftInEnglish;
            // The key mark is removed before the words are judged, because "&OK" would not match
            // the shared word "OK".
            for (const auto &[name, text] : texts)
                if (english.at(name) == text && !sameInBoth(withoutKeyMark(text), language))
                    leftInEnglish << name + QStringLiteral(": ") + text;
            EXPECT_EQ(leftInEnglish.join(QStringLiteral(" | ")), QString());
            // What the household reads, and the default names shown where no name is stored.
            EXPECT_EQ(f.shown(QStringLiteral("?EXPENSETITLE")), language.expenseTitle);
            EXPECT_EQ(f.shown(QStringLiteral("?FE1")).trimmed(), language.firstExpense);
            EXPECT_EQ(f.shown(QStringLiteral("?FD1")).trimmed(), language.firstDebt);
            EXPECT_EQ(texts.at(QStringLiteral("menu 1")), language.fileMenu);
            // The settings file holds no default name: what is stored stays what a user confirmed.
            EXPECT_EQ(f.settings().read(QStringLiteral("field1"), QStringLiteral("f1"),
                          QStringLiteral("none"), QLatin1String(kSettingsFileName)),
                QStringLiteral("none"));
        }
    }
}

// The printed report in each language: its title, captions and the month word.
TEST(Translations, TheReportSpeaksTheLanguage)
{
    for (const Language &language : languages()) {
        SCOPED_TRACE(language.code.toStdString());
        const Translated translated(language);
        BudgetRecord record = exampleBudget();
        const BudgetResults results = calculate(record);
        PageImages images;
        QStringList queue;
        ReportEngine engine;
        // The engine is opened with the layout, then prints the detail, then ends the page; the
        // queue is expected to hold one page after that. The check of its size stops the test
        // because first() needs an entry.
        engine.open(budgetReportLayout(results, record), images, queue);
        engine.printDetail();
        engine.endPage();
        ASSERT_EQ(queue.size(), 1);
        const QString page = test::pageTexts(images, queue.first()).join(QLatin1Char('|'));
        for (const QString &text : language.reportTexts)
            EXPECT_TRUE(page.contains(text)) << text.toStdString() << " not in " << page.toStdString();
        const QString folder = qEnvironmentVariable("TFX_SHOTS");
        if (!folder.isEmpty() && QDir().mkpath(folder)) {
            // The picture is a tenth of the page's size in both directions. A new QImage holds
            // undefined pixels, so it is filled with white before the page is painted, and the
            // painter is ended before saving.
            const QSize size = images.pageSize(queue.first()) / 10;
            QImage shot(size, QImage::Format_RGB32);
            shot.fill(Qt::white);
            QPainter painter(&shot);
            images.paint(painter, queue.first(), QRectF(QPointF(), QSizeF(size)));
            painter.end();
            shot.save(QDir(folder).filePath(language.code + QStringLiteral("-report.png")));
        }
    }
}

// A stored name is shown as it was stored, in any language.
TEST(Translations, AStoredNameIsNeverTranslated)
{
    for (const Language &language : languages()) {
        SCOPED_TRACE(language.code.toStdString());
        const Translated translated(language);
        SheetFixture f;
        // Written before the sheet starts, so that the start finds it. The value has no colon; the
        // sheet adds one when showing it. The second expense has no stored name and proves that
        // the default beside it is still translated.
        ASSERT_EQ(f.settings().write(QStringLiteral("field1"), QStringLiteral("f1"),
                      QStringLiteral("Mortgage"), QLatin1String(kSettingsFileName)),
            SettingsWrite::Written);
        f.firstRecord = exampleBudget();
        f.start();
        EXPECT_EQ(f.shown(QStringLiteral("?FE1")).trimmed(), QStringLiteral("Mortgage:"));
        EXPECT_EQ(f.shown(QStringLiteral("?FE2")).trimmed(), language.secondExpense);
    }
}

// The program's own start: each language is among its languages and is put in place for the whole program,
// for good; this suite comes last in the file, so that the others begin in English when run in one process.
TEST(ProgramLanguage, CarriesItsLanguagesAndPutsThemInPlace)
{
    for (const Language &language : languages())
        EXPECT_TRUE(translatedLanguages().contains(language.code)) << language.code.toStdString();
    // English is accepted and leaves the source text as it is, while an unknown code is refused.
    // Both are checked before the loop, because what the loop installs is not taken out again and
    // would answer for the English text.
    EXPECT_TRUE(installTranslations(QStringLiteral("en")));
    EXPECT_EQ(
        QCoreApplication::translate("tfx::SheetControls", "Debt Section"), QStringLiteral("Debt Section"));
    EXPECT_FALSE(installTranslations(QStringLiteral("xx")));
    // The one put in place last speaks: the program's texts and Qt's own, its standard buttons.
    for (const Language &language : languages()) {
        SCOPED_TRACE(language.code.toStdString());
        ASSERT_TRUE(installTranslations(language.code));
        EXPECT_EQ(QCoreApplication::translate("tfx::SheetControls", "Debt Section"), language.debtSection);
        // This text comes from Qt's own translation, so unlike Translated above, this test does
        // need Qt's file for the language.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), language.qtCancel);
    }
}

} // namespace
} // namespace tfx
