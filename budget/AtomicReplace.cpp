// The atomic replace of a document: write beside, sync, rename, sync the folder, check what landed.
#include "budget/AtomicReplace.h"

#include "budget/DocumentVfs.h"
#include "budget/StoreError.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tfx {

namespace {

// fsync of the directory that holds `path`, so that a rename in it survives a power loss.
int syncDirectoryOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    // For a file directly under the root, such as "/a.tfx", the slash is at 0 and left(0) would be
    // empty.
    const QByteArray dir = slash <= 0 ? QByteArray("/") : path.left(slash);
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // errno is taken before close, which may overwrite it.
    const int rc = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return rc;
}

} // namespace

// One write may take fewer bytes than asked: if 4,096 of 14,000 are taken, the loop goes on with
// 9,904.
bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, or the loop might never end.
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

int currentUmask()
{
    // The mask can only be read by setting it, so it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return int(mask);
}

int makeTemporaryBeside(const QByteArray &target, QByteArray &tempPath)
{
    const int slash = target.lastIndexOf('/');
    // "/home/u/Budget.tfx" gives "/home/u/.Budget.tfx.XXXXXX": the same folder, so a later rename
    // stays within one file system. mkostemp fills in the X's in tempPath itself.
    tempPath = target.left(slash + 1) + '.' + target.mid(slash + 1) + ".XXXXXX";
    return ::mkostemp(tempPath.data(), O_CLOEXEC);
}

bool placeNewDocument(const QByteArray &temp, const QByteArray &target, StoreError &error)
{
    // Only for failures up to the rename; after it the temporary name is gone.
    auto fail = [&](int err) {
        ::unlink(temp.constData());
        error.setOs(err);
        return false;
    };
    struct stat built
    {
    };
    // A rename keeps device and inode, so these identify the file afterwards.
    if (::stat(temp.constData(), &built) != 0)
        return fail(errno);
    const QByteArray canonical = canonicalFileName(target);
    if (canonical.isEmpty())
        return fail(ENOENT);
    // SQLite could roll a leftover journal back into the new document, so it goes before the
    // rename.
    const QByteArray staleJournal = canonical + "-journal";
    struct stat st
    {
    };
    if (::lstat(staleJournal.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return fail(EISDIR); // no journal could ever be made there
        if (::unlink(staleJournal.constData()) != 0 && errno != ENOENT)
            return fail(errno);
    }
    if (::rename(temp.constData(), target.constData()) != 0)
        return fail(errno);
    const int err = syncDirectoryOf(target);
    // The new document is already in place here and stays there, although false is returned.
    if (err != 0) {
        error.setOs(err);
        return false;
    }
    const QByteArray journal = journalPathOf(target);
    if (::stat(target.constData(), &st) != 0 || st.st_dev != built.st_dev || st.st_ino != built.st_ino
        || ::lstat(journal.constData(), &st) == 0) {
        error.set(FileSystemError);
        error.detailText = QStringLiteral("the new document was replaced, or a journal appeared beside it, "
                                          "while it was put in place");
        error.detailCode = QStringLiteral("placement");
        return false;
    }
    error.ok();
    return true;
}

} // namespace tfx
