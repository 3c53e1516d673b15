// Recalculates every total, redisplays the sheet and takes the snapshot.
#include "controller/Recalculation.h"

namespace tfx {

void recalculateAndRedisplay(ProgramState &state, SheetDisplay &sheet)
{
    state.results = calculate(state.record);
    sheet.redisplay();
    state.snapshot.take(state.record);
}

} // namespace tfx
