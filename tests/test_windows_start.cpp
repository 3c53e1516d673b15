// The first-use notice across real starts of the program: shown once when the start created Newfile.tfx,
// never when it reopened the remembered document or found Example.tfx.
#include "app/Application.h"
#include "labels/SettingsFile.h"
#include "messages/NewFileOpened.h"
#include "sheet/BudgetSheet.h"
#include "sheet/SheetDispatch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace tfx {
namespace {

// The fixed names of the first start are resolved against the current directory.
class ScopedCurrentDirectory
{
public:
    explicit ScopedCurrentDirectory(const QString &path)
        : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(QDir::setCurrent(path));
    }
    ~ScopedCurrentDirectory() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// Runs the program as its entry does, leaving through File > Exit once the event loop runs. Every modal
// window that appears on the way is recorded by class and closed with its OK button.
QStringList runOnce()
{
    QStringList modals;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&modals] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        modals << QString::fromLatin1(modal->metaObject()->className());
        if (auto *ok = modal->findChild<QPushButton *>(QStringLiteral("?OK")))
            ok->click();
        else
            modal->close();
    });
    closer.start();
    ProgramOptions options;
    options.showSplash = false;
    options.onEventLoop = [](BudgetSheet &sheet) { sheet.handle(MenuFileExit, SheetEvent::Chosen); };
    EXPECT_EQ(runProgram(options), 0);
    return modals;
}

class FirstUse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program's settings live in this process's private configuration home.
        QFile::remove(SettingsFile().pathOf(QString::fromLatin1(kSettingsFileName)));
    }
    QTemporaryDir m_dir;
};

TEST_F(FirstUse, TheNoticeIsShownOnceWhenTheStartCreatedNewfileAndNotWhenItReopensIt)
{
    ScopedCurrentDirectory here(m_dir.path());
    EXPECT_EQ(runOnce(), QStringList {QStringLiteral("tfx::NewFileNotice")});
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("Newfile.tfx"))));

    // The next start reopens the document the settings file remembers.
    EXPECT_EQ(runOnce(), QStringList());
}

TEST_F(FirstUse, NoNoticeWhenTheStartFindsTheExampleDocument)
{
    QTemporaryDir first;
    {
        ScopedCurrentDirectory there(first.path());
        runOnce(); // makes a real document to serve as the example
    }
    ASSERT_TRUE(QFile::copy(
        first.filePath(QStringLiteral("Newfile.tfx")), m_dir.filePath(QStringLiteral("Example.tfx"))));
    SetUp(); // a machine that has never run the program
    ScopedCurrentDirectory here(m_dir.path());
    EXPECT_EQ(runOnce(), QStringList());
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("Newfile.tfx"))));
}

} // namespace
} // namespace tfx
