// The household's plan settings as the document stores them: a small JSON text.
#pragma once

#include "plan/PlanSettings.h"

#include <QByteArray>

namespace tfx {

QByteArray planSettingsBytes(const PlanSettings &settings);

// What `bytes` hold; empty bytes are no settings. A value out of its range (a line that is not a debt
// line, a month 13, a negative amount) is left at its default: the document may come from elsewhere.
PlanSettings planSettingsFromBytes(const QByteArray &bytes);

} // namespace tfx
