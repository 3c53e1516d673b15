// The Report menu of the real program: save, the report with its preview, reopen; the document stays the
// same.
#include "budget/Calculations.h"
#include "controller/Controller.h"
#include "report/ui/BudgetReport.h"
#include "report/ui/ReportPreview.h"
#include "sheet/ui/BudgetSheet.h"
#include "sheet/ui/BudgetSheetWindow.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/QuietDesktopWindows.h"
#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"
#include "support/StoredRecords.h"
#include "support/WorkedExample.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tfx;

namespace {

constexpr int kReportMenuItem = 6; // ?TFXREPORT

class ReportMenu : public ::testing::Test
{
protected:
    ReportMenu()
        : settings(dir.path())
    {
        windows.showOver(&sheet.window());
        const QString document = dir.filePath(QStringLiteral("budget.tfx"));
        test::writeDocument(document, {test::workedExample()});
        sheet.startUp(document);
    }

    // Leaves the preview with `control` once it is the modal window (the progress window may come first).
    void whenPreviewShows(int control)
    {
        driver.onNextModal<ReportPreview>([this, control](ReportPreview &preview) {
            ++previews;
            qobject_cast<QAction *>(preview.control(control))->trigger();
        });
    }

    bool documentIsOpen() { return controller.documents().isDocumentOpen(); }

    QTemporaryDir dir;
    test::ScopedCurrentDirectory here {dir.path()};
    ScriptedUserInterface ui;
    SettingsFile settings;
    QuietDesktopWindows windows {ui};
    Controller controller {windows, settings};
    const ProgramState &state = controller.state();
    BudgetSheet sheet {controller, windows};
    ModalDriver driver;
    int previews = 0;
};

} // namespace

TEST_F(ReportMenu, SavesReportsAndReopensTheSameDocument)
{
    ASSERT_TRUE(documentIsOpen());
    const QString title = sheet.window().windowTitle();
    EXPECT_TRUE(title.contains(QStringLiteral("budget.tfx"))) << title.toStdString();
    EXPECT_EQ(state.results.EXPENSETOT.value, Money::fromCents(174049));

    whenPreviewShows(3); // Exit
    sheet.window().menuItem(kReportMenuItem)->trigger();

    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(state.reportResponse, ReportResponse::Completed);
    // openDocument after the report: open again, same title, same totals.
    EXPECT_TRUE(documentIsOpen());
    EXPECT_EQ(sheet.window().windowTitle(), title);
    EXPECT_EQ(state.record.income(), 3000);
    EXPECT_EQ(state.results.EXPENSETOT.value, Money::fromCents(174049));
}

TEST_F(ReportMenu, AMissingDocumentIsCreatedEmptyAndNothingIsShown)
{
    // The document disappears from under the commands: openOrCreate (not counted open) creates it empty.
    ProgramState other;
    DocumentCommands documents(other, ui, settings);
    other.documentPath = dir.filePath(QStringLiteral("gone.tfx"));
    BudgetReport report(other, documents, ui);
    whenPreviewShows(3); // a preview that comes all the same is left with Exit, and counted
    report.run();
    EXPECT_EQ(previews, 0);
    driver.dropPending();
    EXPECT_TRUE(QFile::exists(other.documentPath));
    EXPECT_EQ(other.reportResponse, ReportResponse::Cancelled);
    EXPECT_FALSE(documents.isDocumentOpen()); // the use count is back at 0
}

// A fresh sheet prints nothing (IncomeZeroShowsNothing in the report's tests); the item says why when
// pointed at, and the guide's report section says it too.
TEST_F(ReportMenu, TheItemAndTheGuideSayThatAnIncomeOf0PrintsNothing)
{
    QAction *item = sheet.window().menuItem(kReportMenuItem);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->toolTip().contains(QStringLiteral("Monthly Income is 0")))
        << item->toolTip().toStdString();
    const QMenu *menu = nullptr;
    for (const QMenu *m : sheet.window().menuBar()->findChildren<QMenu *>())
        if (m->actions().contains(item))
            menu = m;
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->toolTipsVisible());

    QFile guide(QStringLiteral(TFX_SOURCE_DIR "/help/tfx.hlp"));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(guide.readAll());
    const qsizetype start = html.indexOf(QStringLiteral("<a name=\"report\"></a>"));
    ASSERT_GE(start, 0);
    const QString section = html.mid(start, html.indexOf(QStringLiteral("<a name="), start + 1) - start);
    EXPECT_TRUE(section.contains(QStringLiteral("<b>Monthly Income</b> is 0"))) << section.toStdString();
    EXPECT_TRUE(section.contains(QStringLiteral("does nothing")));
}
