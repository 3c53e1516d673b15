// The product home page and the one safe way of showing a web address in the desktop's browser.
#pragma once

#include <QString>

namespace tfx {

class UserInterface;

inline constexpr const char *kHomePageUrl = "https://tallyfox.example.org/";

// True for a well-formed absolute http or https address with a host.
bool isWebAddress(const QString &url);
// Hands `url` to the browser through the user interface when it is a web address; anything else is
// dropped. Nothing is reported either way.
void openWebAddress(UserInterface &ui, const QString &url);
// Opens the product home page.
void openHomePage(UserInterface &ui);

} // namespace tfx
