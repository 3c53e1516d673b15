// Opening the home page: the address goes to the browser as an address, never inside a command line.
#include "messages/HomePage.h"

#include "platform/UserInterface.h"

namespace tfx {

void openHomePage(UserInterface &ui, const QString &address)
{
    ui.openUrl(address);
}

} // namespace tfx
