// The product home page: its built-in address, where tfx.ini keeps another, and opening it in the
// desktop's browser (the stored address is read by labels/HomePageSetting.h).
#pragma once

#include "platform/WebAddress.h"

#include <QString>

namespace tfx {

class UserInterface;

// Used when tfx.ini names no address, or one that is not an http or https address.
inline constexpr const char *kHomePageAddress = "https://tallyfox.example.org/";
// Where tfx.ini keeps the address: section "HomePage", key "Address".
inline constexpr const char *kHomePageSection = "HomePage";
inline constexpr const char *kHomePageKey = "Address";

// Hands `address` to the browser; the program does not wait and a failure is not reported.
void openHomePage(UserInterface &ui, const QString &address);

} // namespace tfx
