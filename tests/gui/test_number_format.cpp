// The household's own currency and numbers: the sheet, its entries, the report and the choosing window.
#include "support/ModalDriver.h"
#include "support/PageText.h"
#include "support/SheetFixture.h"
#include "support/WorkedExample.h"

#include "budget/Calculations.h"
#include "report/BudgetReportLayout.h"
#include "report/ui/ReportEngine.h"
#include "sheet/ui/NumberFormatDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tfx;

namespace {

// Checks that one stored setting, the text under "fieldcurr"/"fcurr", decides how amounts are
// shown, read back and printed, while the amounts themselves stay plain numbers. The sheet tests
// write that setting before the sheet starts, type into its fields, and compare the captions with
// the record in memory and, where a save matters, with the stored document. The dialog tests need
// no sheet: they work on labels and a settings file in a temporary folder. The report test hands a
// format straight to the layout and reads the text of the finished page.
const QString kIni = QString::fromLatin1(kSettingsFileName);

QString euro(const char *number)
{
    // The separator is a no-break space (U+00A0), so an expected text written with an ordinary
    // space would not match. The number is given as it should look, for example "1.234,56".
    return QString::fromUtf8(number) + QChar(0x00A0) + QStringLiteral("€");
}

QAction *numberFormatItem(BudgetSheetWindow &window)
{
    // Looked up by object name, not by its text. The result is null when the menu bar has no such
    // item, so a test has to assert on it before triggering it.
    return window.menuBar()->findChild<QAction *>(QStringLiteral("NumberFormat"));
}

// A sheet started with "fcurr" set to `setting` in its tfx.ini.
void startWith(SheetFixture &f, const char *setting)
{
    // The setting has to be in the file before start(), so that the sheet comes up in this format
    // from its first display.
    f.settings().write(
        QStringLiteral("fieldcurr"), QStringLiteral("fcurr"), QString::fromLatin1(setting), kIni);
    f.start();
}

// Types `text` into the control with the focus, as a keyboard with those keys would.
void typeText(const QString &text)
{
    for (const QChar c : text) {
        // The focus is asked for again at each character, so if a key moves it, the rest of the
        // text follows, as it would from a keyboard.
        QWidget *focus = QApplication::focusWidget();
        // QTest::keyClick can map only plain ASCII characters to keys. Others, such as the euro
        // sign in "€50", go out as a press and a release that carry the character as their text.
        if (c.unicode() < 0x80) {
            QTest::keyClick(focus, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

} // namespace

TEST(NumberFormatSheet, GermanSheetShowsAndReadsGermanAmounts)
{
    SheetFixture f;
    startWith(f, "de_DE");
    EXPECT_EQ(f.shown(QStringLiteral("?MOV:E1")), euro("0,00"));
    EXPECT_EQ(f.shown(QStringLiteral("?EXPENSE1")), QStringLiteral("Expense           €"));
    EXPECT_EQ(f.shown(QStringLiteral("?MOV:DR1")), QStringLiteral("00,00%"));

    // In the German form the dot groups thousands and the comma starts the cents, so this must
    // arrive as 123456 cents.
    f.typeInto(QStringLiteral("?MOV:E1"), QStringLiteral("1.234,56"));
    f.tab();
    f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("12,50"));
    f.tab();
    f.typeInto(QStringLiteral("?MOV:INCOME"), QStringLiteral("3.000"));
    f.tab();
    // One decimal is enough on entry: 18,5 becomes 1850, which is hundredths of a percent, and
    // comes back as 18,50%.
    f.typeInto(QStringLiteral("?MOV:DR1"), QStringLiteral("18,5"));
    f.tab();
    f.typeInto(QStringLiteral("?MOV:E3"), QStringLiteral("1"));
    f.tab(); // a listed field: recalculates and saves
    EXPECT_EQ(f.state().record.decimal("E1"), Money::fromCents(123456));
    EXPECT_EQ(f.state().record.decimal("E2"), Money::fromCents(1250));
    EXPECT_EQ(f.state().record.income(), 3000);
    EXPECT_EQ(f.state().record.decimal("DR1"), Money::fromUnits(1850));
    EXPECT_EQ(f.shown(QStringLiteral("?MOV:E1")), euro("1.234,56"));
    EXPECT_EQ(f.shown(QStringLiteral("?MOV:INCOME")), euro("3.000,00"));
    // 1.234,56 + 12,50 + 1,00 = 1.248,06.
    EXPECT_EQ(f.shown(QStringLiteral("?EXPENSETOT")), euro("1.248,06"));
    // 3.000,00 less 1.248,06 is 1.751,94, but this field shows whole units with the cents cut off,
    // not rounded: 1.751,00.
    EXPECT_EQ(f.shown(QStringLiteral("?INCOMEEXPTOT")), euro("1.751,00"));
    EXPECT_EQ(f.shown(QStringLiteral("?MOV:DR1")), QStringLiteral("18,50%"));
    ASSERT_FALSE((f.saves() == 0));
    EXPECT_EQ(f.stored().decimal("E1"), Money::fromCents(123456));
    // The Edit menu names the change in the sheet's own numbers.
    EXPECT_EQ(f.window().undoItem()->text(),
        QStringLiteral("&Undo Electric: ") + euro("0,00") + QStringLiteral(" → ") + euro("1,00"));
}

TEST(NumberFormatSheet, AmountsOfTheOtherFormOrCurrencyAreRefusedWithAReasonNeverMisread)
{
    // Each row gives the sheet's setting, an entry it must refuse, and a piece of text the reason
    // must contain. "1,234" is the telling one: in US form it is over a thousand, while in German
    // form the comma is the decimal mark with three digits after it, so it is refused instead of
    // guessed at.
    const struct
    {
        const char *setting;
        const char *typed;
        const char *reasonHas;
    } cases[] = {
        {"de_DE", "12.50", "1.234,56"},
        {"de_DE", "1,234", "two decimals"},
        {"de_DE", "$50", "€"},
        {"US", "€50", "$"},
        {"US", "12,50", "$1,234.56"},
        {"en_GB", "€50", "£"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " + c.typed);
        // Each row gets a new sheet, because the setting is written before the start and an
        // earlier refusal must not be mistaken for this one.
        SheetFixture f;
        startWith(f, c.setting);
        const BudgetRecord before = f.state().record;
        // The field is reached by tabbing and filled through typeText(), which can send the euro
        // sign to whatever has the focus.
        f.tabTo(QStringLiteral("?MOV:E5"));
        typeText(QString::fromUtf8(c.typed));
        f.tab();
        // The whole record is compared, so a refused entry may not change any other field either.
        EXPECT_EQ(f.state().record, before);
        EXPECT_TRUE(f.window().refusalNote()->isVisible());
        EXPECT_TRUE(f.window().lastRefusal().contains(QString::fromUtf8(c.typed)));
        EXPECT_TRUE(f.window().lastRefusal().contains(QString::fromUtf8(c.reasonHas)))
            << f.window().lastRefusal().toStdString();
    }
}

TEST(NumberFormatSheet, UsSettingKeepsEveryPictureAsItWas)
{
    // Both settings must give the same dollar texts, so "EUR" here does not bring a euro sign or a
    // decimal comma.
    for (const char *setting : {"US", "EUR"}) {
        SheetFixture f;
        startWith(f, setting);
        f.typeInto(QStringLiteral("?MOV:E1"), QStringLiteral("1,234.56"));
        f.tab();
        f.typeInto(QStringLiteral("?MOV:INCOME"), QStringLiteral("1000"));
        f.tab();
        f.typeInto(QStringLiteral("?MOV:E2"), QStringLiteral("0"));
        f.tab();
        EXPECT_EQ(f.shown(QStringLiteral("?MOV:E1")), QStringLiteral("$1,234.56")) << setting;
        // 1,000.00 less 1,234.56 is -234.56. The cents are cut off towards zero and the minus is
        // shown as parentheses, which gives $(234.00).
        EXPECT_EQ(f.shown(QStringLiteral("?INCOMEEXPTOT")), QStringLiteral("$(234.00)")) << setting;
        EXPECT_EQ(f.shown(QStringLiteral("?EXPENSE1")), QStringLiteral("Expense           $")) << setting;
    }
}

TEST(NumberFormatSheet, MenuItemChangesTheFormatAndKeepsWhatWasTyped)
{
    SheetFixture f;
    // This answers the request to edit the labels by storing de_DE in both the labels and the
    // settings file. It has to be in place before the menu item is triggered.
    f.ui().whenEditingLabels(
        [&f](Labels &labels) { storeNumberFormat(labels, f.settings(), QStringLiteral("de_DE")); });
    f.start();
    f.typeInto(QStringLiteral("?MOV:E1"), QStringLiteral("1,200.50")); // typed the US way, not left
    // Counting starts again here, so the one save expected below can come only from choosing the
    // menu item.
    f.resetSaves();
    QMenu *menu = nullptr;
    for (QMenu *m : f.window().menuBar()->findChildren<QMenu *>())
        if (m->title() == QStringLiteral("&Customize Labels"))
            menu = m;
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->actions().contains(numberFormatItem(f.window())));
    EXPECT_EQ(numberFormatItem(f.window())->text(), QStringLiteral("Currency and Number Format..."));

    // The order inside this step matters: the pending "1,200.50" has to be read in the US form
    // before the format changes, because a German sheet would not accept it.
    numberFormatItem(f.window())->trigger();

    // What was typed is taken as leaving the entry would take it: one save, with the amount.
    EXPECT_EQ(f.state().record.decimal("E1"), Money::fromCents(120050));
    ASSERT_EQ(std::size_t(f.saves()), 1u);
    EXPECT_EQ(f.stored().decimal("E1"), Money::fromCents(120050));
    EXPECT_EQ(f.shown(QStringLiteral("?MOV:E1")), euro("1.200,50"));
    // A row nobody typed in is checked too, so the new currency sign has to reach the captions of
    // the whole sheet.
    EXPECT_EQ(f.shown(QStringLiteral("?EXPENSE2")), QStringLiteral("Expense           €"));
    EXPECT_EQ(f.settings().read(QStringLiteral("fieldcurr"), QStringLiteral("fcurr"), {}, kIni),
        QStringLiteral("de_DE"));
    // The document does not change its format: choosing one again saves nothing.
    numberFormatItem(f.window())->trigger();
    EXPECT_EQ(std::size_t(f.saves()), 1u);
}

TEST(NumberFormatDialogTest, OkWritesTheChosenLocaleAndCancelWritesNothing)
{
    // Each round has its own temporary folder, so what OK wrote in the first cannot be found after
    // Cancel in the second.
    for (const bool ok : {true, false}) {
        QTemporaryDir dir;
        SettingsFile settings(dir.path());
        Labels labels;
        // The folder holds no settings yet, so the labels get their default currency, which the
        // dialog must then show as US.
        loadLabels(labels, settings);
        NumberFormatDialog dialog(labels, settings);
        EXPECT_EQ(dialog.choice()->currentData().toString(), QStringLiteral("US"));
        EXPECT_EQ(dialog.choice()->itemData(0).toString(), QStringLiteral("US"));
        ASSERT_TRUE(dialog.select(QStringLiteral("de_DE")));
        EXPECT_TRUE(dialog.choice()->currentText().contains(QStringLiteral("1.234,56")));
        EXPECT_TRUE(dialog.findChild<QLabel *>(QStringLiteral("NumberFormatSample"))
                        ->text()
                        .contains(euro("1.234,56")));
        if (ok)
            dialog.accept();
        else
            dialog.reject();
        EXPECT_EQ(labels.currency.trimmed(), ok ? QStringLiteral("de_DE") : QStringLiteral("US"));
        // "none" is only the fallback for a missing entry. It tells a file that was never written
        // from one where Cancel had stored "US".
        EXPECT_EQ(
            settings.read(QStringLiteral("fieldcurr"), QStringLiteral("fcurr"), QStringLiteral("none"), kIni),
            ok ? QStringLiteral("de_DE") : QStringLiteral("none"));
    }
}

TEST(NumberFormatDialogTest, EveryOfferedFormatReadsWhatItShows)
{
    const std::vector<NumberFormatChoice> choices = numberFormatChoices();
    // A lower limit, not an exact count, so the list may grow or shrink a little without breaking
    // the test.
    ASSERT_GT(choices.size(), 50u);
    for (const char *wanted : {"de_DE", "fr_FR", "en_GB", "en_US"})
        EXPECT_TRUE(std::any_of(choices.begin(), choices.end(), [wanted](const NumberFormatChoice &c) {
            return c.setting == QLatin1String(wanted);
        })) << wanted;
    for (const NumberFormatChoice &c : choices) {
        const NumberFormat format = NumberFormat::fromSetting(c.setting);
        EXPECT_EQ(format.setting(), c.setting);
        // A negative amount above a thousand puts the sign, the grouping, the decimal mark and the
        // currency into one text, and all of them must survive being read back.
        const QString shown = formatMoney(Picture::Money15, Money::fromCents(-123456), format).trimmed();
        const Parsed<Money> back = parseMoneyEntry(shown, 13, format);
        // The assertion has to come before the value is used, since reading an empty optional is
        // undefined.
        ASSERT_TRUE(back.value.has_value()) << c.setting.toStdString() << " " << shown.toStdString();
        EXPECT_EQ(back.value->cents(), -123456) << c.setting.toStdString();
    }
}

TEST(NumberFormatReport, ReportWritesTheLocalesAmounts)
{
    const BudgetRecord record = test::workedExample();
    const BudgetResults results = calculate(record);
    for (const char *setting : {"de_DE", "US"}) {
        SCOPED_TRACE(setting);
        PageImages images;
        QStringList queue;
        ReportEngine engine;
        engine.open(
            budgetReportLayout(results, record, NumberFormat::fromSetting(QString::fromLatin1(setting))),
            images, queue);
        // The page has to be printed and ended before its text can be read through the first entry
        // of the queue.
        engine.printDetail();
        engine.endPage();
        const QStringList runs = test::pageTexts(images, queue.first());
        // Every check compares against this flag, so each run proves two things: its own amounts
        // are on the page and those of the other format are not.
        const bool german = QLatin1String(setting) == QLatin1String("de_DE");
        EXPECT_EQ(runs.contains(euro("1.740,49")), german) << runs.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(runs.contains(euro("3.000,00")), german);
        EXPECT_EQ(runs.contains(QStringLiteral("$1,740.49")), !german);
        engine.close();
    }
}
