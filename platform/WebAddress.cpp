// An address goes to the browser only when it is an http or https address with a host.
#include "platform/WebAddress.h"

#include <QUrl>

namespace tfx {

bool isWebAddress(const QString &url)
{
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    return address.isValid()
        && (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https"))
        && !address.host().isEmpty();
}

} // namespace tfx
