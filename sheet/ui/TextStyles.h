// The sheet's six text styles and the three section colours.
#pragma once

#include "controller/SheetControls.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace tfx {

// The style's font, based on the window font for the plain style.
QFont styleFont(TextStyle style, const QFont &windowFont);
// The style's text colour; invalid for the plain style (system default).
QColor styleColor(TextStyle style);

// The colours of the sheet's plain texts, entries and need boxes, fixed for its fixed backgrounds.
QPalette sheetPalette();

// Background of every caption, value and need box of a section.
QColor sectionColor(Section section);

} // namespace tfx
