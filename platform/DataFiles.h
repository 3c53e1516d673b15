// Where the program's installed data files (the guide, the example budget) are looked for.
#pragma once

#include <QString>
#include <QStringList>

namespace tfx {

// The places of the data file `name`, in the order they are tried: the data folder beside the installed
// program (an installed tree may be moved as a whole), the configured install location, then
// `uninstalled`, where a build that is not installed keeps it.
QStringList dataFileCandidates(const QString &name, const QString &uninstalled);

// The first candidate that exists as a file, or an empty text.
QString findDataFile(const QStringList &candidates);

} // namespace tfx
