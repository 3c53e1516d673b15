// Real starts of the program. The first-use notice: shown once when the start created Newfile.tfx, never
// when it reopened the remembered document or found Example.tfx. A document named on the command line:
// opened as File > Open opens the file it is given, remembered for the next start; a name that is no
// file is reported and left alone.
#include "app/ui/Application.h"
#include "controller/SheetDispatch.h"
#include "labels/SettingsFile.h"
#include "messages/ui/NewFileOpened.h"
#include "messages/ui/SplashScreen.h"
#include "platform/FixedText.h"
#include "sheet/ui/BudgetSheetWindow.h"
#include "support/SheetFixture.h" // readable texts in failures
#include "support/StoredRecords.h"
#include "support/WorkedExample.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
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

struct ProgramRun
{
    QSet<QWidget *> splashes; // the splash windows on the way, each closed with a click
    QStringList modals; // the class of every other modal window on the way, in order
    QStringList texts; // the text of each message box among them
    QString title; // the sheet's title once its event loop runs
    QString income; // the income entry's text then
};

// The program's sheet window once it is shown and titled, found by its object name; null before.
BudgetSheetWindow *shownSheet()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *sheet = qobject_cast<BudgetSheetWindow *>(window);
        if (sheet && sheet->objectName() == QStringLiteral("BudgetSheet") && sheet->isVisible()
            && !sheet->windowTitle().isEmpty())
            return sheet;
    }
    return nullptr;
}

// Runs the program as its entry does, with `document` named on its command line (none when empty),
// leaving through File > Exit once its sheet waits for the user (shown, titled, no modal window
// over it). Every modal window that appears on the way is recorded and closed: the splash with a
// click, the others with their OK button.
ProgramRun runOnce(const QString &document = QString())
{
    ProgramRun run;
    QTimer closer;
    closer.setInterval(10);
    bool left = false;
    QObject::connect(&closer, &QTimer::timeout, [&run, &left] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            BudgetSheetWindow *sheet = shownSheet();
            if (sheet && !left) {
                left = true;
                run.title = sheet->windowTitle();
                if (auto *income = sheet->findChild<QLineEdit *>(QStringLiteral("?MOV:INCOME")))
                    run.income = income->text().trimmed();
                sheet->menuItem(MenuFileExit)->trigger();
            }
            return;
        }
        if (!modal->isVisible())
            return;
        if (qobject_cast<SplashWindow *>(modal)) {
            // A click before the splash waits for it is kept until then: it may take a few.
            run.splashes.insert(modal);
            QTest::mouseClick(modal, Qt::LeftButton);
            return;
        }
        run.modals << QString::fromLatin1(modal->metaObject()->className());
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            run.texts << box->text();
        if (auto *ok = modal->findChild<QPushButton *>(QStringLiteral("?OK")))
            ok->click();
        else
            modal->close();
    });
    closer.start();
    EXPECT_EQ(runProgram(document), 0);
    EXPECT_EQ(run.splashes.size(), 1);
    EXPECT_TRUE(left) << "the sheet never waited for the user";
    return run;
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
    EXPECT_EQ(runOnce().modals, QStringList {QStringLiteral("tfx::NewFileNotice")});
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("Newfile.tfx"))));

    // The next start reopens the document the settings file remembers.
    EXPECT_EQ(runOnce().modals, QStringList());
}

// A settings file that cannot be written (here a folder stands in its place) is told once, at the
// first write of the start-up, and the start goes on.
TEST_F(FirstUse, ASettingsFileThatCannotBeWrittenIsToldOnceAndTheStartGoesOn)
{
    const QString ini = SettingsFile().pathOf(QString::fromLatin1(kSettingsFileName));
    ASSERT_TRUE(QDir().mkpath(ini));
    ScopedCurrentDirectory here(m_dir.path());
    const ProgramRun run = runOnce();
    QDir(ini).removeRecursively();
    EXPECT_EQ(
        run.modals, (QStringList {QStringLiteral("QMessageBox"), QStringLiteral("tfx::NewFileNotice")}));
    ASSERT_EQ(run.texts.size(), 1);
    EXPECT_TRUE(run.texts[0].contains(ini)) << run.texts[0].toStdString();
    EXPECT_TRUE(run.texts[0].contains(QStringLiteral("last budget and the labels will not be remembered")))
        << run.texts[0].toStdString();
    EXPECT_TRUE(run.title.endsWith(QStringLiteral("(Newfile.tfx)"))) << run.title.toStdString();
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
    EXPECT_EQ(runOnce().modals, QStringList());
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("Newfile.tfx"))));
}

QString titleFor(const QString &path)
{
    return QStringLiteral("'Tallyfox'") + QString(30, QLatin1Char(' ')) + QStringLiteral(" (") + path
        + QStringLiteral(")");
}

QString remembered()
{
    return SettingsFile().read(QString::fromLatin1(kCurrentFileSection),
        QString::fromLatin1(kLedgerbookFileKey), QString(), QString::fromLatin1(kSettingsFileName));
}

class CommandLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A machine that has never run the program: no settings file in this process's private home.
        QFile::remove(SettingsFile().pathOf(QString::fromLatin1(kSettingsFileName)));
        ASSERT_TRUE(m_dir.isValid());
    }
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

TEST_F(CommandLine, TheNamedDocumentIsOpenedAndRememberedAsAnAbsolutePath)
{
    test::writeDocument(path("Household.tfx"), {test::workedExample(4321)});
    QDir(m_dir.path()).mkdir(QStringLiteral("elsewhere"));
    {
        // Named relative to the folder the program was started in, as a shell user types it.
        ScopedCurrentDirectory here(m_dir.path());
        const ProgramRun run = runOnce(QStringLiteral("Household.tfx"));
        EXPECT_EQ(run.modals, QStringList()) << "no first-use notice, no message";
        EXPECT_EQ(run.title, titleFor(path("Household.tfx")));
        EXPECT_EQ(run.income, QStringLiteral("$4,321.00"));
    }
    EXPECT_EQ(remembered(), path("Household.tfx"));
    EXPECT_FALSE(QFile::exists(path("Newfile.tfx"))) << "a named document needs no first document";

    // The next start without a name, from another folder, reopens it.
    ScopedCurrentDirectory elsewhere(path("elsewhere"));
    const ProgramRun again = runOnce(QString());
    EXPECT_EQ(again.title, titleFor(path("Household.tfx")));
    EXPECT_EQ(again.income, QStringLiteral("$4,321.00"));
}

TEST_F(CommandLine, TheNamedDocumentWinsOverTheRememberedOne)
{
    test::writeDocument(path("Last.tfx"), {test::workedExample(1000)});
    test::writeDocument(path("Named.tfx"), {test::workedExample(2000)});
    EXPECT_EQ(runOnce(path("Last.tfx")).income, QStringLiteral("$1,000.00"));

    const ProgramRun run = runOnce(path("Named.tfx"));
    EXPECT_EQ(run.title, titleFor(path("Named.tfx")));
    EXPECT_EQ(run.income, QStringLiteral("$2,000.00"));
    EXPECT_EQ(remembered(), path("Named.tfx"));
    // What the sheet saved went into the named document; the other one is as it was.
    EXPECT_EQ(test::recordsIn(path("Named.tfx")).records.at(0).income(), 2000);
    EXPECT_EQ(test::recordsIn(path("Last.tfx")).records.at(0).income(), 1000);
}

// A name that is no file (a typing error, a file moved away, a folder) is reported; the start then goes
// on exactly as without a name, and nothing is created at the name.
TEST_F(CommandLine, ANameThatIsNoFileIsReportedAndTheStartGoesOnWithout)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.tfx"));
    test::writeDocument(path("Last.tfx"), {test::workedExample(1000)});
    struct Case
    {
        const char *name;
        bool remembered; // a document is remembered from an earlier run
    };
    const Case cases[] = {{"Missing.tfx", true}, {"folder.tfx", true}, {"Missing.tfx", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.remembered ? ", remembered document" : ", first start"));
        SetUp();
        QFile::remove(path("Newfile.tfx"));
        if (c.remembered)
            runOnce(path("Last.tfx"));
        ScopedCurrentDirectory here(m_dir.path());
        const ProgramRun run = runOnce(path(c.name));
        ASSERT_FALSE(run.modals.isEmpty());
        EXPECT_EQ(run.modals.first(), QStringLiteral("QMessageBox"));
        ASSERT_EQ(run.texts.size(), 1);
        EXPECT_EQ(run.texts.first(),
            QStringLiteral("There is no file\n%1\nto open.\n\nTallyfox starts with the budget it would open "
                           "without it.")
                .arg(path(c.name)));
        if (c.remembered) {
            EXPECT_EQ(run.modals.size(), 1);
            EXPECT_EQ(run.title, titleFor(path("Last.tfx")));
            EXPECT_EQ(run.income, QStringLiteral("$1,000.00"));
            EXPECT_EQ(remembered(), path("Last.tfx"));
        } else {
            // The first start's own course: a new Newfile.tfx and its notice.
            ASSERT_EQ(run.modals.size(), 2);
            EXPECT_EQ(run.modals.at(1), QStringLiteral("tfx::NewFileNotice"));
            EXPECT_EQ(run.title, titleFor(QStringLiteral("Newfile.tfx")));
        }
        EXPECT_FALSE(QFileInfo(path(c.name)).isFile());
    }
}

} // namespace
} // namespace tfx
