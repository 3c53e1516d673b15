// The budget report's layout as one table of controls; units are thousandths of an inch.
#include "report/BudgetReportLayout.h"

#include <QCoreApplication>

namespace tfx {

namespace {

using Kind = ReportControl::Kind;

// Describes the budget report as data: small makers fill in single controls, and
// budgetReportLayout() places them in the header, footer and detail bands. Fixed wording is
// translated while the layout is built, whereas figures are stored as callables that fetch their
// value at printing. Those callables hold references into the caller's results and record and copy
// nothing. budgetReportExtent() builds the same layout over empty data simply to measure it.
ReportControl text(const char *useName, const char *content, int x, int y)
{
    ReportControl control;
    control.kind = Kind::Text;
    control.useName = QString::fromLatin1(useName);
    // The text is looked up by context and source string, so callers mark their literal with
    // QT_TRANSLATE_NOOP under this same context; an unmarked one would not be collected for
    // translation.
    control.text = QCoreApplication::translate("tfx::BudgetReportLayout", content);
    control.box = QRect(x, y, 0, 0);
    return control;
}

ReportControl value(const char *useName, Picture picture, std::function<ReportValue()> variable, int x, int y)
{
    ReportControl control;
    control.kind = Kind::Value;
    control.useName = QString::fromLatin1(useName);
    control.picture = picture;
    control.value = std::move(variable);
    control.box = QRect(x, y, 0, 0);
    return control;
}

// The box height stays 0 because the line is horizontal; its thickness is the control's lineWidth,
// left at the default of 10.
ReportControl rule(const char *useName, int length, int x, int y)
{
    ReportControl control;
    control.kind = Kind::Line;
    control.useName = QString::fromLatin1(useName);
    control.box = QRect(x, y, length, 0);
    return control;
}

} // namespace

ReportLayout budgetReportLayout(
    const BudgetResults &results, const BudgetRecord &fileRecord, const NumberFormat &numbers, QSize paper)
{
    ReportLayout layout;
    layout.numbers = numbers;
    layout.page = paper;
    // The body runs from y 1000 to 9000, exactly where the footer begins, and the header ends at
    // 600 + 198 = 798, above it. Moving one of the three means checking the other two.
    layout.body = QRect(1000, 1000, 6000, 8000);

    layout.header.position = QPoint(1000, 600);
    layout.header.size = QSize(6000, 198);
    ReportControl title = text("", QT_TRANSLATE_NOOP("tfx::BudgetReportLayout", "Tallyfox Report"), 990, 10);
    // text() leaves the width at 0, so a size has to be set for the centring to have a box to work
    // in.
    title.box.setSize(QSize(4177, 219));
    title.align = ReportControl::Align::Centre;
    title.font.bold = true;
    layout.header.controls.push_back(title);

    layout.footer.position = QPoint(1000, 9000);
    layout.footer.size = QSize(6000, 219);
    ReportControl page;
    page.kind = Kind::PageNumber;
    page.useName = QStringLiteral("?PAGECOUNT");
    page.picture = Picture::PageNumber;
    page.box = QRect(5250, 31, 698, 135);
    page.font.points = 8;
    layout.footer.controls.push_back(page);

    // A result's value read when the band is printed, not when the layout is built.
    const auto result = [](const auto &r) { return [&r] { return ReportValue(r.value); }; };
    // The cast selects the whole-number alternative of ReportValue. Capturing the record by
    // reference gives the income it holds when the band prints.
    const auto income = [&fileRecord] { return ReportValue(std::int64_t(fileRecord.income())); };
    // A month count that is never reached prints "Never" in its place, without "Month(s)" after it.
    const auto months = [](const WholeResult &r) {
        // r is itself a reference, so this capture reaches the caller's WholeResult and stays
        // usable after the helper has returned.
        return [&r] {
            return r.never ? ReportValue(QCoreApplication::translate("tfx::BudgetResults", kNeverText))
                           : ReportValue(r.value);
        };
    };
    // Pass the same WholeResult here as to months() for the figure beside it, since the two test
    // its never flag separately.
    const auto monthsWord = [](const char *useName, const WholeResult &r, int x, int y) {
        ReportControl word = text(useName, QT_TRANSLATE_NOOP("tfx::BudgetReportLayout", "Month(s)"), x, y);
        word.shown = [&r] { return !r.never; };
        return word;
    };

    // One band of 4042 fits the 8000 high body; two would need 8084.
    layout.detail.size = QSize(6000, 4042);
    // Positions count from the band's corner, not the page's: with the band at the top of the
    // body, the first label lands at 1000 + 2354 = 3354 across and 1000 + 375 = 1375 down.
    layout.detail.controls = {
        text("?STRING3", QT_TRANSLATE_NOOP("tfx::BudgetReportLayout", "Total Expenses"), 2354, 375),
        value("?EXPENSETOT", Picture::ReportMoney21, result(results.EXPENSETOT), 3583, 365),
        text("?STRING5", QT_TRANSLATE_NOOP("tfx::BudgetReportLayout", "Total Needs"), 2573, 677),
        value("?NEEDTOT", Picture::ReportMoney21, result(results.NEEDTOT), 3583, 667),
        text("?STRING6", QT_TRANSLATE_NOOP("tfx::BudgetReportLayout", "Total Wants"), 2563, 969),
        value("?WANTTOT", Picture::ReportMoney21, result(results.WANTTOT), 3583, 958),
        rule("?LINE2", 5198, 250, 1406),
        text("?STRING9", QT_TRANSLATE_NOOP("tfx::BudgetReportLayout", "Income"), 2854, 1688),
        value("?MOV:INCOME", Picture::ReportMoney14, income, 4125, 1677),
        text(
            "?STRING10", QT_TRANSLATE_NOOP("tfx::BudgetReportLayout", "Income - Total Expenses"), 1792, 1958),
        value("?INCOMEEXPTOT", Picture::ReportMoney14, result(results.INCOMEEXPTOT), 4125, 1948),
        text("?STRING11", QT_TRANSLATE_NOOP("tfx::BudgetReportLayout", "Income - Needs"), 2344, 2240),
        value("?INCOMENEEDS", Picture::ReportMoney14, result(results.INCOMENEEDS), 4125, 2229),
        rule("?LINE3", 5146, 302, 2656),
        text("?STRING15", QT_TRANSLATE_NOOP("tfx::BudgetReportLayout", "Time to pay off debt"), 2104, 2958),
        value("?TIMEALL", Picture::ReportCount14, months(results.TIMEALL), 3469, 2969),
        monthsWord("?STRING19", results.TIMEALL, 4615, 2958),
        text("?STRING16",
            QT_TRANSLATE_NOOP("tfx::BudgetReportLayout", "Time to pay off debt with needs only expenses"),
            500, 3260),
        value("?TIMENEEDS", Picture::ReportCount14, months(results.TIMENEEDS), 3469, 3240),
        monthsWord("?STRING20", results.TIMENEEDS, 4615, 3229),
    };
    return layout;
}

QSize budgetReportExtent()
{
    // Empty objects are enough, and may end with this call, because measuring looks at the
    // rectangles and calls none of the value callables. The result is 7000 by 9219: the body and
    // footer end at 1000 + 6000 across, the footer at 9000 + 219 down.
    const BudgetResults results;
    const BudgetRecord record;
    return layoutExtent(budgetReportLayout(results, record));
}

} // namespace tfx
