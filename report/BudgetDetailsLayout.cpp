// The budget details page: the rows from the budget's figures, and one table of columns by kind of row;
// units are thousandths of an inch.
#include "report/BudgetDetailsLayout.h"

#include "budget/Pictures.h"
#include "platform/FixedText.h"

#include <QCoreApplication>

namespace tfx {

namespace {

// Turns a budget into a flat list of rows and builds the page layout that prints them. The detail
// band holds one control for each entry of the column table, so the controls of different row
// kinds lie on top of each other. When the band is printed, each control looks at the row that
// `current` points to, and gives something only if the kind matches and the cell exists. Rows and
// table are therefore tied by kind and cell index, and a change to one needs the same change in
// the other.
struct DetailsText
{
    Q_DECLARE_TR_FUNCTIONS(DetailsText)
};

using Align = ReportControl::Align;
using Kind = DetailsRowKind;

// Labels are numbered through all three blocks: 1 to 15 for the left column, 16 to 30 for the
// right, 31 to 40 for the debts.
constexpr int kLinesPerColumn = 15;
constexpr int kDebts = 10;

// The label number is used directly as the index, without subtracting one, and is not checked
// here. The callers pass 1 to 40.
QString labelText(const Labels &labels, int number)
{
    return withoutTrailingBlanks(labels.text[std::size_t(number)]);
}

DetailsRow row(Kind kind, std::vector<ReportValue> cells = {})
{
    return DetailsRow {kind, std::move(cells)};
}

// One cell of a row kind: where it stands and how it is written. An amount cell is a value field
// through the report picture, right-aligned in its box; a text cell is written as it is.
struct DetailsColumn
{
    // The entry applies only to rows of this kind. Blank has no entry, so a blank row prints as an
    // empty band.
    Kind kind;
    // Zero-based index into the row's cells.
    int cell;
    int x;
    int width;
    Align align;
    // Must agree with what the row puts in the cell: a number in a column marked as text prints as
    // nothing.
    bool amount;
    bool bold;
    int points;
    int top = 0; // within the band: a larger face starts higher, so that it stays clear of the row below
};

// With the left edge at 750 the body ends at 7750, which leaves 750 on the right of a letter page
// 8500 wide.
constexpr int kBodyWidth = 7000;
constexpr int kLeft = 750;
constexpr int kRightHalf = 3600; // where the sheet's right expense column starts on the page

// The right expense half repeats the left one moved by kRightHalf: its last column ends at 3600 +
// 2750 + 650 = 7000, exactly the body width. DebtTotal has no entry for cell 2, as rates have no
// total.
constexpr DetailsColumn kColumns[] = {
    {Kind::Heading, 0, 0, kBodyWidth, Align::Left, false, true, 11, -45},
    {Kind::Text, 0, 0, kBodyWidth, Align::Left, false, false, 9},
    {Kind::ExpensesHead, 0, 0, 1450, Align::Left, false, true, 9},
    {Kind::ExpensesHead, 1, 1450, 1200, Align::Right, false, true, 9},
    {Kind::ExpensesHead, 2, 2750, 650, Align::Left, false, true, 9},
    {Kind::ExpensesHead, 3, kRightHalf, 1450, Align::Left, false, true, 9},
    {Kind::ExpensesHead, 4, kRightHalf + 1450, 1200, Align::Right, false, true, 9},
    {Kind::ExpensesHead, 5, kRightHalf + 2750, 650, Align::Left, false, true, 9},
    {Kind::Expenses, 0, 0, 1450, Align::Left, false, false, 9},
    {Kind::Expenses, 1, 1450, 1200, Align::Right, true, false, 9},
    {Kind::Expenses, 2, 2750, 650, Align::Left, false, false, 9},
    {Kind::Expenses, 3, kRightHalf, 1450, Align::Left, false, false, 9},
    {Kind::Expenses, 4, kRightHalf + 1450, 1200, Align::Right, true, false, 9},
    {Kind::Expenses, 5, kRightHalf + 2750, 650, Align::Left, false, false, 9},
    {Kind::Total, 0, 0, 2650, Align::Left, false, true, 9},
    {Kind::Total, 1, 2650, 1800, Align::Right, true, true, 9},
    {Kind::DebtsHead, 0, 0, 1800, Align::Left, false, true, 9},
    {Kind::DebtsHead, 1, 1800, 1800, Align::Right, false, true, 9},
    {Kind::DebtsHead, 2, 3700, 900, Align::Right, false, true, 9},
    {Kind::DebtsHead, 3, 4700, 1800, Align::Right, false, true, 9},
    {Kind::Debts, 0, 0, 1800, Align::Left, false, false, 9},
    {Kind::Debts, 1, 1800, 1800, Align::Right, true, false, 9},
    {Kind::Debts, 2, 3700, 900, Align::Right, false, false, 9},
    {Kind::Debts, 3, 4700, 1800, Align::Right, true, false, 9},
    {Kind::DebtTotal, 0, 0, 1800, Align::Left, false, true, 9},
    {Kind::DebtTotal, 1, 1800, 1800, Align::Right, true, true, 9},
    {Kind::DebtTotal, 3, 4700, 1800, Align::Right, true, true, 9},
};

} // namespace

// Computes no totals of its own: they come from `results` as passed in, so these must already
// belong to `record`.
std::vector<DetailsRow> budgetDetailsRows(const QString &document, const BudgetRecord &record,
    const BudgetResults &results, const Labels &labels, const DetailsPlan &plan, const NumberFormat &numbers)
{
    std::vector<DetailsRow> rows;
    // An unnamed budget starts straight at the first heading, with no gap above it.
    if (!document.isEmpty()) {
        rows.push_back(row(Kind::Text, {document}));
        rows.push_back(row(Kind::Blank));
    }

    rows.push_back(row(Kind::Heading, {DetailsText::tr("Monthly Expenses")}));
    const QString expense = DetailsText::tr("Expense");
    const QString amount = DetailsText::tr("Amount");
    const QString need = DetailsText::tr("Need");
    const QString want = DetailsText::tr("Want");
    rows.push_back(row(Kind::ExpensesHead, {expense, amount, need, expense, amount, need}));
    for (int line = 1; line <= kLinesPerColumn; ++line) {
        std::vector<ReportValue> cells;
        for (const Column column : {Column::Left, Column::Right}) {
            const int number = (column == Column::Left ? 0 : kLinesPerColumn) + line;
            cells.emplace_back(labelText(labels, number));
            cells.emplace_back(record.expense(column, line));
            cells.emplace_back(record.need(column, line) != 0 ? need : want);
        }
        // Left cells come first, giving six cells in the order the Expenses entries of the table
        // expect.
        rows.push_back(row(Kind::Expenses, std::move(cells)));
    }
    rows.push_back(row(Kind::Blank));
    rows.push_back(row(Kind::Total, {DetailsText::tr("Total Monthly Wants:"), results.WANTTOT.value}));
    rows.push_back(row(Kind::Total, {DetailsText::tr("Total Monthly Needs:"), results.NEEDTOT.value}));
    rows.push_back(row(Kind::Total, {DetailsText::tr("Total Monthly Expenses:"), results.EXPENSETOT.value}));
    rows.push_back(row(Kind::Blank));
    rows.push_back(row(Kind::Total, {DetailsText::tr("Monthly Income"), std::int64_t(record.income())}));
    rows.push_back(
        row(Kind::Total, {DetailsText::tr("Income - Expenses (all)"), results.INCOMEEXPTOT.value}));
    rows.push_back(row(Kind::Total, {DetailsText::tr("Income - Needs"), results.INCOMENEEDS.value}));

    rows.push_back(row(Kind::Blank));
    rows.push_back(row(Kind::Heading, {DetailsText::tr("Debts")}));
    rows.push_back(row(Kind::DebtsHead,
        {DetailsText::tr("Creditor"), DetailsText::tr("Balance"), DetailsText::tr("Rate"),
            DetailsText::tr("Monthly Interest")}));
    // The record counts debts from 1 and MI from 0: debt 4 takes label 34, balance(4), rate(4) and
    // MI[3].
    for (int debt = 1; debt <= kDebts; ++debt) {
        // The rate is made into text here because its column is not an amount column. Trimming
        // removes padding that would spoil the right alignment.
        rows.push_back(row(Kind::Debts,
            {labelText(labels, 2 * kLinesPerColumn + debt), record.balance(debt),
                formatRate(record.rate(debt), numbers).trimmed(), results.MI[std::size_t(debt - 1)].value}));
    }
    // The empty string holds the place of the rate, so that the interest stays in cell 3, where
    // the table looks for it.
    rows.push_back(row(Kind::DebtTotal,
        {DetailsText::tr("Total Debt:"), results.DEBTTOT.value, QString(), results.MONTHLYDEBT.value}));

    rows.push_back(row(Kind::Blank));
    rows.push_back(row(Kind::Heading, {DetailsText::tr("Debt-Free Plan")}));
    rows.push_back(row(Kind::Text, {DetailsText::tr("Order: %1").arg(plan.order)}));
    rows.push_back(row(Kind::Text, {plan.sentence}));
    rows.push_back(row(Kind::Text, {plan.amount}));
    return rows;
}

QString budgetDetailsTitle()
{
    return DetailsText::tr("Tallyfox Budget Details");
}

// `current` is a reference to the caller's pointer, so the layout can be built once, even while
// the pointer is null, and follows it as it moves from row to row.
ReportLayout budgetDetailsLayout(const DetailsRow *const &current, const NumberFormat &numbers, QSize page)
{
    ReportLayout layout;
    layout.numbers = numbers;
    layout.page = page;
    // The body ends at 10000, above the footer at 10200. A named budget makes 46 rows, which at
    // 175 each take 8050 of the 9000.
    layout.body = QRect(kLeft, 1000, kBodyWidth, 9000);

    layout.header.position = QPoint(kLeft, 550);
    layout.header.size = QSize(kBodyWidth, 250);
    ReportControl title;
    title.text = budgetDetailsTitle();
    title.box = QRect(0, 0, kBodyWidth, 0);
    title.align = Align::Centre;
    title.font.bold = true;
    title.font.points = 12;
    layout.header.controls.push_back(title);

    layout.footer.position = QPoint(kLeft, 10200);
    layout.footer.size = QSize(kBodyWidth, 219);
    ReportControl pageNumber;
    pageNumber.kind = ReportControl::Kind::PageNumber;
    pageNumber.useName = QStringLiteral("?PAGECOUNT");
    pageNumber.picture = Picture::PageNumber;
    // 6300 + 700 puts the number's right edge on the body's.
    pageNumber.box = QRect(6300, 31, 700, 135);
    pageNumber.font.points = 8;
    layout.footer.controls.push_back(pageNumber);

    // Every row kind shares this one band height, so a row with a larger face gets no extra room.
    layout.detail.size = QSize(kBodyWidth, 175);
    for (const DetailsColumn &column : kColumns) {
        ReportControl control;
        control.box = QRect(column.x, column.top, column.width, 0);
        control.align = column.align;
        control.font.bold = column.bold;
        control.font.points = column.points;
        const Kind kind = column.kind;
        const std::size_t cell = std::size_t(column.cell);
        // Kind and cell are captured by value because they are gone once the loop moves on,
        // whereas `current` is captured by reference so that its value is read at printing time. A
        // null row, another kind or a row with too few cells all give null.
        const auto cellOf = [&current, kind, cell]() -> const ReportValue * {
            if (!current || current->kind != kind || cell >= current->cells.size())
                return nullptr;
            return &current->cells[cell];
        };
        if (column.amount) {
            control.kind = ReportControl::Kind::Value;
            control.picture = Picture::ReportMoney21;
            // Hides the field for rows of other kinds, which would otherwise write over the cells
            // of the row being printed.
            control.shown = [cellOf] { return cellOf() != nullptr; };
            control.value = [cellOf] {
                const ReportValue *value = cellOf();
                return value ? *value : ReportValue(QString());
            };
        } else {
            control.textValue = [cellOf] {
                const ReportValue *value = cellOf();
                // A cell holding a number gives null here and so an empty text, not an error.
                const QString *text = value ? std::get_if<QString>(value) : nullptr;
                return text ? *text : QString();
            };
        }
        layout.detail.controls.push_back(std::move(control));
    }
    return layout;
}

QSize budgetDetailsExtent()
{
    // The parameter is a reference to a pointer, so a named null pointer is needed, and it must
    // live until the measuring is done. With no row, the extent can't depend on a particular
    // budget's contents.
    const DetailsRow *none = nullptr;
    return layoutExtent(budgetDetailsLayout(none));
}

} // namespace tfx
