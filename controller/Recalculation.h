// Recalculation after every change the sheet accepts.
#pragma once

#include "controller/ProgramState.h"
#include "controller/SheetDisplay.h"

namespace tfx {

// Recalculates every total, redisplays the sheet and takes the snapshot (DISPLAYSELECTION).
void recalculateAndRedisplay(ProgramState &state, SheetDisplay &sheet);

} // namespace tfx
