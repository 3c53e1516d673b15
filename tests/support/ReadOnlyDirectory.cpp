// A directory nobody may write into while the object lives, and a scoped working directory.
#include "support/ReadOnlyDirectory.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tfx::test {

namespace {

constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// Sets or clears the override capabilities in this thread's effective set.
bool setOverrides(bool enabled)
{
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (int cap : kOverrides) {
        if (enabled)
            data[cap / 32].effective |= data[cap / 32].permitted & (1u << (cap % 32));
        else
            data[cap / 32].effective &= ~(1u << (cap % 32));
    }
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

ReadOnlyDirectory::ReadOnlyDirectory(const QString &path)
    : m_path(path)
{
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0555);
    if (::geteuid() == 0)
        m_droppedCapabilities = setOverrides(false);
    // Probe by trying: access() would answer with the permitted capabilities, not the effective ones.
    const QByteArray probe = QFile::encodeName(path + QStringLiteral("/.write-probe"));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    m_effective = fd < 0;
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
    }
}

ReadOnlyDirectory::~ReadOnlyDirectory()
{
    if (m_droppedCapabilities)
        setOverrides(true);
    ::chmod(QFile::encodeName(m_path).constData(), 0755);
}

ScopedCurrentDirectory::ScopedCurrentDirectory(const QString &path)
    : m_previous(QDir::currentPath())
{
    QDir::setCurrent(path);
}

ScopedCurrentDirectory::~ScopedCurrentDirectory()
{
    QDir::setCurrent(m_previous);
}

} // namespace tfx::test
