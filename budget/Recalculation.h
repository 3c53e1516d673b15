// Recalculation after every change the sheet accepts.
#pragma once

#include "budget/ProgramState.h"
#include "budget/SheetDisplay.h"

namespace tfx {

// Recalculates every total, redisplays the sheet and takes the snapshot (DISPLAYSELECTION).
void recalculateAndRedisplay(ProgramState &state, SheetDisplay &sheet);

} // namespace tfx
