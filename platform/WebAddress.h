// Which addresses the program hands to the desktop's browser.
#pragma once

#include <QString>

namespace tfx {

// Only http and https addresses with a host are handed to the browser.
bool isWebAddress(const QString &url);

} // namespace tfx
