// Finding the installed data files.
#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tfx {

// Builds the list from path text alone; findDataFile does the disk checks and takes the first hit,
// so position in the list is priority.
QStringList dataFileCandidates(const QString &name, const QString &uninstalled)
{
    QStringList candidates;
    const auto add = [&candidates](const QString &path) {
        // Cleaned before comparing, so /opt/bin/../share/tallyfox/x and /opt/share/tallyfox/x
        // count as one place.
        const QString clean = QDir::cleanPath(path);
        if (!candidates.contains(clean))
            candidates.append(clean);
    };
    if (QCoreApplication::instance())
        add(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tallyfox/") + name);
    add(QStringLiteral(TFX_INSTALL_DATADIR "/") + name);
    add(uninstalled);
    return candidates;
}

QString findDataFile(const QStringList &candidates)
{
    for (const QString &path : candidates) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace tfx
