// The example budget that comes with the program: its record, where it is installed, and the user's
// budget folder that a copy of it goes into.
#pragma once

#include "budget/BudgetRecord.h"
#include "platform/BudgetFolder.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tfx {

inline constexpr const char *kExampleFileName = "Example.tfx";

// A household of two earners renting a flat, with a car loan, two cards and a student loan.
BudgetRecord exampleBudget();
// A line the example names itself, by label number; every other line keeps its default label.
struct ExampleLineName
{
    int label;
    const char *name;
};
// The names the example keeps with itself: its car loan and its student loan named so; it keeps every
// other line blank, which shows the line's default name.
const std::vector<ExampleLineName> &exampleLineNames();

// Where the installed example may be, in the order they are tried: the data folder beside the
// installed program, the configured install location, then the build tree that made it.
QStringList exampleBudgetCandidates();

// Copies the installed example at `example` into `folder` (made when missing) under the first free
// name, Example.tfx, else "Example (2).tfx" and on, so that nothing there is ever replaced: a name is
// free when no entry of any kind has it (a dangling link is not free), and the copy is made there
// without following a link. Returns the copy's path; on failure an empty path, nothing left behind
// but the folder, and `why` saying what went wrong, as a sentence.
QString copyExampleInto(const QString &example, const QString &folder, QString &why);

} // namespace tfx
