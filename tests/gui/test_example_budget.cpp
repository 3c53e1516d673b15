// The example budget that comes with the program: the document the build writes, the budget folder, and
// Help > "Open the Example Budget" on a real sheet, which opens a fresh copy and never the example itself.
#include "budget/Calculations.h"
#include "budget/ExampleBudget.h"
#include "plan/ExamplePlan.h"
#include "plan/PlanSettingsFormat.h"
#include "platform/DataFiles.h"
#include "sheet/ui/BudgetSheet.h"
#include "sheet/ui/BudgetSheetWindow.h"
#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"
#include "support/SheetFixture.h"
#include "support/StoredRecords.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace tfx {
namespace {

using test::fileBytes;
using test::recordsIn;

QString builtExample()
{
    return findDataFile(exampleBudgetCandidates());
}

TEST(ExampleBudget, TheBuiltDocumentHoldsTheExampleBudgetAsItsOneRecord)
{
    const QString path = builtExample();
    ASSERT_FALSE(path.isEmpty()) << "no Example.tfx in "
                                 << exampleBudgetCandidates().join(", ").toStdString();
    const test::StoredRecords stored = recordsIn(path);
    ASSERT_EQ(stored.openCode, NoError);
    ASSERT_EQ(stored.records.size(), 1u);
    BudgetRecord expected = exampleBudget();
    expected.stampAsNew(QDateTime(QDate(2026, 1, 1), QTime(9, 0)));
    EXPECT_TRUE(stored.records[0] == expected) << "the document is not the example budget, byte for byte";
    // Stamped as a new document, on the fixed day that keeps every build's file the same.
    EXPECT_EQ(stored.records[0].longValue("CREATEDDATE"), QDate(1800, 12, 28).daysTo(QDate(2026, 1, 1)));
}

// What makes it an example worth opening: wants and needs in both columns, debts with rates, money left
// over each month, so that every total and both payoff times show something.
TEST(ExampleBudget, ItIsAHouseholdThatPaysItsDebtsOff)
{
    const BudgetRecord record = exampleBudget();
    const BudgetFigures f = record.figures();
    for (int column = 0; column < 2; ++column) {
        int needs = 0;
        int wants = 0;
        for (int line = 0; line < 15; ++line) {
            if (f.expense[column][line] > Money())
                ++(f.need[column][line] ? needs : wants);
        }
        EXPECT_GT(needs, 0) << "column " << column;
        EXPECT_GT(wants, 0) << "column " << column;
    }
    int debts = 0;
    for (int d = 0; d < 10; ++d) {
        if (f.balance[d] > Money()) {
            ++debts;
            EXPECT_GT(f.rate[d], Money()) << "debt " << d + 1 << " has no rate";
        }
    }
    EXPECT_GE(debts, 2);

    const BudgetResults r = calculate(record);
    EXPECT_GT(r.WANTTOT.value, Money());
    EXPECT_GT(r.NEEDTOT.value, r.WANTTOT.value);
    EXPECT_GT(r.INCOMEEXPTOT.value, 0) << "the household spends less than it earns";
    EXPECT_GT(r.TIMEALL.value, 0);
    EXPECT_LT(r.TIMENEEDS.value, r.TIMEALL.value) << "needs only pays off sooner";
    EXPECT_GT(r.MONTHLYDEBT.value, Money());
}

// The documents folder as the user's desktop names it. Qt's test mode would put it in a folder of its own;
// this process's HOME and XDG_CONFIG_HOME are private to it already (see TestMain.cpp).
class DesktopFolders
{
public:
    DesktopFolders() { QStandardPaths::setTestModeEnabled(false); }
    ~DesktopFolders() { QStandardPaths::setTestModeEnabled(true); }
    DesktopFolders(const DesktopFolders &) = delete;
    DesktopFolders &operator=(const DesktopFolders &) = delete;
};

// Writes $XDG_CONFIG_HOME/user-dirs.dirs naming `documents` as the documents folder, or removes it.
void setDocumentsFolder(const QString &documents)
{
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs");
    QFile::remove(file);
    if (documents.isEmpty())
        return;
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
}

TEST(ExampleBudget, TheBudgetFolderIsTallyfoxInTheDocumentsFolder)
{
    DesktopFolders desktop;
    QTemporaryDir dir;
    setDocumentsFolder(dir.filePath(QStringLiteral("Papers")));
    EXPECT_EQ(budgetFolder(), dir.filePath(QStringLiteral("Papers/Tallyfox")));
    setDocumentsFolder(QStringLiteral("$HOME/Papers"));
    EXPECT_EQ(budgetFolder(), QDir::home().filePath(QStringLiteral("Papers/Tallyfox")));
    setDocumentsFolder(QString());
    EXPECT_EQ(budgetFolder(), QDir::home().filePath(QStringLiteral("Documents/Tallyfox")));

    // A documents folder that is not an absolute path would be taken against the current directory,
    // and entering the budget folder changes that: each start would nest another one.
    test::ScopedCurrentDirectory keep(dir.path());
    for (const char *relative : {"Papers", "./Papers", "~/Papers", "$XDG_PAPERS/x", "\"\"", " /Papers"}) {
        SCOPED_TRACE(relative);
        setDocumentsFolder(QString::fromUtf8(relative));
        EXPECT_EQ(budgetFolder(), QDir::home().filePath(QStringLiteral("Documents/Tallyfox")));
    }
    setDocumentsFolder(QString());
}

// The copy goes to the first name that nothing has: no file, folder or link, dangling or not, is
// ever replaced or removed, and a link is never followed.
TEST(ExampleBudget, TheCopyTakesAFreeNameAndTouchesNothingThatIsThere)
{
    const QString example = builtExample();
    const struct
    {
        const char *what;
        std::vector<std::pair<const char *, const char *>> existing; // name, link target (or null)
        const char *fresh;
    } cases[] = {
        {"an empty folder", {}, "Example.tfx"},
        {"a copy", {{"Example.tfx", nullptr}}, "Example (2).tfx"},
        {"two copies", {{"Example.tfx", nullptr}, {"Example (2).tfx", nullptr}}, "Example (3).tfx"},
        // A gap is filled: a copy the user deleted may be made again.
        {"a gap", {{"Example (2).tfx", nullptr}}, "Example.tfx"},
        {"a dangling link", {{"Example.tfx", "missing/elsewhere.tfx"}}, "Example (2).tfx"},
        {"a dangling link after a copy", {{"Example.tfx", nullptr}, {"Example (2).tfx", "gone.tfx"}},
            "Example (3).tfx"},
        {"a link to a file outside", {{"Example.tfx", "outside.txt"}}, "Example (2).tfx"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        QFile outside(folder.filePath(QStringLiteral("outside.txt")));
        ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
        outside.write("not a budget");
        outside.close();
        for (const auto &[name, target] : c.existing) {
            const QString path = folder.filePath(QString::fromLatin1(name));
            if (target) {
                ASSERT_TRUE(QFile::link(QString::fromLatin1(target), path));
            } else {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("worked in");
            }
        }
        QString why;
        EXPECT_EQ(copyExampleInto(example, folder.path(), why), folder.filePath(QString::fromLatin1(c.fresh)))
            << why.toStdString();
        EXPECT_EQ(fileBytes(folder.filePath(QString::fromLatin1(c.fresh))), fileBytes(example));
        for (const auto &[name, target] : c.existing) {
            const QFileInfo info(folder.filePath(QString::fromLatin1(name)));
            if (target) {
                EXPECT_TRUE(info.isSymLink()) << name;
                EXPECT_EQ(QFile::symLinkTarget(info.filePath()),
                    QDir(folder.path()).absoluteFilePath(QString::fromLatin1(target)))
                    << name;
            } else {
                EXPECT_EQ(fileBytes(info.filePath()), "worked in") << name;
            }
        }
        EXPECT_EQ(fileBytes(outside.fileName()), "not a budget");
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("missing"))));
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("gone.tfx"))));
    }
}

// A copy that fails says why and removes what it made, and only that.
TEST(ExampleBudget, AFailedCopySaysWhyAndRemovesOnlyWhatItMade)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Tallyfox"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(QStringLiteral("nowhere/Example.tfx"), folder + QStringLiteral("/Example.tfx")));
    QString why;
    // A folder where the example should be: it opens, and then cannot be read.
    EXPECT_EQ(copyExampleInto(dir.path(), folder, why), QString());
    EXPECT_TRUE(why.contains(QStringLiteral("Example (2).tfx"))) << why.toStdString();
    EXPECT_TRUE(why.contains(QString::fromLocal8Bit(std::strerror(EISDIR)))) << why.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {QStringLiteral("Example.tfx")});
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Example.tfx")).isSymLink());

    why.clear();
    EXPECT_EQ(copyExampleInto(dir.filePath(QStringLiteral("not-installed.tfx")), folder, why), QString());
    EXPECT_TRUE(why.contains(QString::fromLocal8Bit(std::strerror(ENOENT)))) << why.toStdString();
}

// The real sheet on the real document commands, its documents folder in a temporary directory.
class ExampleFromTheMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        setDocumentsFolder(documents());
        m_sheet = std::make_unique<BudgetSheet>(m_controller, m_ui);
        test::writeDocument(m_dir.filePath(QStringLiteral("Mine.tfx")), {BudgetRecord()});
        m_settings.write(QStringLiteral("CurrentFile"), QStringLiteral("LedgerbookFile"),
            m_dir.filePath(QStringLiteral("Mine.tfx")), QStringLiteral("tfx.ini"));
        m_sheet->startUp();
        m_sheet->window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_sheet->window()));
        m_installed = fileBytes(builtExample());
        ASSERT_FALSE(m_installed.isEmpty());
    }
    void TearDown() override
    {
        // File > Exit, then the loop finds the user gone and shuts down.
        m_sheet->window().menuItem(MenuFileExit)->trigger();
        m_sheet->runEventLoop();
        setDocumentsFolder(QString());
    }
    QString documents() const { return m_dir.filePath(QStringLiteral("Documents")); }
    QString copy(const char *name) const
    {
        return documents() + QStringLiteral("/Tallyfox/") + QLatin1String(name);
    }
    QAction *item()
    {
        auto *help = m_sheet->window().findChild<QMenu *>(QStringLiteral("?HELP"));
        for (QAction *action : help->actions()) {
            if (action->text() == QStringLiteral("Open the Example Budget"))
                return action;
        }
        ADD_FAILURE() << "no Help item \"Open the Example Budget\"";
        return nullptr;
    }
    QString title() const { return m_sheet->window().windowTitle(); }
    QString shown(const char *useName)
    {
        return m_sheet->window().findChild<QLineEdit *>(QString::fromLatin1(useName))->text().trimmed();
    }

    DesktopFolders m_desktop;
    QTemporaryDir m_dir;
    ScriptedUserInterface m_ui;
    SettingsFile m_settings {m_dir.path()};
    Controller m_controller {m_ui, m_settings};
    std::unique_ptr<BudgetSheet> m_sheet;
    QByteArray m_installed;
};

TEST_F(ExampleFromTheMenu, ItOpensAFreshCopyInTheBudgetFolderAndNeverTheExampleItself)
{
    item()->trigger();
    EXPECT_TRUE(m_ui.boxes().empty());
    EXPECT_TRUE(title().endsWith(QStringLiteral(" (") + copy("Example.tfx") + QStringLiteral(")")))
        << title().toStdString();
    EXPECT_EQ(shown("?MOV:INCOME"), QStringLiteral("$5,200.00"));
    EXPECT_EQ(shown("?MOV:E2"), QStringLiteral("$1,450.00"));
    // Its plan comes with it: the Car line pays the car loan, the cards have their minimums.
    EXPECT_EQ(planSettingsFromBytes(m_controller.state().planSettings), examplePlanSettings());
    EXPECT_EQ(m_settings.read(QStringLiteral("CurrentFile"), QStringLiteral("LedgerbookFile"), QString(),
                  QStringLiteral("tfx.ini")),
        copy("Example.tfx"));

    // Working in the copy changes the copy alone.
    QLineEdit *income = m_sheet->window().findChild<QLineEdit *>(QStringLiteral("?MOV:INCOME"));
    income->setFocus(Qt::TabFocusReason);
    income->selectAll();
    QTest::keyClicks(income, QStringLiteral("6100"));
    QTest::keyClick(income, Qt::Key_Tab); // the next field's selection recalculates and saves
    EXPECT_EQ(recordsIn(copy("Example.tfx")).records.at(0).income(), 6100);

    // Asked again, the example comes back as it was shipped, beside the copy the user changed.
    item()->trigger();
    EXPECT_TRUE(title().endsWith(QStringLiteral(" (") + copy("Example (2).tfx") + QStringLiteral(")")));
    EXPECT_EQ(shown("?MOV:INCOME"), QStringLiteral("$5,200.00"));
    EXPECT_EQ(recordsIn(copy("Example.tfx")).records.at(0).income(), 6100);
    EXPECT_EQ(fileBytes(builtExample()), m_installed);
    // Each copy is a budget opened; the installed example is never listed.
    EXPECT_EQ(m_controller.recentBudgets(),
        QStringList(
            {copy("Example (2).tfx"), copy("Example.tfx"), m_dir.filePath(QStringLiteral("Mine.tfx"))}));
}

TEST_F(ExampleFromTheMenu, ABudgetFolderThatCannotBeMadeIsReportedAndTheDocumentStays)
{
    const QString before = title();
    test::ReadOnlyDirectory locked(documents());
    ASSERT_TRUE(locked.isEffective());
    item()->trigger();
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("Open the Example Budget"));
    EXPECT_EQ(m_ui.boxes()[0].text,
        QStringLiteral("The example budget could not be copied into\n%1\n\nThe folder cannot be made (%2).")
            .arg(documents() + QStringLiteral("/Tallyfox"), QString::fromLocal8Bit(std::strerror(EACCES))));
    EXPECT_EQ(title(), before);
    EXPECT_FALSE(QFileInfo::exists(documents() + QStringLiteral("/Tallyfox")));
}

} // namespace
} // namespace tfx
