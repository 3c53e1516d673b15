// Recalculates every total and takes the snapshot.
#include "controller/Recalculation.h"

namespace tfx {

void recalculate(ProgramState &state)
{
    state.results = calculate(state.record);
    state.snapshot.take(state.record);
}

} // namespace tfx
