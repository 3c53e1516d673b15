// The sheet's line about the plan, worked out by the plan's own arithmetic from the budget's settings.
#include "sheet/SheetPlanLine.h"

#include "plan/PlanSettingsFormat.h"

namespace tfx {

DebtPlan sheetPlan(const ProgramState &state, const PlanSettings &settings, YearMonth first)
{
    const std::vector<PlanDebt> debts = planDebts(state.record, state.labels, settings);
    const Money amount
        = Money::fromUnits(state.results.INCOMEEXPTOT.value) + linkedExpenseAmount(state.record, settings);
    return computePlan(debts, amount, settings.order, false, planExtras(settings, first));
}

QString SheetPlanLine::lineText(const DebtPlan &plan, YearMonth first)
{
    switch (plan.outcome) {
    case DebtPlan::Outcome::NoDebts:
        return {};
    case DebtPlan::Outcome::PaidOff: {
        // The month is named as the plan names it, in the program's language.
        const QString by = calendarMonthText(planCalendarMonth(first, plan.months));
        return plan.months == 1 ? tr("With interest: 1 month, by %1").arg(by)
                                : tr("With interest: %1 months, by %2").arg(QString::number(plan.months), by);
    }
    case DebtPlan::Outcome::Never:
        return tr("With interest: never");
    case DebtPlan::Outcome::BeyondLimit:
        return tr("With interest: more than 100 years");
    case DebtPlan::Outcome::RequiredAboveAmount:
        return tr("Payments due exceed what is left");
    }
    return {};
}

QString SheetPlanLine::text(const ProgramState &state, YearMonth first)
{
    if (state.planSettings != m_bytes) {
        m_bytes = state.planSettings;
        m_settings = planSettingsFromBytes(m_bytes);
    }
    return lineText(sheetPlan(state, m_settings, first), first);
}

} // namespace tfx
