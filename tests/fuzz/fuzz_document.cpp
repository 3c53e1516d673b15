// Fuzz target: any file opened as a document is either refused or read, never a crash or a change.
#include "budget/BudgetRecord.h"
#include "budget/RecordStore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace tfx;
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const QString path = dir.filePath(QStringLiteral("fuzz.tfx"));
    QFile::remove(path + QStringLiteral("-journal"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    file.write(bytes);
    file.close();

    RecordStore store;
    store.open(path, AccessMode::ReadOnly);
    if (store.errorCode() == 0) {
        BudgetRecord record;
        store.setToStart();
        for (int i = 0; i < 1000; ++i) {
            store.next(record);
            if (store.errorCode() != 0)
                break;
        }
        store.close();
    }
    // A read-only open never changes the file.
    QFile check(path);
    if (!check.open(QIODevice::ReadOnly) || check.readAll() != bytes)
        std::abort();
    return 0;
}
