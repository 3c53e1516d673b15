// Opening the home page: the address goes to the browser as an address, never inside a command line.
#include "messages/HomePage.h"

#include "messages/UserInterface.h"

#include <QUrl>

namespace tfx {

bool isWebAddress(const QString &url)
{
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    return address.isValid()
        && (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https"))
        && !address.host().isEmpty();
}

void openHomePage(UserInterface &ui, const QString &address)
{
    ui.openUrl(address);
}

} // namespace tfx
