// Which language the program speaks, and putting its translated texts in place.
#pragma once

#include <QString>
#include <QStringList>

namespace tfx {

// The desktop's language variables, as the C library reads them for messages.
struct LanguageEnvironment
{
    QString language; // LANGUAGE: a list of languages, separated by ":"
    QString lcAll; // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang; // LANG

    static LanguageEnvironment fromProcess();
};

// Where tfx.ini chooses the language: a code such as "de" or "de_DE"; empty follows the desktop.
inline constexpr const char *kLanguageSection = "Language";
inline constexpr const char *kLanguageKey = "Language";

// The language the program speaks ("en", "de", ...): the one `setting` names when the program has it,
// else the desktop's first one it has, else English. The desktop's choice is made as the C library
// makes it: LC_ALL, else LC_MESSAGES, else LANG names the locale; LANGUAGE's list comes before it,
// except under the "C" locale, where the messages are English whatever LANGUAGE says. `available`
// lists the languages with translations (English needs none).
QString chooseLanguage(const QString &setting, const LanguageEnvironment &env, const QStringList &available);

// The languages this program carries translations for.
QStringList translatedLanguages();

// The language the program speaks now ("en", "de", ...): the one its installed translation is for, which
// names its own code; English without one.
QString programLanguage();

// Puts the program's translations and Qt's own (its standard buttons) for `language` in place for
// the whole program. English needs none; returns false when the program's file is missing.
bool installTranslations(const QString &language);

} // namespace tfx
