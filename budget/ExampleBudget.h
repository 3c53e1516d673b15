// The example budget that comes with the program: its record, where it is installed, and the user's
// budget folder that a copy of it goes into.
#pragma once

#include "budget/BudgetRecord.h"
#include "platform/BudgetFolder.h"

#include <QString>
#include <QStringList>

namespace tfx {

inline constexpr const char *kExampleFileName = "Example.tfx";

// A household of two earners renting a flat, with a car loan, two cards and a student loan.
BudgetRecord exampleBudget();

// Where the installed example may be, in the order they are tried: the data folder beside the
// installed program, the configured install location, then the build tree that made it.
QStringList exampleBudgetCandidates();

// The name of a fresh copy of the example in `folder`: Example.tfx, else "Example (2).tfx" and on,
// so a copy the user has worked in is never replaced.
QString freshExampleName(const QString &folder);

} // namespace tfx
