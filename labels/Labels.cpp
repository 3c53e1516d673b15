// Default labels, the start-up load of labels and settings, and the captions derived from labels.
#include "labels/Labels.h"
#include "platform/FixedText.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace tfx {

namespace {

// DEF1..DEF40 in label order, in English; the program shows them in its language.
constexpr std::array<const char *, Labels::kCount> kDefaultLabels = {
    QT_TRANSLATE_NOOP("tfx::Labels", "Mortgage"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Rent"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Electric"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Nat. Gas"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Cable"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Phone"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Mobile"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Internet"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Water"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Car"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Gas"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Car Ins."),
    QT_TRANSLATE_NOOP("tfx::Labels", "Car Care"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Food"),
    QT_TRANSLATE_NOOP("tfx::Labels", "OuttoEat"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Grocery"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Gifts"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Clothes"),
    QT_TRANSLATE_NOOP("tfx::Labels", "School"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Books"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Tuition"),
    QT_TRANSLATE_NOOP("tfx::Labels", "DVDs"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Music"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Games"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Movies"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Vacation"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Boat"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Coffee"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Hobbies"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Other"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Car 1"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Car 2"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Visa 1"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Visa 2"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Gas Card"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Amex"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Master 1"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Master 2"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Other"),
    QT_TRANSLATE_NOOP("tfx::Labels", "Mortgage"),
};

// The four settings that are loaded at start and written back unchanged.
struct FurtherSetting
{
    const char *section;
    const char *key;
    // Pointers to members let one loop load or store all four settings; they are applied as
    // labels.*s.value.
    QString Labels::*value;
    QString Labels::*def;
    const char *defaultText;
};

// The order matters: storeNumberFormat() takes entry 0 as the currency setting.
constexpr std::array<FurtherSetting, 4> kFurtherSettings = {{
    {"fieldcurr", "fcurr", &Labels::currency, &Labels::defaultCurrency, "US"},
    {"fielddate", "fdate", &Labels::dateFormat, &Labels::defaultDateFormat, "mdy"},
    {"fieldfont", "ffont", &Labels::font, &Labels::defaultFont, "1"},
    {"fieldfontsize", "ffontsize", &Labels::fontSize, &Labels::defaultFontSize, "1"},
}};

// Stored and fitted texts are padded with blanks, so a plain isEmpty() would take a padded empty
// label for a filled one.
bool isBlank(const QString &text)
{
    return withoutTrailingBlanks(text).isEmpty();
}

} // namespace

// Cuts or pads to `width` UTF-16 units: "Rent" at width 8 gets four blanks, and "Mortgage" at
// width 6 becomes "Mortga".
QString fitLabel(const QString &text, int width)
{
    qsizetype n = std::min<qsizetype>(text.size(), width);
    // A character outside the basic plane takes two units. If the cut falls between them, the
    // first half is dropped too and a blank fills its place, so no broken character is stored.
    if (n < text.size() && n > 0 && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n).leftJustified(width, QLatin1Char(' '));
}

// Labels 1 to 15 give FE1 to FE15, 16 to 30 give FE21 to FE215, and 31 to 40 give FD1 to FD10. The
// number is not padded, yet names stay distinct: FE2 is label 2, while FE21 is label 16. The range
// of `n` is not checked.
QString Labels::captionName(int n)
{
    if (n <= 15)
        return QStringLiteral("FE%1").arg(n);
    if (n <= 30)
        return QStringLiteral("FE2%1").arg(n - 15);
    return QStringLiteral("FD%1").arg(n - 30);
}

// Each label has a section of its own with a single key: label 7 is key f7 in section field7.
QString Labels::sectionName(int n)
{
    return QStringLiteral("field%1").arg(n);
}

QString Labels::keyName(int n)
{
    return QStringLiteral("f%1").arg(n);
}

namespace {

// Fills each value together with its default, so a later reset needs no second load. The captions
// are not touched; deriveCaptions() makes them from the texts.
void loadFrom(Labels &labels, const SettingsFile::Snapshot &stored)
{
    for (int n = 1; n <= Labels::kCount; ++n) {
        const int width = Labels::labelWidth(n);
        // Labels count from 1 and the table from 0, so label 1 takes entry 0. The text is
        // translated before it is fitted, because a translation may be longer than the label
        // allows.
        labels.defaults[n]
            = fitLabel(QCoreApplication::translate("tfx::Labels", kDefaultLabels[n - 1]), width);
        // The fallback is empty on purpose: a missing entry and a blank one then take the same way
        // to the default below.
        labels.text[n] = fitLabel(stored.read(Labels::sectionName(n), Labels::keyName(n), {}), width);
        if (isBlank(labels.text[n]))
            labels.text[n] = labels.defaults[n];
    }
    for (const FurtherSetting &s : kFurtherSettings) {
        // These defaults are setting values, not words for the user, so they are not translated.
        labels.*s.def = fitLabel(QString::fromLatin1(s.defaultText), Labels::kSettingWidth);
        labels.*s.value
            = fitLabel(stored.read(QString::fromLatin1(s.section), QString::fromLatin1(s.key), {}),
                Labels::kSettingWidth);
        if (isBlank(labels.*s.value))
            labels.*s.value = labels.*s.def;
    }
}

} // namespace

void loadLabels(Labels &labels, const SettingsFile &settings)
{
    // One load of the file serves all forty-four reads.
    loadFrom(labels, settings.snapshot(QString::fromLatin1(kSettingsFileName)));
}

// An empty snapshot has nothing stored, so each label and setting falls back to its default by the
// same path as a real load.
Labels builtInLabels()
{
    Labels labels;
    loadFrom(labels, SettingsFile::Snapshot {});
    return labels;
}

// Must run again after any change to the texts. The padding is removed first so that the colon
// follows the word: "Rent    " becomes "Rent:" and is then padded to the caption width.
// leftJustified() only pads here and cuts nothing.
void deriveCaptions(Labels &labels)
{
    for (int n = 1; n <= Labels::kCount; ++n)
        labels.caption[n] = (withoutTrailingBlanks(labels.text[n]) + QLatin1Char(':'))
                                .leftJustified(Labels::kCaptionWidth, QLatin1Char(' '));
}

SettingsWrite storeLabels(const Labels &labels, SettingsFile &settings, int first, int last, QString *why)
{
    // One replacement of the file: the labels of an editor are stored together or not at all.
    std::vector<SettingsEntry> entries;
    // The range is clamped to 1 to 40, so 0 to 99 stores all the labels. When `first` lies beyond
    // `last` no label is stored, but the four settings still are.
    for (int n = std::max(first, 1); n <= std::min(last, Labels::kCount); ++n)
        entries.push_back({Labels::sectionName(n), Labels::keyName(n), labels.text[n]});
    // The settings go into every store, whichever labels were asked for.
    for (const FurtherSetting &s : kFurtherSettings)
        entries.push_back({QString::fromLatin1(s.section), QString::fromLatin1(s.key), labels.*s.value});
    return settings.write(entries, QString::fromLatin1(kSettingsFileName), why);
}

// Changes the value in memory first and writes that fitted text, so a later storeLabels() writes
// the same currency and does not bring back the old one.
void storeNumberFormat(Labels &labels, SettingsFile &settings, const QString &setting)
{
    const FurtherSetting &currency = kFurtherSettings[0];
    labels.*currency.value = fitLabel(setting, Labels::kSettingWidth);
    settings.write(QString::fromLatin1(currency.section), QString::fromLatin1(currency.key),
        labels.*currency.value, QString::fromLatin1(kSettingsFileName));
}

} // namespace tfx
