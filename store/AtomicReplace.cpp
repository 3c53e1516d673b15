// The atomic replace of a document: write beside, rename over, sync the folder, check what landed.
#include "store/AtomicReplace.h"

#include "store/DocumentLock.h"
#include "store/DocumentVfs.h"
#include "store/StoreError.h"

#include <QCoreApplication>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tfx {

namespace {

// fsync of the directory that holds `path`, so that a rename in it survives a power loss.
int syncDirectoryOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray dir = slash <= 0 ? QByteArray("/") : path.left(slash);
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int rc = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return rc;
}

int currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return int(mask);
}

// A temporary file beside `target`; returns its descriptor (or -1 with errno) and its path.
int makeTemporaryBeside(const QByteArray &target, QByteArray &tempPath)
{
    const qsizetype slash = target.lastIndexOf('/');
    tempPath = target.left(slash + 1) + '.' + target.mid(slash + 1) + ".XXXXXX";
    return ::mkostemp(tempPath.data(), O_CLOEXEC);
}

// Renames the finished new document `temp` over `target`. A journal left under the target's name
// would be rolled back onto the new file at its first open, so it goes first, and write-ahead files
// with it; afterwards the placed file must be ours and stand alone.
bool placeNewDocument(const QByteArray &temp, const QByteArray &target, StoreError &error)
{
    auto fail = [&](int err) {
        ::unlink(temp.constData());
        error.setOs(err);
        return false;
    };
    struct stat built
    {
    };
    if (::stat(temp.constData(), &built) != 0)
        return fail(errno);
    const QByteArray canonical = canonicalFileName(target);
    if (canonical.isEmpty())
        return fail(ENOENT);
    // A write-ahead log left there would be taken as part of the new document, which then could
    // not be opened; it and its index go as the journal does.
    struct stat st
    {
    };
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const QByteArray stale = canonical + suffix;
        if (::lstat(stale.constData(), &st) == 0) {
            if (S_ISDIR(st.st_mode))
                return fail(EISDIR); // no journal could ever be made there
            if (::unlink(stale.constData()) != 0 && errno != ENOENT)
                return fail(errno);
        }
    }
    if (::rename(temp.constData(), target.constData()) != 0)
        return fail(errno);
    const int err = syncDirectoryOf(target);
    if (err != 0) {
        error.setOs(err);
        return false;
    }
    const QByteArray journal = journalPathOf(target);
    if (::stat(target.constData(), &st) != 0 || st.st_dev != built.st_dev || st.st_ino != built.st_ino
        || ::lstat(journal.constData(), &st) == 0) {
        error.set(FileSystemError);
        error.detailText = QCoreApplication::translate("StoreStatus",
            "the new document was replaced, or a journal appeared beside it, "
            "while it was put in place");
        error.detailCode = QStringLiteral("placement");
        return false;
    }
    error.ok();
    return true;
}

} // namespace

bool replaceDocument(const QByteArray &target,
    const std::function<bool(int fd, const QByteArray &tempPath)> &write, StoreError &error)
{
    if (DocumentLock::isHeldElsewhere(target)) {
        error.set(FileLocked); // replacing it would pull the document from under its user
        return false;
    }
    QByteArray temp;
    const int fd = makeTemporaryBeside(target, temp);
    if (fd < 0) {
        error.setOs(errno);
        return false;
    }
    ::fchmod(fd, 0666 & ~currentUmask());
    const bool written = write(fd, temp);
    ::close(fd);
    if (!written) {
        ::unlink(temp.constData());
        return false;
    }
    return placeNewDocument(temp, target, error);
}

} // namespace tfx
