// The document lock: an flock on a descriptor of our own, and the files this process holds.
#include "store/DocumentLock.h"

#include "store/StoreError.h"

#include <cerrno>
#include <chrono>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tfx {

namespace {

// The files this process holds open in the standard mode, by device and inode. A second opener in
// the same process is refused from here, without opening the file: closing any descriptor of a file
// would drop every POSIX lock the process holds on it, SQLite's own included.
using FileId = std::pair<dev_t, ino_t>;
std::set<FileId> &heldFiles()
{
    static std::set<FileId> files;
    return files;
}

} // namespace

bool DocumentLock::isHeldHere(dev_t device, ino_t inode)
{
    return heldFiles().count({device, inode}) > 0;
}

bool DocumentLock::isHeldElsewhere(const QByteArray &path)
{
    struct stat st
    {
    };
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (heldFiles().count({st.st_dev, st.st_ino}))
        return true;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

bool DocumentLock::take(const QByteArray &path, bool writing, int waitSeconds, StoreError &error)
{
    struct stat st
    {
    };
    if (::stat(path.constData(), &st) != 0) {
        error.setOs(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error.set(InvalidRecordDeclaration);
        return false;
    }
    if (writing && heldFiles().count({st.st_dev, st.st_ino})) {
        error.set(FileLocked);
        return false;
    }
    m_fd = ::open(path.constData(), (writing ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) {
        const int err = errno;
        if (err == EISDIR)
            error.set(InvalidRecordDeclaration);
        else
            error.setOs(err);
        return false;
    }
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error.set(InvalidRecordDeclaration);
        return false;
    }
    m_fileId = {st.st_dev, st.st_ino};
    if (!writing)
        return true; // readers take no lock: a writer must not shut them out, nor they a writer

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(waitSeconds);
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EINTR)
            continue;
        if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            error.setOs(err);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    heldFiles().insert(m_fileId);
    m_held = true;
    return true;
}

void DocumentLock::release()
{
    if (m_held)
        heldFiles().erase(m_fileId);
    m_held = false;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace tfx
