// The budget report's page: title header, page-number footer and the detail band of totals.
#pragma once

#include "budget/BudgetRecord.h"
#include "budget/Calculations.h"
#include "report/ReportLayout.h"

namespace tfx {

// Value fields read `results` and the income of `fileRecord` (the record the report has just read)
// when the band is printed, so both must outlive the layout's use. Amounts are written in `numbers`.
// `page` is the paper's size; the bands keep their places from its top left corner on any paper.
ReportLayout budgetReportLayout(const BudgetResults &results, const BudgetRecord &fileRecord,
    const NumberFormat &numbers = {}, QSize page = kLetterPage);

// The right and bottom edges of what the report prints, in thousandths of an inch: the least paper it fits
// on.
QSize budgetReportExtent();

} // namespace tfx
