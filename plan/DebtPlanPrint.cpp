// The debt-free plan's printout as rows of text.
#include "plan/DebtPlanPrint.h"

#include <QCoreApplication>
#include <QStringList>

namespace tfx {

namespace {

// The debts paid off in month `m` (1-based), by label.
QString paidOffIn(const DebtPlan &plan, int m)
{
    QStringList labels;
    // An unpaid debt has paidOffMonth 0, which never matches because the caller counts months from
    // 1. Labels come out in the plan's order, and a month in which no debt ends gives an empty
    // string.
    for (const PlanDebtResult &d : plan.debts) {
        if (d.paidOffMonth == m)
            labels << d.debt.label;
    }
    return labels.join(QStringLiteral(", "));
}

} // namespace

QString planAmountText(
    PlanAmountSource source, Money base, Money cut, Money extra, const NumberFormat &format)
{
    // Counting the whole cut as freed makes the longer overload find freed equal to cut, so this
    // form never writes the "freeing" part: 1,139.00 with a cut of 76.10 reads as paying 1,215.10.
    return planAmountText(source, base + cut + extra, base, cut, extra, format);
}

QString planAmountText(
    PlanAmountSource source, Money paying, Money base, Money cut, Money extra, const NumberFormat &format)
{
    QString text = QCoreApplication::translate("tfx::DebtPlanPrint", "Paying %1 a month for the debts")
                       .arg(planMoneyText(paying, format));
    // The reason describes where the base comes from, not the whole amount paid; once a cut or an
    // extra is added, the parenthesis below gives the base on its own.
    switch (source) {
    case PlanAmountSource::AfterAllExpenses:
        text += QCoreApplication::translate("tfx::DebtPlanPrint", ": what is left after all expenses");
        break;
    case PlanAmountSource::AfterNeeds:
        text += QCoreApplication::translate("tfx::DebtPlanPrint", ": what is left after needs only");
        break;
    case PlanAmountSource::Typed:
        text += QCoreApplication::translate("tfx::DebtPlanPrint", ": an amount typed");
        break;
    }
    // A full example: paying 1,215.00 from a base of 1,139.00 with a cut of 76.10 and no extra
    // ends in "(1,139.00, wants cut by 76.10, freeing 76.00)". With neither cut nor extra the base
    // is not repeated.
    if (!cut.isZero() || !extra.isZero()) {
        text += QStringLiteral(" (%1").arg(planMoneyText(base, format));
        if (!cut.isZero())
            text += QCoreApplication::translate("tfx::DebtPlanPrint", ", wants cut by %1")
                        .arg(planMoneyText(cut, format));
        // The sheet keeps whole units: a cut with cents frees a little more or less than itself.
        const Money freed = paying - base - extra;
        // Here 1,215.00 - 1,139.00 - 0 leaves 76.00, which differs from 76.10 and is therefore
        // mentioned. The extra has to come off as well, or it would be counted as freed by the
        // cut.
        if (!cut.isZero() && freed != cut)
            text += QCoreApplication::translate("DebtPlanPrint", ", freeing %1")
                        .arg(planMoneyText(freed, format));
        if (!extra.isZero())
            text += QCoreApplication::translate("tfx::DebtPlanPrint", ", %1 extra")
                        .arg(planMoneyText(extra, format));
        text += QLatin1Char(')');
    }
    return text;
}

// Builds the rows from top to bottom: summary, orders, debts, schedule. Each table brings its own
// heading and is left out whole when it has no data. The plan pointer must be set, while the
// orders pointer may be null; both are only read during the call.
std::vector<PlanRow> planPrintRows(const PlanPrintout &printout)
{
    const DebtPlan &plan = *printout.plan;
    const NumberFormat &numbers = printout.numbers;
    std::vector<PlanRow> rows;
    // Cells are taken by value and moved into the row; the default empty list serves the Blank
    // rows that separate the sections.
    const auto add = [&rows](PlanRowKind kind, std::vector<QString> cells = {}) {
        rows.push_back({kind, std::move(cells)});
    };

    add(PlanRowKind::Heading, {planSentence(plan, printout.first, numbers)});
    // The full stop is added here because planAmountText ends its sentence without one.
    add(PlanRowKind::Text, {printout.amountText + QLatin1Char('.')});
    if (!plan.debts.empty()) {
        add(PlanRowKind::Text,
            {(plan.debts.size() == 1 ? QCoreApplication::translate(
                  "tfx::DebtPlanPrint", "Owed now: %1 on 1 debt, costing %2 in interest the first month.")
                                     : QCoreApplication::translate("tfx::DebtPlanPrint",
                                         "Owed now: %1 on %3 debts, costing %2 in interest the first month."))
                    .arg(planMoneyText(plan.startingDebt, numbers),
                        planMoneyText(plan.firstMonthInterest, numbers),
                        QString::number(plan.debts.size()))});
    }
    add(PlanRowKind::Text,
        {QCoreApplication::translate("tfx::DebtPlanPrint", "Order: %1.").arg(planOrderName(plan.order))});
    if (!printout.savingText.isEmpty())
        add(PlanRowKind::Text,
            {QCoreApplication::translate("tfx::DebtPlanPrint", "What if: %1.").arg(printout.savingText)});
    add(PlanRowKind::Blank);

    if (printout.orders) {
        add(PlanRowKind::Heading, {QCoreApplication::translate("tfx::DebtPlanPrint", "The three orders")});
        add(PlanRowKind::OrdersHead,
            {QCoreApplication::translate("tfx::DebtPlanPrint", "Order"),
                QCoreApplication::translate("tfx::DebtPlanPrint", "Months"),
                QCoreApplication::translate("tfx::DebtPlanPrint", "Debt-free by"),
                QCoreApplication::translate("tfx::DebtPlanPrint", "Interest")});
        for (const DebtPlan &p : *printout.orders) {
            // A plan that does not end gets an empty interest cell, since its total would cover
            // only the months computed; the months and end cells say why. A plan without debts
            // counts as paid off and shows its total.
            add(PlanRowKind::Orders,
                {planOrderName(p.order), planMonthsText(p), planEndText(p, printout.first),
                    p.paidOff() ? planMoneyText(p.totalInterest, numbers) : QString()});
        }
        add(PlanRowKind::Blank);
    }

    if (!plan.debts.empty()) {
        add(PlanRowKind::Heading, {QCoreApplication::translate("tfx::DebtPlanPrint", "Each debt")});
        add(PlanRowKind::DebtsHead,
            {QCoreApplication::translate("tfx::DebtPlanPrint", "Debt"),
                QCoreApplication::translate("tfx::DebtPlanPrint", "Balance"),
                QCoreApplication::translate("tfx::DebtPlanPrint", "Rate"),
                QCoreApplication::translate("tfx::DebtPlanPrint", "Paid off in"),
                QCoreApplication::translate("tfx::DebtPlanPrint", "Interest")});
        for (const PlanDebtResult &d : plan.debts) {
            const QString when = planPaidOffText(plan, d, printout.first);
            // Without a schedule the interest cell stays empty, but it is still added so that the
            // row keeps its five columns.
            add(PlanRowKind::Debts,
                {d.debt.label, planMoneyText(d.debt.balance, numbers), planRateText(d.debt.rate, numbers),
                    when, plan.schedule.empty() ? QString() : planMoneyText(d.interest, numbers)});
        }
        add(PlanRowKind::Blank);
    }

    if (!plan.schedule.empty()) {
        add(PlanRowKind::Heading, {QCoreApplication::translate("tfx::DebtPlanPrint", "Month by month")});
        // The second heading cell is empty on purpose: the rows below carry the plan month's
        // number and then its calendar month, so head and rows both have six cells.
        add(PlanRowKind::ScheduleHead,
            {QCoreApplication::translate("tfx::DebtPlanPrint", "Month"), QString(),
                QCoreApplication::translate("tfx::DebtPlanPrint", "Paid"),
                QCoreApplication::translate("tfx::DebtPlanPrint", "Interest"),
                QCoreApplication::translate("tfx::DebtPlanPrint", "Still owed"),
                QCoreApplication::translate("tfx::DebtPlanPrint", "Paid off")});
        for (std::size_t m = 0; m < plan.schedule.size(); ++m) {
            Money paid;
            Money interest;
            Money owed;
            // The schedule holds one entry per debt, so a month's row is the sum over them; "still
            // owed" adds the balances at the end of that month.
            for (const PlanEntry &e : plan.schedule[m]) {
                paid += e.payment;
                interest += e.interest;
                owed += e.balance;
            }
            const int month = int(m) + 1;
            // The index is 0-based but plan months start at 1: with December 2026 as the first
            // month, index 5 is month 6, May 2027. The same 1-based number finds the debts that
            // end in this month.
            add(PlanRowKind::Schedule,
                {QString::number(month), calendarMonthText(planCalendarMonth(printout.first, month)),
                    planMoneyText(paid, numbers), planMoneyText(interest, numbers),
                    planMoneyText(owed, numbers), paidOffIn(plan, month)});
        }
    }
    return rows;
}

} // namespace tfx
