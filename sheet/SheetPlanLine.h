// The sheet's line about the plan: when the debts are paid off with interest, as the plan says.
#pragma once

#include "controller/ProgramState.h"
#include "plan/DebtPlan.h"
#include "plan/PlanSettings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace tfx {

// The plan the line speaks of, as the plan's window first shows it: what is left after all expenses
// (the whole units the sheet shows) and what the expense lines that pay debts bring, paid in the order
// the household chose with its required payments and one-off amounts; month 1 is `first`.
DebtPlan sheetPlan(const ProgramState &state, const PlanSettings &settings, YearMonth first);

class SheetPlanLine
{
    Q_DECLARE_TR_FUNCTIONS(SheetPlanLine)
public:
    // "With interest: 25 months, by December 2028", "With interest: never", "Payments due exceed what
    // is left"; empty when the sheet has no debt to pay off. The month is named as the plan's window
    // names it.
    static QString lineText(const DebtPlan &plan, YearMonth first);

    // The line for what `state` holds now. The settings are read from the document's bytes only when
    // those change: a Tab does not read them again.
    QString text(const ProgramState &state, YearMonth first);

private:
    QByteArray m_bytes;
    PlanSettings m_settings;
};

} // namespace tfx
