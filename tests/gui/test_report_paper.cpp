// The report's paper: the locale's usual paper, the sizes in report units, and the printer's paper
// taken only when there is a printer the report fits on.
#include "report/BudgetReportLayout.h"
#include "report/ui/ReportPaper.h"

#include <gtest/gtest.h>

namespace tfx {
namespace {

TEST(ReportPaper, TheLocalesUsualPaper)
{
    const struct
    {
        const char *locale;
        QPageSize::PageSizeId paper;
    } cases[] = {
        {"en_US", QPageSize::Letter},
        {"es_US", QPageSize::Letter},
        {"en_CA", QPageSize::Letter},
        {"fr_CA", QPageSize::Letter},
        {"es_MX", QPageSize::Letter},
        {"fil_PH", QPageSize::Letter},
        {"de_DE", QPageSize::A4},
        {"fr_FR", QPageSize::A4},
        {"en_GB", QPageSize::A4}, // imperial measures, A4 paper
        {"en_AU", QPageSize::A4},
        {"ja_JP", QPageSize::A4},
        {"C", QPageSize::A4},
    };
    for (const auto &c : cases)
        EXPECT_EQ(localePaper(QLocale(QString::fromLatin1(c.locale))).id(), c.paper) << c.locale;
}

TEST(ReportPaper, SizesInThousandthsOfAnInchAndBack)
{
    const struct
    {
        QPageSize::PageSizeId paper;
        QSize thousandths;
    } cases[] = {
        {QPageSize::Letter, {8500, 11000}},
        {QPageSize::A4, {8268, 11693}},
        {QPageSize::Legal, {8500, 14000}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(pageThousandths(QPageSize(c.paper)), c.thousandths)
            << QPageSize::name(c.paper).toStdString();
        // The printer is told the standard size, not a custom one a thousandth away from it.
        EXPECT_EQ(paperOf(c.thousandths).id(), c.paper) << QPageSize::name(c.paper).toStdString();
    }
    EXPECT_EQ(paperOf(QSize(6000, 9000)).id(), QPageSize::Custom);
}

TEST(ReportPaper, WithoutAKnownPrinterTheLocaleDecides)
{
    for (const char *printer : {"", "No Such Printer 4711"}) {
        EXPECT_EQ(
            reportPaper(QString::fromLatin1(printer), QLocale(QStringLiteral("de_DE"))).id(), QPageSize::A4)
            << printer;
        EXPECT_EQ(reportPaper(QString::fromLatin1(printer), QLocale(QStringLiteral("en_US"))).id(),
            QPageSize::Letter)
            << printer;
    }
}

TEST(ReportPaper, TheReportFitsOnBothPapersButNotOnA5)
{
    const QSize extent = budgetReportExtent();
    EXPECT_EQ(extent, QSize(7000, 9219)); // the body's right edge, the footer's bottom
    for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4}) {
        const QSize page = pageThousandths(QPageSize(paper));
        EXPECT_GE(page.width(), extent.width());
        EXPECT_GE(page.height(), extent.height());
    }
    EXPECT_LT(pageThousandths(QPageSize(QPageSize::A5)).height(), extent.height());
}

} // namespace
} // namespace tfx
