// The product home page, opened in the desktop's browser through the user interface.
#pragma once

namespace tfx {

class UserInterface;

inline constexpr const char *kHomePageAddress = "https://tallyfox.example.org/";

// Hands the home page to the browser; the program does not wait and a failure is not reported.
void openHomePage(UserInterface &ui);

} // namespace tfx
