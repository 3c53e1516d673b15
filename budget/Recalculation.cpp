// DISPLAYSELECTION: recompute every result, redisplay the sheet, take the snapshot.
#include "budget/Recalculation.h"

namespace tfx {

void DISPLAYSELECTION(ProgramState &state, SheetDisplay &sheet)
{
    state.results = calculate(state.record);
    sheet.redisplay();
    state.CURRENTRECORD.take(state.record);
}

} // namespace tfx
