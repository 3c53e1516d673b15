// The program entry's work: program-wide state, the real user interface and settings, then BudgetSheet.
#pragma once

#include "sheet/ui/BudgetSheet.h"

#include <QString>

#include <functional>

namespace tfx {

struct ProgramOptions
{
    bool showSplash = true;
    bool showFirstUseNotice = true;
    // The document named on the command line; empty when none was named.
    QString document;
    // Called once the sheet's event loop runs (benchmarks and smoke runs leave from there).
    std::function<void(BudgetSheet &)> onEventLoop;
};

// The windows the sheet starts, wired in this one place; the report comes with Program, which has the
// document commands it needs.
SheetHooks programHooks(BudgetSheet &sheet, const ProgramOptions &options);

// The program as the start-up builds it: the sheet on the document file, its windows and its report
// wired.
class Program
{
public:
    Program(
        ProgramState &state, UserInterface &ui, SettingsFile &settings, const ProgramOptions &options = {});
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    BudgetSheet &sheet() { return m_sheet; }
    // The commands the sheet works on the document file with, which the report works with too.
    DocumentCommands &documents() { return *m_documents; }

private:
    DocumentCommands *m_documents = nullptr; // made with the sheet's window, owned by the sheet
    BudgetSheet m_sheet;
};

// Prepares the program-wide state and runs BudgetSheet until the user leaves; returns the exit code.
int runProgram(const ProgramOptions &options = {});

} // namespace tfx
