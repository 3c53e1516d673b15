// Which file a path names now, and when it was written: enough to tell another program's write from ours.
#include "store/FileIdentity.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace tfx {

FileIdentity fileIdentityOf(const QString &path)
{
    FileIdentity identity;
    const QByteArray native = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    struct stat st
    {
    };
    if (::stat(native.constData(), &st) != 0)
        return identity;
    identity.exists = true;
    identity.device = std::uint64_t(st.st_dev);
    identity.inode = std::uint64_t(st.st_ino);
    identity.size = std::int64_t(st.st_size);
    identity.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + std::int64_t(st.st_mtim.tv_nsec);
    return identity;
}

} // namespace tfx
