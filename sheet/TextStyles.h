// The sheet's six text styles and the three section colours.
#pragma once

#include "sheet/SheetControls.h"

#include <QColor>
#include <QFont>

namespace tfx {

// The style's font, based on the window font for the plain style.
QFont styleFont(TextStyle style, const QFont &windowFont);
// The style's text colour; invalid for the plain style (system default).
QColor styleColor(TextStyle style);

// Background of every caption, value and need box of a section.
QColor sectionColor(Section section);

} // namespace tfx
