// Where the help file tfx.hlp (or its translation) is looked for, and the keyword index it carries.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tfx {

inline constexpr const char *kHelpFileName = "tfx.hlp";

// The places the help file may be, in the order they are tried: the data folder beside the installed
// program, the configured install location, then the source tree of a build that is not installed.
// The places of the guide in the language the program speaks (tfx_de.hlp in German) come first;
// tfx.hlp's follow, for when that file is missing.
QStringList helpFileCandidates();
// The first candidate that exists as a file, or an empty text.
QString findHelpFile(const QStringList &candidates);

struct HelpIndexEntry
{
    QString keyword;
    QString anchor; // without the leading '#'
};

// The guide's index: the links between the "index begin" and "index end" comments of its HTML.
QList<HelpIndexEntry> readHelpIndex(const QString &html);

} // namespace tfx
