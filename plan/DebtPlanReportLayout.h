// The debt-free plan's page: a title, rows of the printout in their columns, the page number.
#pragma once

#include "plan/DebtPlanPrint.h"
#include "report/ReportLayout.h"

namespace tfx {

// Every text of the detail band reads the row `current` points to when the band is printed, so the
// pointer must outlive the layout's use.
ReportLayout debtPlanReportLayout(const PlanRow *const &current);

} // namespace tfx
