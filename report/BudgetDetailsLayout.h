// The whole budget on one page: each expense line and debt, the totals and the plan's outcome, as rows.
#pragma once

#include "budget/BudgetRecord.h"
#include "budget/BudgetResults.h"
#include "labels/Labels.h"
#include "report/ReportLayout.h"

#include <QString>

#include <vector>

namespace tfx {

// The kinds of row; each kind has its own columns on the page.
enum class DetailsRowKind {
    Heading, // one cell, bold
    Text, // one cell
    Blank,
    ExpensesHead, // Expense | Amount | Need, twice: the sheet's two columns side by side
    Expenses,
    Total, // a caption and its amount
    DebtsHead, // Creditor | Balance | Rate | Monthly Interest
    Debts,
    DebtTotal, // "Total Debt:" | the total balance | | the total monthly interest
};

// Amounts stay numbers until the engine writes them in the layout's number format.
struct DetailsRow
{
    DetailsRowKind kind = DetailsRowKind::Blank;
    std::vector<ReportValue> cells;
};

// What the plan says of the budget, in its chosen order.
struct DetailsPlan
{
    QString order; // "Highest rate first"
    QString sentence; // "Debt-free in 33 months, by August 2029, paying 2,727.16 in interest"
    QString amount; // "Paying 1,139.00 a month for the debts: what is left after all expenses."
};

// The rows of `record` with its `results`, each line under its label in `labels`; rates are written in
// `numbers`. `document` names the budget above them.
std::vector<DetailsRow> budgetDetailsRows(const QString &document, const BudgetRecord &record,
    const BudgetResults &results, const Labels &labels, const DetailsPlan &plan,
    const NumberFormat &numbers = {});

// "Tallyfox Budget Details": the page's title, and the print job's and the PDF's.
QString budgetDetailsTitle();

// Every cell of the detail band reads the row `current` points to when the band is printed, so the
// pointer must outlive the layout's use. Amounts are written in `numbers`; `page` is the paper's size.
ReportLayout budgetDetailsLayout(
    const DetailsRow *const &current, const NumberFormat &numbers = {}, QSize page = kLetterPage);

// The right and bottom edges of what the page prints, in thousandths of an inch: the least paper it fits
// on.
QSize budgetDetailsExtent();

} // namespace tfx
