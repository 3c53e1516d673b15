// The budget folder: made on first use, and the current directory of the program from then on.
#include "platform/BudgetFolder.h"

#include "support/ReadOnlyDirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tfx;

TEST(BudgetFolder, EnteringItMakesItWhenMissingAndMakesItTheCurrentDirectory)
{
    QTemporaryDir dir;
    test::ScopedCurrentDirectory keep(dir.path());
    const QString folder = dir.filePath(QStringLiteral("docs/Tallyfox"));
    ASSERT_TRUE(enterBudgetFolder(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir::currentPath(), QFileInfo(folder).canonicalFilePath());
    // An existing folder is entered as it is.
    QDir::setCurrent(dir.path());
    EXPECT_TRUE(enterBudgetFolder(folder));
    EXPECT_EQ(QDir::currentPath(), QFileInfo(folder).canonicalFilePath());

    // A folder that cannot be made leaves the current directory as it was.
    test::ReadOnlyDirectory locked(dir.filePath(QStringLiteral("locked")));
    ASSERT_TRUE(locked.isEffective());
    QDir::setCurrent(dir.path());
    EXPECT_FALSE(enterBudgetFolder(locked.path() + QStringLiteral("/Tallyfox")));
    EXPECT_EQ(QDir::currentPath(), QFileInfo(dir.path()).canonicalFilePath());
}
