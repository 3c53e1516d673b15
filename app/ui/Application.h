// The program entry's work: program-wide state, the real user interface and settings, then BudgetSheet.
#pragma once

#include "sheet/SheetHooks.h"

#include <QString>

#include <functional>

namespace tfx {

class BudgetSheet;

struct ProgramOptions
{
    bool showSplash = true;
    bool showFirstUseNotice = true;
    // The document named on the command line; empty when none was named.
    QString document;
    // Called once the sheet's event loop runs (benchmarks and smoke runs leave from there).
    std::function<void(BudgetSheet &)> onEventLoop;
};

// The windows and commands the sheet starts, wired in this one place.
SheetHooks programHooks(BudgetSheet &sheet, const ProgramOptions &options);

// Prepares the program-wide state and runs BudgetSheet until the user leaves; returns the exit code.
int runProgram(const ProgramOptions &options = {});

} // namespace tfx
