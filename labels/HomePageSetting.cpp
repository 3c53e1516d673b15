// Reads the home page address from tfx.ini and refuses one that is no web address.
#include "labels/HomePageSetting.h"

#include "messages/HomePage.h"

namespace tfx {

QString homePageAddress(const SettingsFile &settings)
{
    const QString stored = settings
                               .read(QString::fromLatin1(kHomePageSection), QString::fromLatin1(kHomePageKey),
                                   QString(), QString::fromLatin1(kSettingsFileName))
                               .trimmed();
    return isWebAddress(stored) ? stored : QString::fromLatin1(kHomePageAddress);
}

} // namespace tfx
