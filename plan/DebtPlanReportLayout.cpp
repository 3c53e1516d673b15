// The debt-free plan's page layout: one table of columns by kind of row; units are thousandths of an inch.
#include "plan/DebtPlanReportLayout.h"

namespace tfx {

namespace {

using Align = ReportControl::Align;

struct PlanColumn
{
    PlanRowKind kind;
    int cell;
    int x;
    int width;
    Align align;
    bool bold;
    int points;
};

constexpr int kBodyWidth = 7000;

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

ReportLayout debtPlanReportLayout(const PlanRow *const &current)
{
    ReportLayout layout;
    layout.page = QSize(8500, 11000);
    layout.body = QRect(750, 1000, kBodyWidth, 9000);

    layout.header.position = QPoint(750, 550);
    layout.header.size = QSize(kBodyWidth, 250);
    ReportControl title;
    title.text = QStringLiteral("Tallyfox Debt-Free Plan");
    title.box = QRect(0, 0, kBodyWidth, 0);
    title.align = Align::Centre;
    title.font.bold = true;
    title.font.points = 12;
    layout.header.controls.push_back(title);

    layout.footer.position = QPoint(750, 10200);
    layout.footer.size = QSize(kBodyWidth, 219);
    ReportControl page;
    page.kind = ReportControl::Kind::PageNumber;
    page.useName = QStringLiteral("?PAGECOUNT");
    page.picture = Picture::PageNumber;
    page.box = QRect(6300, 31, 700, 135);
    page.font.points = 8;
    layout.footer.controls.push_back(page);

    layout.detail.size = QSize(kBodyWidth, 175);
    for (const PlanColumn &column : kColumns) {
        ReportControl control;
        control.box = QRect(column.x, 0, column.width, 0);
        control.align = column.align;
        control.font.bold = column.bold;
        control.font.points = column.points;
        const PlanRowKind kind = column.kind;
        const std::size_t cell = std::size_t(column.cell);
        control.textValue = [&current, kind, cell] {
            if (!current || current->kind != kind || cell >= current->cells.size())
                return QString();
            return current->cells[cell];
        };
        layout.detail.controls.push_back(std::move(control));
    }
    return layout;
}

} // namespace tfx
