// The debt-free plan's page: a title, rows of the printout in their columns, the page number.
#pragma once

#include "plan/DebtPlanPrint.h"
#include "report/ReportLayout.h"

#include <QString>

namespace tfx {

// "Tallyfox Debt-Free Plan": the printout's heading, its print job and the title of its PDF.
QString debtPlanTitle();

// Every text of the detail band reads the row `current` points to when the band is printed, so the
// pointer must outlive the layout's use. `page` is the paper's size: the columns keep their places from
// its top left corner, and the body runs down to a footer kept at the same distance from its bottom.
ReportLayout debtPlanReportLayout(const PlanRow *const &current, QSize page = kLetterPage);

// How far the plan's bands reach from the paper's corner on the smallest paper it is laid out on.
QSize debtPlanReportExtent();

} // namespace tfx
