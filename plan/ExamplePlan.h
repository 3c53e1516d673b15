// The example budget's plan settings: what its household already pays on each of its debts.
#pragma once

#include "plan/PlanSettings.h"

namespace tfx {

// The "Car" expense line pays the car loan, the two cards have their minimums and the student loan its
// instalment, so that the example's plan is the household's from the first look.
PlanSettings examplePlanSettings();

} // namespace tfx
