// The budget folder: found through the desktop's documents directory, created on first use.
#include "platform/BudgetFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace tfx {

QString budgetFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::home().filePath(QStringLiteral("Documents"));
    return QDir(documents).filePath(QStringLiteral("Tallyfox"));
}

bool enterBudgetFolder(const QString &folder)
{
    return QDir().mkpath(folder) && QDir::setCurrent(folder);
}

} // namespace tfx
