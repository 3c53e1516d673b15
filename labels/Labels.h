// The forty line labels, their defaults, the captions derived from them and four carried settings.
#pragma once

#include "labels/SettingsFile.h"

#include <QString>

#include <array>

namespace tfx {

struct Labels
{
    // Index = label number 1..40 (index 0 unused). Values are blank-padded to labelWidth(n).
    std::array<QString, 41> text; // the labels (FIELD1..FIELD40)
    std::array<QString, 41> defaults; // their built-in defaults (DEF1..DEF40)
    // Captions by label number (label 1 -> FE1, 16 -> FE21, 30 -> FE215, 31 -> FD1), padded to 20
    // (FE1..FE215, FD1..FD10).
    std::array<QString, 41> caption;

    // The four further settings, padded to 20 (FIELDCURR, FIELDDATE, FIELDFONT, FIELDFONTSIZE), and
    // their defaults (DEFCURR, DEFDATE, DEFFONT, DEFFONTSIZE).
    QString currency, dateFormat, font, fontSize;
    QString defaultCurrency, defaultDateFormat, defaultFont, defaultFontSize;

    static constexpr int kCount = 40;
    static constexpr int kCaptionWidth = 20;
    static constexpr int kSettingWidth = 20;

    static int labelWidth(int n) { return n == 10 ? 15 : 9; }
    // "FE1".."FE15", "FE21".."FE215", "FD1".."FD10"
    static QString captionName(int n);
    // Section "field<n>", key "f<n>".
    static QString sectionName(int n);
    static QString keyName(int n);
};

// Sets the defaults and loads labels and the four settings from tfx.ini (SETUPINITVARIABLES).
void loadLabels(Labels &labels, const SettingsFile &settings);
// The labels and settings as loaded without a settings file: the built-in defaults.
Labels builtInLabels();
// Derives all forty captions from the current labels; redisplays nothing (FIELDCOMMA).
void deriveCaptions(Labels &labels);
// What OK in a label editor stores: labels first..last and the four further settings, in one write.
// On Failed, `why` (when given) says why.
SettingsWrite storeLabels(
    const Labels &labels, SettingsFile &settings, int first, int last, QString *why = nullptr);
// Sets the carried setting "fcurr" in memory and in tfx.ini.
void storeNumberFormat(Labels &labels, SettingsFile &settings, const QString &setting);
// `text` cut to a label field of `width` characters and filled out with blanks; a character stored as
// two UTF-16 units is never split.
QString fitLabel(const QString &text, int width);

} // namespace tfx
