// Which language the program speaks, and putting its translated texts in place.
#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace tfx {

namespace {

// Reduces locale names to bare language codes, picks one and loads its translators. The codes on
// offer are cut out of the file names under kProgramFiles, and installTranslations puts the name
// together again from the code, so both must agree on the tallyfox_ prefix. English is the
// fallback throughout and has no file to load.
constexpr const char *kEnglish = "en";
const QString kProgramFiles = QStringLiteral(":/i18n");

// "de_DE.UTF-8@euro" -> "de"; the language part of a locale name, in lower case.
QString languageOf(const QString &name)
{
    qsizetype end = 0;
    while (
        end < name.size() && name[end] != u'_' && name[end] != u'.' && name[end] != u'@' && name[end] != u'-')
        ++end;
    return name.left(end).trimmed().toLower();
}

bool isCLocale(const QString &name)
{
    // "C.UTF-8" is caught by the prefix test; an empty name means that no variable named a locale.
    return name.isEmpty() || name == u"C" || name == u"POSIX" || name.startsWith(u"C.");
}

// The first of `names` that is English or available, or an empty text.
QString firstKnown(const QStringList &names, const QStringList &available)
{
    for (const QString &name : names) {
        QString code = languageOf(name);
        // The empty code is ruled out first, so an empty setting falls through to the desktop's
        // choice.
        if (code == QLatin1String(kEnglish) || (!code.isEmpty() && available.contains(code)))
            return code;
    }
    return {};
}

} // namespace

LanguageEnvironment LanguageEnvironment::fromProcess()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
        qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QString chooseLanguage(const QString &setting, const LanguageEnvironment &env, const QStringList &available)
{
    if (QString chosen = firstKnown({setting}, available); !chosen.isEmpty())
        return chosen;
    QString locale = env.lcAll;
    if (locale.isEmpty())
        locale = env.lcMessages;
    if (locale.isEmpty())
        locale = env.lang;
    // Must come before LANGUAGE is read, since that list has no say under the C locale.
    if (isCLocale(locale))
        return QLatin1String(kEnglish);
    QStringList names = env.language.split(u':', Qt::SkipEmptyParts);
    // Goes last: LANGUAGE=fr:de with LANG=it_IT tries fr, de, then it.
    names << locale;
    const QString chosen = firstKnown(names, available);
    return chosen.isEmpty() ? QLatin1String(kEnglish) : chosen;
}

QStringList translatedLanguages()
{
    QStringList codes;
    const QStringList files = QDir(kProgramFiles).entryList({QStringLiteral("tallyfox_*.qm")}, QDir::Files);
    // Drops the 9 characters of "tallyfox_" and the 3 of ".qm": tallyfox_de.qm has 14, leaving 2,
    // "de".
    for (const QString &file : files)
        codes << file.mid(9, file.size() - 9 - 3);
    return codes;
}

QString programLanguage()
{
    // Without an installed translation, translate returns its source text, "en".
    return QCoreApplication::translate("tfx::Language", "en",
        "The code of this translation's language (de, fr): the help window opens the guide written in it");
}

bool installTranslations(const QString &language)
{
    if (language == QLatin1String(kEnglish))
        return true;
    // The application object is the parent and deletes the translator at its end;
    // installTranslator takes no ownership.
    auto *program = new QTranslator(QCoreApplication::instance());
    if (!program->load(QStringLiteral("tallyfox_") + language, kProgramFiles)) {
        delete program;
        return false;
    }
    QCoreApplication::installTranslator(program);
    // Qt's own texts, where the desktop has them; without them its standard buttons stay English.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

} // namespace tfx
