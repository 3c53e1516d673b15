// Finding the help file and reading its keyword index.
#include "help/HelpFile.h"

#include "platform/DataFiles.h"

#include <QRegularExpression>

namespace tfx {

QStringList helpFileCandidates()
{
    const QString name = QString::fromLatin1(kHelpFileName);
    return dataFileCandidates(name, QStringLiteral(TFX_SOURCE_DIR "/help/") + name);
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
