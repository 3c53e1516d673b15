// The debt-free plan's pages: every row printed as one detail band, then the preview and the printer.
#include "plan/ui/DebtPlanReport.h"

#include "plan/DebtPlanReportLayout.h"
#include "report/ui/ReportPaper.h"
#include "report/ui/ReportPreview.h"

#include <QCoreApplication>
#include <QLocale>

namespace tfx {

namespace {

PagePrinter::Words planWords()
{
    // These texts fill the structure by position, so their order matters, and the %1 marks have to
    // survive translation.
    return {
        QCoreApplication::translate("tfx::DebtPlanReport", "Print Debt-Free Plan"),
        QCoreApplication::translate("tfx::DebtPlanReport",
            "No printer is set up on this computer, so the plan cannot be printed.\n\n"
            "Do you want to save the plan as a PDF file instead?"),
        QCoreApplication::translate("tfx::DebtPlanReport", "Save the Debt-Free Plan as PDF"),
        QCoreApplication::translate("tfx::DebtPlanReport", "The plan could not be saved as\n%1"),
        QCoreApplication::translate("tfx::DebtPlanReport",
            "The printer \"%1\" did not accept the plan.\n"
            "Check that it is switched on and ready, then print again."),
    };
}

} // namespace

DebtPlanReport::DebtPlanReport(UserInterface &ui)
    : m_ui(ui)
    , m_printer(ui, debtPlanTitle(), planWords())
{ }

void DebtPlanReport::layOut(const std::vector<PlanRow> &rows)
{
    // The engine writes its pages into m_queue, so it is closed before the list is emptied for the
    // new run.
    m_engine.close();
    m_queue.clear();
    const QSize page
        = pageThousandths(reportPaper(m_ui.defaultPrinterName(), QLocale(), debtPlanReportExtent()));
    m_engine.open(debtPlanReportLayout(m_current, page), m_images, m_queue);
    for (const PlanRow &row : rows) {
        // The layout was opened once with m_current; moving the pointer before each printDetail is
        // what makes the same band print the next row.
        m_current = &row;
        m_engine.printDetail();
    }
    // The rows belong to the caller, so no pointer to them is kept once the last one is printed.
    m_current = nullptr;
    m_engine.endPage();
}

PagePrinter::Outcome DebtPlanReport::previewAndPrint(const std::vector<PlanRow> &rows, QWidget *parent)
{
    layOut(rows);
    ReportPreview preview(m_queue, m_images, parent);
    // An answer other than Completed skips the printer and reports NotPrinted.
    const bool print = preview.run() == ReportResponse::Completed;
    const PagePrinter::Outcome outcome
        = print ? m_printer.print(m_images, m_queue) : PagePrinter::Outcome::NotPrinted;
    // Preview and printer both work from m_queue and m_images, so the pages are dropped after both
    // are done.
    m_engine.close();
    m_queue.clear();
    return outcome;
}

} // namespace tfx
