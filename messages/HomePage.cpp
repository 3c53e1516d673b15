// Opening the home page: the address goes to the browser as an address, never inside a command line.
#include "messages/HomePage.h"

#include "messages/UserInterface.h"

#include <QString>

namespace tfx {

void openHomePage(UserInterface &ui)
{
    ui.openUrl(QString::fromLatin1(kHomePageAddress));
}

} // namespace tfx
