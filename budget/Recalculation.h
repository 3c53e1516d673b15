// DISPLAYSELECTION: recompute every result, redisplay the sheet, take the snapshot.
#pragma once

#include "budget/ProgramState.h"
#include "budget/SheetDisplay.h"

namespace tfx {

void DISPLAYSELECTION(ProgramState &state, SheetDisplay &sheet);

} // namespace tfx
