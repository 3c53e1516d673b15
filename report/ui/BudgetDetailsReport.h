// The budget details page through the report engine, on the report's paper, previewed and printed on request.
#pragma once

#include "platform/UserInterface.h"
#include "report/BudgetDetailsLayout.h"
#include "report/ui/PageImages.h"
#include "report/ui/PagePrinter.h"
#include "report/ui/ReportEngine.h"

#include <QStringList>

#include <vector>

class QWidget;

namespace tfx {

class BudgetDetailsReport
{
public:
    // The default printer `ui` names chooses the paper, as it does the budget report's.
    explicit BudgetDetailsReport(UserInterface &ui);

    // Lays `rows` out, shows them in the preview over `parent` and prints them when the user chooses
    // Print there (or offers a PDF file when there is no printer).
    PagePrinter::Outcome previewAndPrint(
        const std::vector<DetailsRow> &rows, const NumberFormat &numbers, QWidget *parent);

    // Lays `rows` out on pages with amounts in `numbers`, replacing the pages of the last call.
    void layOut(const std::vector<DetailsRow> &rows, const NumberFormat &numbers);
    const PageImages &images() const { return m_images; }
    const QStringList &pages() const { return m_queue; }

private:
    UserInterface &m_ui;
    PagePrinter m_printer;
    PageImages m_images;
    QStringList m_queue;
    const DetailsRow *m_current = nullptr; // the row the detail band prints
    ReportEngine m_engine; // after the pages it lists: it is closed first
};

} // namespace tfx
