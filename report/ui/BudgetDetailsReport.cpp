// The budget details page: every row printed as one detail band, then the preview and the printer.
#include "report/ui/BudgetDetailsReport.h"

#include "report/ui/ReportPaper.h"
#include "report/ui/ReportPreview.h"

#include <QCoreApplication>
#include <QLocale>

namespace tfx {

namespace {

PagePrinter::Words detailsWords()
{
    // The strings fill PagePrinter::Words by position, so their order must stay caption,
    // noPrinter, saveAs, notSaved, refused. Each %1 must survive translation, because print() puts
    // the file's path or the printer's name there.
    return {
        QCoreApplication::translate("tfx::BudgetDetailsReport", "Print Budget Details"),
        QCoreApplication::translate("tfx::BudgetDetailsReport",
            "No printer is set up on this computer, so the budget details cannot be printed.\n\n"
            "Do you want to save the budget details as a PDF file instead?"),
        QCoreApplication::translate("tfx::BudgetDetailsReport", "Save the Budget Details as PDF"),
        QCoreApplication::translate(
            "tfx::BudgetDetailsReport", "The budget details could not be saved as\n%1"),
        QCoreApplication::translate("tfx::BudgetDetailsReport",
            "The printer \"%1\" did not accept the budget details.\n"
            "Check that it is switched on and ready, then print again."),
    };
}

} // namespace

BudgetDetailsReport::BudgetDetailsReport(UserInterface &ui)
    : m_ui(ui)
    , m_printer(ui, budgetDetailsTitle(), detailsWords())
{ }

void BudgetDetailsReport::layOut(const std::vector<DetailsRow> &rows, const NumberFormat &numbers)
{
    // The engine is closed before its page list is emptied, the same order previewAndPrint() uses
    // at its end.
    m_engine.close();
    m_queue.clear();
    // Laid out on the paper it will be printed on, so that the preview shows that paper.
    const QSize page
        = pageThousandths(reportPaper(m_ui.defaultPrinterName(), QLocale(), budgetDetailsExtent()));
    m_engine.open(budgetDetailsLayout(m_current, numbers, page), m_images, m_queue);
    for (const DetailsRow &row : rows) {
        // printDetail() takes no row, so m_current has to point at the row before each call.
        m_current = &row;
        m_engine.printDetail();
    }
    // The pointer leads into the caller's vector, which may be gone after this call, so it is not
    // kept.
    m_current = nullptr;
    m_engine.endPage();
}

PagePrinter::Outcome BudgetDetailsReport::previewAndPrint(
    const std::vector<DetailsRow> &rows, const NumberFormat &numbers, QWidget *parent)
{
    layOut(rows, numbers);
    ReportPreview preview(m_queue, m_images, parent);
    const bool print = preview.run() == ReportResponse::Completed;
    // Printing comes before the clean-up below because it reads m_queue; any answer but Completed
    // leaves the outcome at NotPrinted.
    const PagePrinter::Outcome outcome
        = print ? m_printer.print(m_images, m_queue) : PagePrinter::Outcome::NotPrinted;
    m_engine.close();
    // pages() is therefore empty after a preview, whereas a direct call to layOut() leaves its
    // pages listed.
    m_queue.clear();
    return outcome;
}

} // namespace tfx
