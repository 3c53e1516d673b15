// Recalculation after every change the sheet accepts.
#pragma once

#include "controller/ProgramState.h"

namespace tfx {

// Recalculates every total and takes the snapshot that the next save writes.
void recalculate(ProgramState &state);

} // namespace tfx
