// Fuzz target: any settings file loads; every label ends up non-blank and within its width.
#include "labels/Labels.h"
#include "labels/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tfx;
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    QFile file(dir.filePath(QString::fromLatin1(kSettingsFileName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();

    SettingsFile settings(dir.path());
    Labels labels;
    loadLabels(labels, settings);
    deriveCaptions(labels);
    for (int n = 1; n <= 40; ++n) {
        // "Blank" is blanks only: a label of tabs is the user's own text.
        const bool blank = std::all_of(
            labels.text[n].cbegin(), labels.text[n].cend(), [](QChar c) { return c == QLatin1Char(' '); });
        if (blank || labels.text[n].size() > Labels::labelWidth(n))
            std::abort();
        if (!labels.caption[n].contains(QLatin1Char(':')))
            std::abort();
    }
    // A write over whatever was there must leave a file the next load reads back. A file whose text
    // cannot be read whole (damaged UTF-16) is left as it was, and then it must say so and be unchanged.
    const QByteArray before(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const SettingsWrite written
        = settings.write(QString::fromLatin1(kCurrentFileSection), QString::fromLatin1(kLedgerbookFileKey),
            QStringLiteral("a.tfx"), QString::fromLatin1(kSettingsFileName));
    if (written != SettingsWrite::Written) {
        const bool utf16 = before.startsWith("\xFF\xFE") || before.startsWith("\xFE\xFF");
        if (!utf16 || !file.open(QIODevice::ReadOnly) || file.readAll() != before)
            std::abort();
        return 0;
    }
    const QString back = settings.read(QString::fromLatin1(kCurrentFileSection),
        QString::fromLatin1(kLedgerbookFileKey), {}, QString::fromLatin1(kSettingsFileName));
    if (back != QStringLiteral("a.tfx"))
        std::abort();
    return 0;
}
