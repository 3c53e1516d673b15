// The program's language: tfx.ini's choice, else the desktop's as the C library reads it, else English.
#include "platform/Language.h"

#include <gtest/gtest.h>

using namespace tfx;

namespace {

// Runs a table of settings and locale variables through chooseLanguage and compares the language
// code it returns. A usable setting decides first; otherwise LC_ALL, LC_MESSAGES and LANG are
// consulted in that order, and LANGUAGE refines the result only when the locale is set and is not
// C. The checks after the loop shorten the list of available translations to show that a language
// without one falls back to English. Cases share no state, so their order does not matter.
struct LanguageCase
{
    const char *name;
    const char *setting;
    LanguageEnvironment env; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    const char *expected;
};

// The locale under which LANGUAGE is not consulted; C.UTF-8 counts the same.
const QString C = QStringLiteral("C");
const QString de = QStringLiteral("de_DE.UTF-8");
const QString us = QStringLiteral("en_US.UTF-8");
const QString fr = QStringLiteral("fr_FR.UTF-8");
const QString it = QStringLiteral("it_IT.UTF-8");

} // namespace

TEST(Language, ComesFromTheSettingElseTheDesktopElseEnglish)
{
    // English is not listed and still wins where it is asked for, so "en_GB:de" gives "en" and
    // does not pass on to German.
    const QStringList available {QStringLiteral("de"), QStringLiteral("fr")};
    const LanguageCase cases[] = {
        {"nothing set", "", {}, "en"},
        {"LANG names the language", "", {{}, {}, {}, de}, "de"},
        {"LANG in English", "", {{}, {}, {}, us}, "en"},
        {"a region and modifier are not the language", "", {{}, {}, {}, QStringLiteral("de_AT.UTF-8@euro")},
            "de"},
        {"LC_MESSAGES before LANG", "", {{}, {}, de, us}, "de"},
        {"LC_ALL before LC_MESSAGES", "", {{}, us, de, {}}, "en"},
        {"LANGUAGE before the locale", "", {QStringLiteral("de:en"), {}, {}, us}, "de"},
        {"LANGUAGE's first language the program has", "", {QStringLiteral("it:de"), {}, {}, us}, "de"},
        {"LANGUAGE's order decides between two it has", "", {QStringLiteral("fr:de"), {}, {}, de}, "fr"},
        {"LANGUAGE's English before German", "", {QStringLiteral("en_GB:de"), {}, {}, de}, "en"},
        {"LANGUAGE is not read under the C locale", "", {QStringLiteral("de"), {}, {}, C}, "en"},
        {"LANGUAGE is not read without a locale", "", {QStringLiteral("de"), {}, {}, {}}, "en"},
        {"nor under C.UTF-8", "", {QStringLiteral("de"), {}, {}, QStringLiteral("C.UTF-8")}, "en"},
        {"LANG in French", "", {{}, {}, {}, fr}, "fr"},
        {"LANG in Canadian French", "", {{}, {}, {}, QStringLiteral("fr_CA.UTF-8")}, "fr"},
        {"LC_MESSAGES in French before LANG in German", "", {{}, {}, fr, de}, "fr"},
        {"LC_ALL in French before LC_MESSAGES in German", "", {{}, fr, de, {}}, "fr"},
        {"a language the program lacks falls back to English", "", {{}, {}, {}, it}, "en"},
        {"the setting before the desktop", "de", {{}, {}, {}, us}, "de"},
        {"the setting with a region", "de_CH", {{}, {}, {}, C}, "de"},
        {"the setting in English on a German desktop", "en", {{}, {}, {}, de}, "en"},
        {"the setting in French on a German desktop", "fr", {{}, {}, {}, de}, "fr"},
        {"a setting in a language the program lacks leaves it to the desktop", "it", {{}, {}, {}, de}, "de"},
        {"a blank setting leaves it to the desktop", "  ", {{}, {}, {}, de}, "de"},
    };
    for (const LanguageCase &c : cases) {
        // Names the failing row, since all rows share one assertion.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            chooseLanguage(QString::fromLatin1(c.setting), c.env, available), QLatin1String(c.expected));
    }
    // Without German translations German is no choice, nor French without French ones.
    EXPECT_EQ(chooseLanguage(QStringLiteral("de"), {{}, {}, {}, de}, {}), QLatin1String("en"));
    // Setting and desktop both ask for French, but only German is available. The answer is
    // English, not the one translation at hand.
    EXPECT_EQ(
        chooseLanguage(QStringLiteral("fr"), {{}, {}, {}, fr}, {QStringLiteral("de")}), QLatin1String("en"));
}
