// The debt-free plan's pages through the report engine, previewed and printed on request.
#pragma once

#include "plan/DebtPlanPrint.h"
#include "platform/UserInterface.h"
#include "report/ui/PageImages.h"
#include "report/ui/PagePrinter.h"
#include "report/ui/ReportEngine.h"

#include <QStringList>

#include <vector>

class QWidget;

namespace tfx {

class DebtPlanReport
{
public:
    explicit DebtPlanReport(UserInterface &ui);

    // Lays `rows` out on pages, shows them in the preview over `parent` and prints them when the user
    // chooses Print there (or offers a PDF file when there is no printer).
    PagePrinter::Outcome previewAndPrint(const std::vector<PlanRow> &rows, QWidget *parent);

    // Lays `rows` out on pages, replacing the pages of the last call: on the default printer's paper,
    // else the locale's, as the budget report is.
    void layOut(const std::vector<PlanRow> &rows);
    const PageImages &images() const { return m_images; }
    const QStringList &pages() const { return m_queue; }

private:
    UserInterface &m_ui;
    PagePrinter m_printer;
    PageImages m_images;
    QStringList m_queue;
    const PlanRow *m_current = nullptr; // the row the detail band prints
    ReportEngine m_engine; // after the pages it lists: it is closed first
};

} // namespace tfx
