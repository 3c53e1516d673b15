// The budget folder: found through the desktop's documents directory, created on first use.
#include "platform/BudgetFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace tfx {

QString budgetFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The desktop's user-dirs.dirs may hold anything; only an absolute path names one folder.
    if (documents.isEmpty() || !documents.startsWith(QLatin1Char('/')))
        documents = QDir::home().filePath(QStringLiteral("Documents"));
    return QDir(documents).filePath(QStringLiteral("Tallyfox"));
}

QString absoluteDocumentPath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return path;
    return QDir::currentPath() + QLatin1Char('/') + path;
}

bool enterBudgetFolder(const QString &folder)
{
    return QDir().mkpath(folder) && QDir::setCurrent(folder);
}

} // namespace tfx
