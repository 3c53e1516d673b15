// The program's language: tfx.ini's choice, else the desktop's as the C library reads it, else English.
#include "platform/Language.h"

#include <gtest/gtest.h>

using namespace tfx;

namespace {

struct LanguageCase
{
    const char *name;
    const char *setting;
    LanguageEnvironment env; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    const char *expected;
};

const QString C = QStringLiteral("C");
const QString de = QStringLiteral("de_DE.UTF-8");
const QString us = QStringLiteral("en_US.UTF-8");
const QString fr = QStringLiteral("fr_FR.UTF-8");

} // namespace

TEST(Language, ComesFromTheSettingElseTheDesktopElseEnglish)
{
    const QStringList available {QStringLiteral("de")};
    const LanguageCase cases[] = {
        {"nothing set", "", {}, "en"},
        {"LANG names the language", "", {{}, {}, {}, de}, "de"},
        {"LANG in English", "", {{}, {}, {}, us}, "en"},
        {"a region and modifier are not the language", "", {{}, {}, {}, QStringLiteral("de_AT.UTF-8@euro")},
            "de"},
        {"LC_MESSAGES before LANG", "", {{}, {}, de, us}, "de"},
        {"LC_ALL before LC_MESSAGES", "", {{}, us, de, {}}, "en"},
        {"LANGUAGE before the locale", "", {QStringLiteral("de:en"), {}, {}, us}, "de"},
        {"LANGUAGE's first language the program has", "", {QStringLiteral("fr:de"), {}, {}, us}, "de"},
        {"LANGUAGE's English before German", "", {QStringLiteral("en_GB:de"), {}, {}, de}, "en"},
        {"LANGUAGE is not read under the C locale", "", {QStringLiteral("de"), {}, {}, C}, "en"},
        {"LANGUAGE is not read without a locale", "", {QStringLiteral("de"), {}, {}, {}}, "en"},
        {"nor under C.UTF-8", "", {QStringLiteral("de"), {}, {}, QStringLiteral("C.UTF-8")}, "en"},
        {"a language the program lacks falls back to English", "", {{}, {}, {}, fr}, "en"},
        {"the setting before the desktop", "de", {{}, {}, {}, us}, "de"},
        {"the setting with a region", "de_CH", {{}, {}, {}, C}, "de"},
        {"the setting in English on a German desktop", "en", {{}, {}, {}, de}, "en"},
        {"a setting in a language the program lacks leaves it to the desktop", "fr", {{}, {}, {}, de}, "de"},
        {"a blank setting leaves it to the desktop", "  ", {{}, {}, {}, de}, "de"},
    };
    for (const LanguageCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            chooseLanguage(QString::fromLatin1(c.setting), c.env, available), QLatin1String(c.expected));
    }
    // Without German translations German is no choice.
    EXPECT_EQ(chooseLanguage(QStringLiteral("de"), {{}, {}, {}, de}, {}), QLatin1String("en"));
}
