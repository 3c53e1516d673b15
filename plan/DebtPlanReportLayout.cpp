// The debt-free plan's page layout: one table of columns by kind of row; units are thousandths of an inch.
#include "plan/DebtPlanReportLayout.h"

#include <QCoreApplication>

namespace tfx {

namespace {

using Align = ReportControl::Align;

// Each entry places one cell of one kind of row. The layout turns each entry into its own text
// control in the detail band.
struct PlanColumn
{
    PlanRowKind kind;
    // Index into the row's cells, counted from 0.
    int cell;
    // Counted from the band's left edge, not the paper's. x plus width must stay within
    // kBodyWidth: the last orders column ends at 5700 + 1300 = 7000.
    int x;
    int width;
    Align align;
    bool bold;
    int points;
};

constexpr int kBodyWidth = 7000;
// On Letter paper, 8500 wide, the body ends at 750 + 7000 = 7750, which leaves the same 750 on the
// right.
constexpr int kLeft = 750;
// From the paper's bottom edge: the footer's top, and the room kept between the body and the footer.
constexpr int kFooterFromBottom = 800;
constexpr int kBodyToFooter = 200;
constexpr int kBodyTop = 1000;

// The columns of different row kinds overlap on purpose, since a printed row fills just those of
// its own kind. A head row and the rows below it use the same x, width and alignment for the same
// cell, so change both together or the headings no longer stand over their figures.
const PlanColumn kColumns[] = {
    {PlanRowKind::Heading, 0, 0, kBodyWidth, Align::Left, true, 11},
    {PlanRowKind::Text, 0, 0, kBodyWidth, Align::Left, false, 10},
    {PlanRowKind::OrdersHead, 0, 0, 2300, Align::Left, true, 9},
    {PlanRowKind::OrdersHead, 1, 2300, 1500, Align::Right, true, 9},
    {PlanRowKind::OrdersHead, 2, 3900, 1800, Align::Right, true, 9},
    {PlanRowKind::OrdersHead, 3, 5700, 1300, Align::Right, true, 9},
    {PlanRowKind::Orders, 0, 0, 2300, Align::Left, false, 9},
    {PlanRowKind::Orders, 1, 2300, 1500, Align::Right, false, 9},
    {PlanRowKind::Orders, 2, 3900, 1800, Align::Right, false, 9},
    {PlanRowKind::Orders, 3, 5700, 1300, Align::Right, false, 9},
    {PlanRowKind::DebtsHead, 0, 0, 1600, Align::Left, true, 9},
    {PlanRowKind::DebtsHead, 1, 1600, 1300, Align::Right, true, 9},
    {PlanRowKind::DebtsHead, 2, 2900, 800, Align::Right, true, 9},
    {PlanRowKind::DebtsHead, 3, 3700, 2100, Align::Right, true, 9},
    {PlanRowKind::DebtsHead, 4, 5800, 1200, Align::Right, true, 9},
    {PlanRowKind::Debts, 0, 0, 1600, Align::Left, false, 9},
    {PlanRowKind::Debts, 1, 1600, 1300, Align::Right, false, 9},
    {PlanRowKind::Debts, 2, 2900, 800, Align::Right, false, 9},
    {PlanRowKind::Debts, 3, 3700, 2100, Align::Right, false, 9},
    {PlanRowKind::Debts, 4, 5800, 1200, Align::Right, false, 9},
    {PlanRowKind::ScheduleHead, 0, 0, 500, Align::Right, true, 9},
    {PlanRowKind::ScheduleHead, 2, 2000, 1100, Align::Right, true, 9},
    {PlanRowKind::ScheduleHead, 3, 3100, 1000, Align::Right, true, 9},
    {PlanRowKind::ScheduleHead, 4, 4100, 1300, Align::Right, true, 9},
    {PlanRowKind::ScheduleHead, 5, 5600, 1400, Align::Left, true, 9},
    {PlanRowKind::Schedule, 0, 0, 500, Align::Right, false, 9},
    {PlanRowKind::Schedule, 1, 650, 1350, Align::Left, false, 9},
    {PlanRowKind::Schedule, 2, 2000, 1100, Align::Right, false, 9},
    {PlanRowKind::Schedule, 3, 3100, 1000, Align::Right, false, 9},
    {PlanRowKind::Schedule, 4, 4100, 1300, Align::Right, false, 9},
    {PlanRowKind::Schedule, 5, 5600, 1400, Align::Left, false, 9},
};

} // namespace

QString debtPlanTitle()
{
    // A free function has no tr(), so the translation context is named here.
    return QCoreApplication::translate("DebtPlanReport", "Tallyfox Debt-Free Plan");
}

ReportLayout debtPlanReportLayout(const PlanRow *const &current, QSize page)
{
    ReportLayout layout;
    layout.page = page;
    const int footerTop = page.height() - kFooterFromBottom;
    // On paper 11000 high the footer starts at 10200 and the body is 10200 - 200 - 1000 = 9000
    // high, room for 51 rows of 175.
    layout.body = QRect(kLeft, kBodyTop, kBodyWidth, footerTop - kBodyToFooter - kBodyTop);

    // The header ends at 550 + 250 = 800, which leaves 200 free above the body.
    layout.header.position = QPoint(kLeft, 550);
    layout.header.size = QSize(kBodyWidth, 250);
    ReportControl title;
    title.text = debtPlanTitle();
    title.box = QRect(0, 0, kBodyWidth, 0);
    title.align = Align::Centre;
    title.font.bold = true;
    title.font.points = 12;
    layout.header.controls.push_back(title);

    layout.footer.position = QPoint(kLeft, footerTop);
    layout.footer.size = QSize(kBodyWidth, 219);
    ReportControl number;
    number.kind = ReportControl::Kind::PageNumber;
    number.useName = QStringLiteral("?PAGECOUNT");
    number.picture = Picture::PageNumber;
    // 6300 + 700 = 7000, so the number's box ends at the body's right edge.
    number.box = QRect(6300, 31, 700, 135);
    number.font.points = 8;
    layout.footer.controls.push_back(number);

    layout.detail.size = QSize(kBodyWidth, 175);
    for (const PlanColumn &column : kColumns) {
        ReportControl control;
        control.box = QRect(column.x, 0, column.width, 0);
        control.align = column.align;
        control.font.bold = column.bold;
        control.font.points = column.points;
        const PlanRowKind kind = column.kind;
        const std::size_t cell = std::size_t(column.cell);
        // The caller's pointer is captured by reference and read at each call: moving it to
        // another row changes what the same controls show. Kind and cell are copied, so they do
        // not depend on the loop.
        control.textValue = [&current, kind, cell] {
            // No row, a row of another kind or a row with too few cells gives an empty text.
            if (!current || current->kind != kind || cell >= current->cells.size())
                return QString();
            return current->cells[cell];
        };
        layout.detail.controls.push_back(std::move(control));
    }
    return layout;
}

QSize debtPlanReportExtent()
{
    // The extent needs the boxes and not the texts, so a null row will do. It outlives the layout,
    // which is gone at the end of the next statement.
    const PlanRow *none = nullptr;
    return layoutExtent(debtPlanReportLayout(none));
}

} // namespace tfx
