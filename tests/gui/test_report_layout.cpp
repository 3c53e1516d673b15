// The budget report's page as it reaches paper: its texts, values, rules and page numbers.
#include "report/BudgetReportLayout.h"
#include "report/ui/PagePrinter.h"
#include "report/ui/ReportEngine.h"

#include "budget/Calculations.h"
#include "support/PageText.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/WorkedExample.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tfx;

namespace {

// Lays out `bands` detail bands of the budget in `record` and writes the pages to a PDF.
struct RenderedReport
{
    RenderedReport(const BudgetRecord &record, int bands = 1)
        : results(calculate(record))
        , fileRecord(record)
    {
        engine.open(budgetReportLayout(results, fileRecord), images, queue);
        for (int i = 0; i < bands; ++i)
            engine.printDetail();
        engine.endPage();
        pdf = dir.filePath(QStringLiteral("report.pdf"));
        written = PagePrinter::writePdf(images, queue, pdf);
        // For looking at the page: TFX_REPORT_ARTIFACTS=<dir> keeps a copy of every PDF written.
        const QString keep = qEnvironmentVariable("TFX_REPORT_ARTIFACTS");
        if (!keep.isEmpty())
            QFile::copy(pdf, keep + QStringLiteral("/report-%1-%2.pdf").arg(record.income()).arg(bands));
    }

    BudgetResults results;
    BudgetRecord fileRecord;
    PageImages images;
    QStringList queue;
    ReportEngine engine;
    QTemporaryDir dir;
    QString pdf;
    bool written = false;
};

} // namespace

TEST(ReportLayout, WorkedExamplePrintsEveryTextAndValue)
{
    RenderedReport report(test::workedExample());
    ASSERT_TRUE(report.written);
    ASSERT_EQ(report.queue.size(), 1);
    EXPECT_EQ(test::pdfPageCount(report.pdf), 1);
    const QString text = test::pdfText(report.pdf);
    ASSERT_FALSE(text.isNull()) << "pdftotext did not run";

    const char *const expected[] = {
        "Tallyfox Report",
        "Total Expenses",
        "$1,740.49",
        "Total Needs",
        "$1,289.99",
        "Total Wants",
        "$450.50",
        "Income",
        "$3,000.00",
        "Income - Total Expenses",
        "$1,259.00",
        "Income - Needs",
        "$1,710.00",
        "Time to pay off debt",
        "Time to pay off debt with needs only expenses",
        "Month(s)",
    };
    for (const char *item : expected)
        EXPECT_TRUE(text.contains(QString::fromLatin1(item))) << item << "\n" << text.toStdString();
    // The month counts stand on the lines of their captions.
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("Time to pay off debt\\s+4\\s+Month\\(s\\)"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("needs only expenses\\s+3\\s+Month\\(s\\)"))))
        << text.toStdString();
    // PDF text loses repeated blanks, so the footer is read from the page image's own text runs too.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\n\\s+Page\\s+1\\s*$"))))
        << text.toStdString();
    const QStringList runs = test::pageTexts(report.images, report.queue.first());
    EXPECT_TRUE(runs.contains(QStringLiteral("Page    1"))) << runs.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(runs.first(), QStringLiteral("Tallyfox Report"));
    EXPECT_EQ(runs.size(), 20); // title, the band's eighteen texts and values, the page number
    // Totals only: no line label, balance or rate reaches the page.
    for (const char *absent : {"1,200.00", "5,000.00", "6,234.56", "18.00"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(absent))) << absent;
}

TEST(ReportLayout, NegativeIncomePrintsWithCents)
{
    RenderedReport report(test::workedExample(-5));
    ASSERT_TRUE(report.written);
    const QString text = test::pdfText(report.pdf);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Income\\s+-\\$5\\.00\\n"))))
        << text.toStdString();
}

// A surplus that never pays the debt prints "Never" where its month count stands, and no "Month(s)"
// after it; the other count prints as before.
TEST(ReportLayout, AMonthCountThatNeverComesPrintsNeverWithoutMonths)
{
    RenderedReport report(test::workedExample(1500)); // −240 after all expenses, 210 after needs
    ASSERT_TRUE(report.written);
    const QString text = test::pdfText(report.pdf);
    ASSERT_FALSE(text.isNull()) << "pdftotext did not run";
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Time to pay off debt\\s+Never\\s*\\n"))))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("needs only expenses\\s+29\\s+Month\\(s\\)"))))
        << text.toStdString();
    const QStringList runs = test::pageTexts(report.images, report.queue.first());
    EXPECT_EQ(runs.count(QStringLiteral("Never")), 1) << runs.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(runs.count(QStringLiteral("Month(s)")), 1) << runs.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(runs.contains(QStringLiteral("-25")));
}

TEST(ReportLayout, BandsThatDoNotFitStartNewPagesWithHeaderAndFooter)
{
    // The body holds 8000 of the band's 4042, so each band needs a page of its own.
    RenderedReport report(test::workedExample(), 3);
    ASSERT_EQ(report.queue.size(), 3);
    EXPECT_EQ(report.engine.pageCount(), 3);
    EXPECT_EQ(test::pdfPageCount(report.pdf), 3);
    const QString text = test::pdfText(report.pdf);
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    for (int page = 1; page <= 3; ++page) {
        const QString &onPage = pages.at(page - 1);
        EXPECT_TRUE(onPage.contains(QStringLiteral("Tallyfox Report"))) << page;
        EXPECT_TRUE(onPage.contains(QRegularExpression(QStringLiteral("Page\\s+%1\\s*$").arg(page))))
            << onPage.toStdString();
        int bands = 0;
        for (const QString &line : onPage.split(QLatin1Char('\n')))
            bands += line.trimmed().startsWith(QStringLiteral("Total Expenses")) ? 1 : 0;
        EXPECT_EQ(bands, 1) << page;
        EXPECT_TRUE(test::pageTexts(report.images, report.queue.at(page - 1))
                        .contains(QStringLiteral("Page    %1").arg(page)));
    }
    // Closing the layout discards the page images it listed.
    report.engine.close();
    EXPECT_EQ(report.images.count(), 0);
}

TEST(ReportLayout, ValuesAreTakenWhenTheBandIsPrinted)
{
    BudgetResults results = calculate(test::workedExample());
    const BudgetRecord fileRecord = test::workedExample();
    PageImages images;
    QStringList queue;
    ReportEngine engine;
    engine.open(budgetReportLayout(results, fileRecord), images, queue);
    results.TIMEALL.value = 987654; // changed after opening, before printing
    engine.printDetail();
    engine.endPage();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    ASSERT_TRUE(PagePrinter::writePdf(images, queue, pdf));
    EXPECT_TRUE(test::pdfText(pdf).contains(QStringLiteral("987,654")));
}

namespace {

// Page rows and columns of a page image drawn at 100 pixels an inch (one pixel = 10 page units).
struct PageRaster
{
    explicit PageRaster(const PageImages &images, const QString &name)
        : image(850, 1100, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        images.paint(painter, name, QRectF(0, 0, 850, 1100));
    }
    bool dark(int x, int y) const { return qGray(image.pixel(x, y)) < 160; }
    // First and last dark column in rows [top, bottom), -1 when the rows are blank.
    std::pair<int, int> inkColumns(int top, int bottom) const
    {
        int first = -1, last = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (dark(x, y)) {
                    first = first < 0 ? x : std::min(first, x);
                    last = std::max(last, x);
                }
        return {first, last};
    }
    QImage image;
};

} // namespace

TEST(ReportLayout, TitleCentredTotalsAlignedRulesDrawn)
{
    RenderedReport report(test::workedExample());
    const PageRaster page(report.images, report.queue.first());

    // Title: centred in its box from 1990 to 6167, so around x 408.
    const auto [titleLeft, titleRight] = page.inkColumns(60, 85);
    ASSERT_GE(titleLeft, 0);
    EXPECT_NEAR((titleLeft + titleRight) / 2.0, 407.8, 4.0);

    // The two rules: 1406 and 2656 below the band's top (1000), from x 1250 and 1302 to 6448.
    for (const auto &[y, from] : {std::pair {240, 125}, std::pair {365, 130}}) {
        const auto [left, right] = page.inkColumns(y - 1, y + 2);
        EXPECT_NEAR(left, from, 2) << y;
        EXPECT_NEAR(right, 644, 2) << y;
    }

    // The three totals and the three income values end at one right edge (about x 620).
    std::vector<int> rightEdges;
    for (int top : {136, 166, 195, 267, 294, 322}) {
        const auto [left, right] = page.inkColumns(top, top + 14);
        ASSERT_GE(left, 0) << top;
        rightEdges.push_back(right);
    }
    for (int edge : rightEdges)
        EXPECT_NEAR(edge, rightEdges.front(), 2);
    EXPECT_NEAR(rightEdges.front(), 620, 3);

    // "Page    1" in the footer band from 9031: the page's only ink below the body.
    const auto [footLeft, footRight] = page.inkColumns(900, 920);
    EXPECT_GE(footLeft, 625);
    EXPECT_LE(footRight, 625 + 70);
    EXPECT_EQ(page.inkColumns(480, 900).first, -1); // nothing between the band and the footer
}
