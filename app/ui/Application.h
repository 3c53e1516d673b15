// The program entry's work: the real user interface and settings, the controller and the sheet over it.
#pragma once

#include <QString>

namespace tfx {

// Builds the program (the desktop's windows over the sheet, the controller, the sheet window that shows
// it), runs it until the user leaves and returns the exit code. `document` is the document named on the
// command line, or empty.
int runProgram(const QString &document = {});

} // namespace tfx
