// The debt-free plan's pages: every row printed as one detail band, then the preview and the printer.
#include "plan/ui/DebtPlanReport.h"

#include "plan/DebtPlanReportLayout.h"
#include "report/ui/ReportPaper.h"
#include "report/ui/ReportPreview.h"

#include <QLocale>

namespace tfx {

DebtPlanReport::DebtPlanReport(UserInterface &ui)
    : m_ui(ui)
    , m_printer(ui, debtPlanTitle())
{ }

void DebtPlanReport::layOut(const std::vector<PlanRow> &rows)
{
    m_engine.close();
    m_queue.clear();
    const QSize page
        = pageThousandths(reportPaper(m_ui.defaultPrinterName(), QLocale(), debtPlanReportExtent()));
    m_engine.open(debtPlanReportLayout(m_current, page), m_images, m_queue);
    for (const PlanRow &row : rows) {
        m_current = &row;
        m_engine.printDetail();
    }
    m_current = nullptr;
    m_engine.endPage();
}

PagePrinter::Outcome DebtPlanReport::previewAndPrint(const std::vector<PlanRow> &rows, QWidget *parent)
{
    layOut(rows);
    ReportPreview preview(m_queue, m_images, parent);
    const bool print = preview.run() == ReportResponse::Completed;
    const PagePrinter::Outcome outcome
        = print ? m_printer.print(m_images, m_queue) : PagePrinter::Outcome::NotPrinted;
    m_engine.close();
    m_queue.clear();
    return outcome;
}

} // namespace tfx
