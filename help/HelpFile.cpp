// Finding the help file and reading its keyword index.
#include "help/HelpFile.h"

#include "platform/DataFiles.h"
#include "platform/Language.h"

#include <QRegularExpression>

namespace tfx {

namespace {

QStringList candidatesFor(const QString &name)
{
    return dataFileCandidates(name, QStringLiteral(TFX_SOURCE_DIR "/help/") + name);
}

// The guide in the language the program speaks: tfx_de.hlp in German, tfx.hlp in English.
QString translatedHelpFileName()
{
    const QString language = programLanguage();
    // Only a plain language code makes a file name, so that the guide stays in the data folders.
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    if (language == u"en" || !code.match(language).hasMatch())
        return QString::fromLatin1(kHelpFileName);
    return QStringLiteral("tfx_%1.hlp").arg(language);
}

} // namespace

QStringList helpFileCandidates()
{
    const QString english = QString::fromLatin1(kHelpFileName);
    const QString translated = translatedHelpFileName();
    if (translated == english)
        return candidatesFor(english);
    return candidatesFor(translated) + candidatesFor(english);
}

QString findHelpFile(const QStringList &candidates)
{
    return findDataFile(candidates);
}

QList<HelpIndexEntry> readHelpIndex(const QString &html)
{
    QList<HelpIndexEntry> entries;
    const qsizetype begin = html.indexOf(QLatin1String("<!-- index begin -->"));
    const qsizetype end = html.indexOf(QLatin1String("<!-- index end -->"));
    if (begin < 0 || end < begin)
        return entries;
    static const QRegularExpression link(QStringLiteral(R"re(<a\s+href="#([^"]+)"\s*>([^<]+)</a>)re"));
    const QString section = html.mid(begin, end - begin);
    auto it = link.globalMatch(section);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString keyword = match.captured(2).simplified();
        keyword.replace(QLatin1String("&amp;"), QLatin1String("&"));
        entries.append({keyword, match.captured(1)});
    }
    return entries;
}

} // namespace tfx
