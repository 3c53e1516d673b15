// The currency and number format window: a list of the formats the entries can read, with samples.
#include "sheet/ui/NumberFormatDialog.h"

#include "budget/Money.h"
#include "budget/Pictures.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace tfx {

namespace {

// The entries read "." and "," as separators and ASCII digits; other locales are not offered.
bool readable(const QLocale &locale)
{
    // The separators must be unlike each other because a typed amount is read by them. German
    // passes, with a comma before the cents and a dot between thousands; a locale whose group
    // separator is missing, or longer than one character, is left out.
    const QString point = locale.decimalPoint();
    return locale.language() != QLocale::C && locale.zeroDigit() == QLatin1String("0")
        && (point == QLatin1String(".") || point == QLatin1String(","))
        && !locale.currencySymbol(QLocale::CurrencySymbol).isEmpty() && locale.groupSeparator().size() == 1
        && locale.groupSeparator() != point;
}

// 123456 cents is 1234.56, long enough to show the group separator, and -25000 cents is -250.00,
// which shows how a negative amount looks. Trimming takes off blanks at either end so that they
// leave no gaps in the sentence. The three texts go into one arg() call, so a percent sign in one
// of them is not taken for a place marker.
QString sampleText(const NumberFormat &format)
{
    return QCoreApplication::translate("tfx::NumberFormatDialog", "Amounts: %1 and %2. Rates: %3.")
        .arg(formatMoney(Picture::ReportMoney21, Money::fromCents(123456), format).trimmed(),
            formatMoney(Picture::ReportMoney21, Money::fromCents(-25000), format).trimmed(),
            formatRate(Money::fromUnits(1800), format));
}

} // namespace

std::vector<NumberFormatChoice> numberFormatChoices()
{
    std::vector<NumberFormatChoice> locales;
    QSet<QString> seen;
    for (const QLocale &locale :
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        // QLocale::name() gives language and territory without the script, so Serbian in Cyrillic
        // and in Latin letters are both "sr_RS". The name is the stored setting and the key
        // select() searches by, so the first locale of a name stands for them all.
        if (!readable(locale) || seen.contains(locale.name()))
            continue;
        seen.insert(locale.name());
        // Built from the name, as showSample() does, so the example in the list matches what
        // choosing the entry gives.
        const NumberFormat format = NumberFormat::fromSetting(locale.name());
        locales.push_back({locale.name(),
            QStringLiteral("%1 (%2): %3")
                .arg(QLocale::languageToString(locale.language()),
                    QLocale::territoryToString(locale.territory()), format.example())});
    }
    // Sorted by character codes, not by a language's own alphabet. US is put in front after the
    // sort, so it stays first whatever the other texts are.
    std::sort(locales.begin(), locales.end(),
        [](const NumberFormatChoice &a, const NumberFormatChoice &b) { return a.text < b.text; });
    std::vector<NumberFormatChoice> choices {{QStringLiteral("US"),
        QCoreApplication::translate(
            "tfx::NumberFormatDialog", "US, as Tallyfox has always written amounts: $1,234.56")}};
    choices.insert(choices.end(), locales.begin(), locales.end());
    return choices;
}

NumberFormatDialog::NumberFormatDialog(Labels &labels, SettingsFile &settings, QWidget *parent)
    : QDialog(parent)
    , m_labels(labels)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("NumberFormatDialog"));
    setWindowTitle(tr("Currency and Number Format"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("How Tallyfox shows amounts, and how you type them:"), this);
    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("NumberFormatChoice"));
    intro->setBuddy(m_choice);
    m_choice->setAccessibleName(tr("Currency and number format"));
    m_choice->setAccessibleDescription(
        tr("The currency sign and separators of amounts on the sheet and the report"));
    // The setting travels as the item's data; select(), showSample() and accept() work with it and
    // not with the translated text.
    for (const NumberFormatChoice &c : numberFormatChoices())
        m_choice->addItem(c.text, c.setting);
    m_sample = new QLabel(this);
    m_sample->setObjectName(QStringLiteral("NumberFormatSample"));
    auto *note = new QLabel(tr("Budget files do not change: the same budget opens with any "
                               "format."),
        this);
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(intro);
    layout->addWidget(m_choice);
    layout->addWidget(m_sample);
    layout->addWidget(note);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &NumberFormatDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NumberFormatDialog::reject);
    // Connected after the list is filled, since adding the first item already changes the current
    // index.
    connect(m_choice, &QComboBox::currentIndexChanged, this, &NumberFormatDialog::showSample);

    // An unknown setting reads as US, and the list says so.
    if (!select(NumberFormat::fromSetting(m_labels.currency).setting()))
        select(QStringLiteral("US"));
    // Called directly because no signal comes when the selected entry is the one at index 0, which
    // was current already.
    showSample();
}

// An unknown setting leaves the current choice as it was.
bool NumberFormatDialog::select(const QString &setting)
{
    const int index = m_choice->findData(setting);
    if (index < 0)
        return false;
    m_choice->setCurrentIndex(index);
    return true;
}

void NumberFormatDialog::showSample()
{
    m_sample->setText(sampleText(NumberFormat::fromSetting(m_choice->currentData().toString())));
}

// The setting is stored before the base class ends the dialog, so it is in place when exec()
// returns.
void NumberFormatDialog::accept()
{
    storeNumberFormat(m_labels, m_settings, m_choice->currentData().toString());
    QDialog::accept();
}

// True after OK even when the choice is the one set before; Cancel stores nothing.
bool chooseNumberFormat(Labels &labels, SettingsFile &settings, QWidget *parent)
{
    NumberFormatDialog dialog(labels, settings, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tfx
