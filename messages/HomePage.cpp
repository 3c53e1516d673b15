// Opening web addresses: only http and https go to the browser, never through a command line.
#include "messages/HomePage.h"

#include "messages/UserInterface.h"

#include <QUrl>

namespace tfx {

bool isWebAddress(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

void openWebAddress(UserInterface &ui, const QString &url)
{
    if (isWebAddress(url))
        ui.openUrl(url);
}

void openHomePage(UserInterface &ui)
{
    openWebAddress(ui, QString::fromLatin1(kHomePageUrl));
}

} // namespace tfx
