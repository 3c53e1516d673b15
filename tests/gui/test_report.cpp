// The report from the document file to the preview and the printer, with the sheet's file held open.
#include "report/ui/BudgetReport.h"

#include "budget/Calculations.h"
#include "platform/ui/QtUserInterface.h"
#include "report/ui/ProgressWindow.h"
#include "report/ui/ReportPreview.h"
#include "support/ChildProcess.h"
#include "support/ModalDriver.h"
#include "support/PageText.h"
#include "support/PdfPrinter.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/WorkedExample.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

using namespace tfx;

namespace {

class ReportTest : public ::testing::Test
{
public: // the print helper below drives it too
    ReportTest()
        : settings(dir.path())
        , documents(state, ui, settings)
        , report(state, documents, ui)
    {
        state.documentPath = dir.filePath(QStringLiteral("budget.tfx"));
        // No printer by default: a print that reaches this far must say so, not print somewhere.
        ui.setDefaultPrinter(QString());
    }

    // A document holding `records` in storage order, held open by the document commands as the sheet
    // holds it.
    void makeDocument(const std::vector<BudgetRecord> &records)
    {
        {
            RecordStore store;
            store.create(state.documentPath);
            store.open(state.documentPath);
            ASSERT_EQ(store.errorCode(), NoError) << store.errorText().toStdString();
            store.beginTransaction();
            for (const BudgetRecord &record : records)
                store.add(record);
            store.commit();
            ASSERT_EQ(store.errorCode(), NoError) << store.errorText().toStdString();
        }
        // Opened as the report's own open-or-create opens it, which leaves every record where it is.
        documents.openOrCreate();
        ASSERT_TRUE(documents.isDocumentOpen());
        state.record = records.empty() ? BudgetRecord() : records.front();
        state.results = calculate(state.record);
    }

    // Leaves the preview by `control` (2 Print, 3 Exit) once it is up; records what it showed.
    void leavePreviewWith(int control)
    {
        driver.onNextModal<ReportPreview>([this, control](ReportPreview &preview) {
            ++previews;
            for (const QString &name : preview.pageList())
                pageTexts.push_back(test::pageTexts(preview.pageImages(), name));
            qobject_cast<QAction *>(preview.control(control))->trigger();
        });
    }
    // A run that must not reach the preview: one that comes all the same is left with Exit and counted.
    void expectNoPreview()
    {
        leavePreviewWith(3);
        report.run();
        EXPECT_EQ(previews, 0);
        driver.dropPending();
    }
    // Runs `check` on the progress window right after the report's own work on its opening (the first
    // record read), before the first timer slice.
    void whenProgressOpens(std::function<void(ProgressWindow &)> check)
    {
        driver.whileShowing<ProgressWindow>([check = std::move(check)](ProgressWindow &window) {
            QObject::connect(&window, &ProgressWindow::opened, &window, [&window, check] { check(window); });
        });
    }

    QTemporaryDir dir;
    ProgramState state;
    ScriptedUserInterface ui;
    SettingsFile settings;
    DocumentCommands documents;
    BudgetReport report;
    ModalDriver driver;
    int previews = 0;
    std::vector<QStringList> pageTexts;
};

} // namespace

TEST_F(ReportTest, WorkedExamplePreviewedAndLeftWithExit)
{
    makeDocument({test::workedExample()});
    QString title, percent;
    int thermometer = -1;
    Qt::WindowModality modality = Qt::NonModal;
    whenProgressOpens([&](ProgressWindow &window) {
        modality = window.windowModality();
        title = window.windowTitle();
        percent = window.percentText();
        thermometer = window.thermometer();
    });
    leavePreviewWith(3);
    report.run();

    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(title, QStringLiteral("Generating Report"));
    // One record is more than the fixed 10000 bytes, so the first read fills the bar.
    EXPECT_EQ(percent, QStringLiteral("100% Completed"));
    EXPECT_EQ(thermometer, 100);
    ASSERT_EQ(previews, 1);
    ASSERT_EQ(pageTexts.size(), 1u);
    for (const char *text : {"Tallyfox Report", "$1,740.49", "$1,289.99", "$450.50", "$3,000.00", "$1,259.00",
             "$1,710.00", "4", "3", "Page    1"})
        EXPECT_TRUE(pageTexts[0].contains(QString::fromLatin1(text))) << text;
    EXPECT_EQ(report.lastPrint(), PagePrinter::Outcome::NotPrinted);
    EXPECT_TRUE(ui.boxes().empty());
    // Read to the end: 1, whatever the preview answered.
    EXPECT_EQ(state.reportResponse, ReportResponse::Completed);
    // The use count is back at 0, so the document is closed; the sheet reopens it.
    EXPECT_FALSE(documents.isDocumentOpen());
}

TEST_F(ReportTest, PrintWithoutPrinterOffersAPdfFile)
{
    makeDocument({test::workedExample()});
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ui.answerNext(ButtonYes);
    ui.confirmNextFileDialog(pdf);
    leavePreviewWith(2);
    report.run();

    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_TRUE(ui.boxes()[0].text.contains(QStringLiteral("No printer")))
        << ui.boxes()[0].text.toStdString();
    // The report's own words, which the other printouts do not share.
    EXPECT_EQ(ui.boxes()[0].caption, QStringLiteral("Print Report"));
    EXPECT_EQ(ui.boxes()[0].text,
        QStringLiteral("No printer is set up on this computer, so the report cannot be printed.\n\n"
                       "Do you want to save the report as a PDF file instead?"));
    EXPECT_EQ(ui.boxes()[0].icon, MessageIcon::Question);
    ASSERT_EQ(ui.fileDialogs().size(), 1u);
    EXPECT_EQ(ui.fileDialogs()[0].kind, FileDialogKind::Save);
    EXPECT_EQ(ui.fileDialogs()[0].title, QStringLiteral("Save the Report as PDF"));
    EXPECT_TRUE(ui.fileDialogs()[0].pathOnEntry.endsWith(QStringLiteral(".pdf")));
    EXPECT_EQ(report.lastPrint(), PagePrinter::Outcome::SavedAsPdf);
    EXPECT_EQ(test::pdfPageCount(pdf), 1);
    const QString text = test::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("$1,740.49"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("$3,000.00")));
    EXPECT_EQ(state.reportResponse, ReportResponse::Completed);
}

TEST_F(ReportTest, PrintWithoutPrinterDeclinedPrintsNothing)
{
    makeDocument({test::workedExample()});
    ui.answerNext(ButtonNo);
    leavePreviewWith(2);
    report.run();
    EXPECT_EQ(ui.boxes().size(), 1u);
    EXPECT_TRUE(ui.fileDialogs().empty());
    EXPECT_EQ(report.lastPrint(), PagePrinter::Outcome::NotPrinted);
}

TEST_F(ReportTest, PrinterTheSystemDoesNotKnowIsReported)
{
    makeDocument({test::workedExample()});
    ui.setDefaultPrinter(QStringLiteral("No Such Printer 4711"));
    leavePreviewWith(2);
    report.run();
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(ui.boxes()[0].text.contains(QStringLiteral("No Such Printer 4711")));
    EXPECT_EQ(report.lastPrint(), PagePrinter::Outcome::Failed);
}

TEST_F(ReportTest, IncomeZeroShowsNothing)
{
    makeDocument({test::workedExample(0)});
    expectNoPreview();
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(report.lastPrint(), PagePrinter::Outcome::NotPrinted);
    EXPECT_EQ(state.reportResponse, ReportResponse::Cancelled);
    EXPECT_FALSE(documents.isDocumentOpen());
}

TEST_F(ReportTest, EmptyDocumentShowsNothing)
{
    makeDocument({});
    expectNoPreview();
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(state.reportResponse, ReportResponse::Cancelled);
}

TEST_F(ReportTest, NegativeIncomeIsReportedWithCents)
{
    makeDocument({test::workedExample(-5)});
    leavePreviewWith(3);
    report.run();
    ASSERT_EQ(pageTexts.size(), 1u);
    // The minus sign goes before the dollar sign.
    EXPECT_TRUE(pageTexts[0].contains(QStringLiteral("-$5.00")))
        << pageTexts[0].join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(state.reportResponse, ReportResponse::Completed);
}

TEST_F(ReportTest, CancelInTheProgressWindowShowsNothing)
{
    makeDocument({test::workedExample()});
    whenProgressOpens([](ProgressWindow &window) { window.cancelButton()->click(); });
    expectNoPreview();
    EXPECT_EQ(report.lastPrint(), PagePrinter::Outcome::NotPrinted);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(state.reportResponse, ReportResponse::Cancelled);
    EXPECT_FALSE(documents.isDocumentOpen()); // the use count is back at 0
}

TEST_F(ReportTest, OnlyRecordsWithIncomeAreReportedInStorageOrder)
{
    makeDocument({test::workedExample(100), test::workedExample(0), test::workedExample(-7)});
    leavePreviewWith(3);
    report.run();
    // One band a page: the first and third records.
    ASSERT_EQ(pageTexts.size(), 2u);
    EXPECT_TRUE(pageTexts[0].contains(QStringLiteral("$100.00")));
    EXPECT_TRUE(pageTexts[0].contains(QStringLiteral("Page    1")));
    EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("-$7.00")))
        << pageTexts[1].join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("Page    2")));
    EXPECT_EQ(state.reportResponse, ReportResponse::Completed);
}

// The locale's usual paper for the PDF written when there is no printer, and the preview on that paper;
// the bands stand where they stand on Letter, measured from the page's top left corner.
TEST_F(ReportTest, WithoutPrinterTheReportIsOnTheLocalesPaperWithTheBandsInPlace)
{
    struct Case
    {
        const char *locale;
        QSize page; // thousandths of an inch
        QSizeF points; // as pdfinfo reports the PDF's page
    };
    const Case cases[] = {
        {"en_US", {8500, 11000}, {612, 792}}, {"de_DE", {8268, 11693}, {595.28, 841.89}},
        {"en_GB", {8268, 11693}, {595.28, 841.89}},
        {"en_CA", {8500, 11000}, {612, 792}}, // metric, yet printed on Letter
    };
    const QLocale before;
    std::optional<QPoint> titleCorner;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        makeDocument({test::workedExample()});
        const QString pdf = dir.filePath(QString::fromLatin1(c.locale) + QStringLiteral(".pdf"));
        ui.answerNext(ButtonYes);
        ui.confirmNextFileDialog(pdf);
        QSize previewed;
        driver.onNextModal<ReportPreview>([&previewed](ReportPreview &preview) {
            previewed = preview.pageImages().pageSize(preview.pageList().value(0));
            qobject_cast<QAction *>(preview.control(2))->trigger();
        });
        report.run();
        QLocale::setDefault(before);
        EXPECT_EQ(report.lastPrint(), PagePrinter::Outcome::SavedAsPdf);
        EXPECT_EQ(previewed, c.page) << "the preview shows another paper";
        const QSizeF points = test::pdfPageSize(pdf);
        EXPECT_NEAR(points.width(), c.points.width(), 0.5);
        EXPECT_NEAR(points.height(), c.points.height(), 0.5);

        // The top left corner of the ink in the page's top 1.2 inches, where only the title is: at 50 dpi.
        const QImage page = test::pdfPage(pdf, 1, 50);
        ASSERT_FALSE(page.isNull());
        const int titleArea = 60;
        QPoint corner(page.width(), titleArea);
        for (int y = 0; y < titleArea; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    corner = QPoint(std::min(corner.x(), x), std::min(corner.y(), y));
        ASSERT_LT(corner.y(), titleArea) << "no title on the page";
        if (!titleCorner)
            titleCorner = corner;
        EXPECT_LE((corner - *titleCorner).manhattanLength(), 1)
            << "title at " << corner.x() << ", " << corner.y() << " instead of " << titleCorner->x() << ", "
            << titleCorner->y();
    }
}

namespace {

// Prints the report of the worked example and waits for the PDF printer's file of it in `arrivals`.
QString printAndWaitForArrival(ReportTest &test, const QDir &arrivals);

} // namespace

// The real print path: a local CUPS scheduler with a PDF printer as the default printer (started by
// scripts/test.sh, which names the folder where printed files arrive in TFX_PDF_PRINTER_OUT). The
// report goes out on the default printer's own paper: the shared queue's, then that of a Letter queue
// made the default for this process.
TEST_F(ReportTest, PrintReachesTheDefaultPrinter)
{
    const QString arrivals = test::pdfPrinterArrivals();
    QtUserInterface desktop;
    if (arrivals.isEmpty() || desktop.defaultPrinterName().isEmpty())
        GTEST_SKIP() << "no CUPS PDF printer is running as the default printer (needs root and "
                        "shared/tools/pdf-printer); the PDF-file path is tested without it";
    const QDir folder(arrivals);

    struct Case
    {
        const char *queue; // nullptr: the shared default queue
        const char *pageSize;
    };
    const Case cases[] = {{nullptr, nullptr}, {"TallyfoxPDF-Letter", "Letter"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.queue ? c.queue : "the shared queue");
        std::optional<test::PdfQueue> queue;
        if (c.queue) {
            queue.emplace(QString::fromLatin1(c.queue), QString::fromLatin1(c.pageSize));
            ASSERT_TRUE(queue->made()) << "lpadmin cannot add " << c.queue << ": " << queue->addition();
            ASSERT_EQ(desktop.defaultPrinterName(), QString::fromLatin1(c.queue));
        }
        const QPageSize paper = QPrinterInfo::printerInfo(desktop.defaultPrinterName()).defaultPageSize();
        ASSERT_TRUE(paper.isValid());
        if (c.pageSize) {
            EXPECT_EQ(paper.id(), QPageSize::Letter);
        }

        // The printer the program's own desktop lookup names, as the real program would print on.
        ui.setDefaultPrinter(desktop.defaultPrinterName());
        const QString arrived = printAndWaitForArrival(*this, folder);
        ASSERT_FALSE(arrived.isEmpty()) << "nothing arrived in " << arrivals.toStdString();
        EXPECT_EQ(test::pdfPageCount(arrived), 1);
        const QSizeF points = test::pdfPageSize(arrived);
        EXPECT_NEAR(points.width(), paper.sizePoints().width(), 1.0) << paper.name().toStdString();
        EXPECT_NEAR(points.height(), paper.sizePoints().height(), 1.0) << paper.name().toStdString();
        // Re-rendered by Ghostscript: no text to read, but the page carries ink where the title stands.
        const QImage page = test::pdfPage(arrived, 1, 50);
        ASSERT_FALSE(page.isNull());
        int dark = 0;
        for (int y = 0; y < page.height() / 8; ++y)
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(dark, 20);
        const QString keep = qEnvironmentVariable("TFX_REPORT_ARTIFACTS");
        if (!keep.isEmpty())
            QFile::copy(arrived, keep + QStringLiteral("/printed-") + paper.key() + QStringLiteral(".pdf"));
        QFile::remove(arrived);
    }
}

namespace {

QString printAndWaitForArrival(ReportTest &test, const QDir &folder)
{
    const QStringList before = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    test.makeDocument({test::workedExample()});
    test.leavePreviewWith(2);
    test.report.run();
    EXPECT_EQ(test.report.lastPrint(), PagePrinter::Outcome::Printed);
    EXPECT_TRUE(test.ui.boxes().empty());

    return test::waitForPrintedPdf(folder, before, QStringLiteral("Tallyfox Report"));
}

} // namespace

TEST(ProgressWindow, StandsInTheMiddleOfTheScreenNotOverItsOwner)
{
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    ProgressWindow window(&owner);
    window.show();
    // Give or take the frame added once it is shown.
    const QPoint offset = window.frameGeometry().center() - window.screen()->availableGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << ", " << offset.y();
}

TEST(FilteredRead, PassesOnlyRecordsMeetingTheConditionInStorageOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.tfx"));
    RecordStore store;
    store.create(path);
    store.open(path);
    for (int income : {0, 5, 0, -7, 5})
        store.add(test::workedExample(income));

    struct Case
    {
        const char *condition;
        std::vector<int> incomes; // what the read passes, in order
    };
    const Case cases[] = {
        {"MOV:income <> 0", {5, -7, 5}},
        {"MOV:INCOME = 5", {5, 5}},
        {"mov:income<>-7", {0, 5, 0, 5}},
    };
    RecordReader reader(store);
    for (const Case &c : cases) {
        FilteredRead read(reader);
        read.setFilter(QString::fromLatin1(c.condition));
        ASSERT_EQ(read.errorCode(), NoError) << c.condition;
        read.start();
        ASSERT_EQ(read.errorCode(), NoError) << c.condition;
        std::vector<int> seen;
        BudgetRecord record;
        for (read.next(record); read.errorCode() == NoError; read.next(record))
            seen.push_back(record.income());
        EXPECT_EQ(read.errorCode(), RecordNotAvailable) << c.condition;
        EXPECT_EQ(seen, c.incomes) << c.condition;
    }
}

TEST(FilteredRead, ConditionsItCannotReadAndClosedFilesAreErrors)
{
    RecordStore store;
    RecordReader closed(store);
    for (const char *bad :
        {"MOV:nosuchfield <> 0", "income <> 0", "MOV:income > 0", "XYZ:income <> 0", "MOV:LENTTO <> 0", ""}) {
        FilteredRead read(closed);
        read.setFilter(QString::fromLatin1(bad));
        EXPECT_EQ(read.errorCode(), InvalidFilter) << bad;
        EXPECT_FALSE(read.errorText().isEmpty()) << bad;
    }
    FilteredRead read(closed);
    read.setFilter(QStringLiteral("MOV:income <> 0"));
    read.start();
    EXPECT_NE(read.errorCode(), NoError);
    BudgetRecord record;
    read.next(record);
    EXPECT_NE(read.errorCode(), NoError);
    EXPECT_NE(read.errorCode(), RecordNotAvailable);
}

TEST_F(ReportTest, TimerSlicesPrintAtMostAThousandBands)
{
    std::vector<BudgetRecord> records;
    for (int i = 1; i <= 1001; ++i)
        records.push_back(test::workedExample(i));
    makeDocument(records);
    int pages = 0;
    driver.onNextModal<ReportPreview>([&pages](ReportPreview &preview) {
        pages = static_cast<int>(preview.pageList().size());
        preview.reject();
    });
    report.run();
    EXPECT_EQ(pages, 1001);
    // 1000 bands in the first slice, the last one in the second.
    EXPECT_EQ(report.timerSlices(), 2);
    EXPECT_EQ(state.reportResponse, ReportResponse::Completed);
}

namespace {

// Another program removes the document's records table behind the store's back, so the next read fails
// with an error of the file layer rather than "no more records".
void dropRecordsTable(const QString &path)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char *message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE budget_record", nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

} // namespace

TEST_F(ReportTest, AFirstReadThatFailsIsWarnedAndAbandoned)
{
    makeDocument({test::workedExample()});
    dropRecordsTable(state.documentPath);
    expectNoPreview();
    ASSERT_FALSE(ui.boxes().empty());
    EXPECT_EQ(ui.boxes().back().caption, QStringLiteral("Record Retrieval Error"));
    EXPECT_TRUE(ui.boxes().back().text.contains(QStringLiteral("Ledgerbook")))
        << ui.boxes().back().text.toStdString();
    EXPECT_EQ(state.reportResponse, ReportResponse::Cancelled);
    EXPECT_FALSE(documents.isDocumentOpen()); // the use count is back at 0
}

TEST_F(ReportTest, ALaterReadThatFailsEndsTheReportWithTheBandsSoFar)
{
    makeDocument({test::workedExample(100), test::workedExample(200)});
    // After the first record is read, before the timer prints its band and reads the next.
    whenProgressOpens([this](ProgressWindow &) { dropRecordsTable(state.documentPath); });
    leavePreviewWith(3);
    report.run();
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, QStringLiteral("Record Retrieval Error"));
    ASSERT_EQ(pageTexts.size(), 1u);
    EXPECT_TRUE(pageTexts[0].contains(QStringLiteral("$100.00")));
    EXPECT_EQ(state.reportResponse, ReportResponse::Completed);
}
