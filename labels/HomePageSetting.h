// The home page address as tfx.ini stores it.
#pragma once

#include "labels/SettingsFile.h"

#include <QString>

namespace tfx {

// The address stored in tfx.ini, blanks around it removed; the built-in one when none is stored or
// the stored one is no web address, so a hand-edited file cannot make the program start anything else.
QString homePageAddress(const SettingsFile &settings);

} // namespace tfx
