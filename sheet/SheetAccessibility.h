// What a screen reader says for each control of the sheet: a name and a description in the user's words.
#pragma once

#include "controller/ProgramState.h"
#include "controller/SheetControls.h"

#include <QString>

namespace tfx {

struct AccessibleText
{
    QString name; // "Rent, monthly amount"; empty: the control's own text is its name
    QString description;
};

// Named after the line's label as the sheet shows it now, so the names follow renamed labels.
AccessibleText accessibleText(const ControlDef &control, const ProgramState &state);

// The line under the income that says when the debts are paid off with interest; `shown` is its text.
AccessibleText planLineAccessibleText(const QString &shown);

} // namespace tfx
