// The product home page: its address, a setting of tfx.ini, and opening it in the desktop's browser.
#pragma once

#include <QString>

namespace tfx {

class SettingsFile;
class UserInterface;

// Used when tfx.ini names no address, or one that is not an http or https address.
inline constexpr const char *kHomePageAddress = "https://tallyfox.example.org/";
// Where tfx.ini keeps the address: section "HomePage", key "Address".
inline constexpr const char *kHomePageSection = "HomePage";
inline constexpr const char *kHomePageKey = "Address";

// Only http and https addresses with a host are handed to the browser.
bool isWebAddress(const QString &url);

// The address stored in tfx.ini, blanks around it removed; the built-in one when none is stored or
// the stored one is no web address, so a hand-edited file cannot make the program start anything else.
QString homePageAddress(const SettingsFile &settings);

// Hands `address` to the browser; the program does not wait and a failure is not reported.
void openHomePage(UserInterface &ui, const QString &address);

} // namespace tfx
