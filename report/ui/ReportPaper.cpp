// The report's paper from the printer or the locale.
#include "report/ui/ReportPaper.h"

#include "report/BudgetReportLayout.h"

#include <QPrinterInfo>

#include <cmath>

namespace tfx {

namespace {

// The countries whose usual paper is US Letter (the Unicode CLDR's paper-size data); Qt's locale data
// gives the measurement system but not the paper, and Canada or Mexico measure in metres yet print on
// Letter.
const QLocale::Territory kLetterTerritories[] = {
    QLocale::UnitedStates,
    QLocale::Canada,
    QLocale::Mexico,
    QLocale::Belize,
    QLocale::Chile,
    QLocale::Colombia,
    QLocale::CostaRica,
    QLocale::ElSalvador,
    QLocale::Guatemala,
    QLocale::Nicaragua,
    QLocale::Panama,
    QLocale::Philippines,
    QLocale::PuertoRico,
    QLocale::Venezuela,
};

constexpr double kMillimetresPerInch = 25.4;

} // namespace

QSize pageThousandths(const QPageSize &paper)
{
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    return QSize(int(std::lround(mm.width() * 1000 / kMillimetresPerInch)),
        int(std::lround(mm.height() * 1000 / kMillimetresPerInch)));
}

QPageSize paperOf(QSize thousandths)
{
    // Thousandths of an inch round A4's millimetres; the fuzzy match takes such a size for the standard one.
    return QPageSize(QSizeF(thousandths.width() / 1000.0, thousandths.height() / 1000.0), QPageSize::Inch,
        QString(), QPageSize::FuzzyMatch);
}

QPageSize localePaper(const QLocale &locale)
{
    for (const QLocale::Territory territory : kLetterTerritories) {
        if (locale.territory() == territory)
            return QPageSize(QPageSize::Letter);
    }
    if (locale.measurementSystem() == QLocale::ImperialUSSystem)
        return QPageSize(QPageSize::Letter);
    return QPageSize(QPageSize::A4);
}

QPageSize reportPaper(const QString &printer, const QLocale &locale, QSize extent)
{
    if (!printer.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
        const QPageSize paper = info.isNull() ? QPageSize() : info.defaultPageSize();
        const QSize page = paper.isValid() ? pageThousandths(paper) : QSize();
        if (page.width() >= extent.width() && page.height() >= extent.height())
            return paper;
    }
    return localePaper(locale);
}

QPageSize reportPaper(const QString &printer, const QLocale &locale)
{
    return reportPaper(printer, locale, budgetReportExtent());
}

} // namespace tfx
