// A look at a document's hot journal before SQLite rolls it back, and at write-ahead files beside it.
#include "store/JournalCheck.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tfx {

namespace {

// Every header of a rollback journal begins with these bytes, and a journal that names a
// super-journal ends with them: [page number][name][name length][name checksum][these 8 bytes].
constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
// The header: magic, record count, checksum nonce, first size in pages, sector size, page size.
constexpr int kHeaderBytes = 28;
// A document is at most 64 MiB, and its journal holds each of its pages at most once with 8 bytes
// around it, plus one header per segment: twice that is room enough.
constexpr qint64 kMaxJournalBytes = 128LL * 1024 * 1024;

std::uint32_t bigEndian32(const unsigned char *p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8)
        | std::uint32_t(p[3]);
}

bool powerOfTwoBetween(std::uint32_t value, std::uint32_t low, std::uint32_t high)
{
    return value >= low && value <= high && (value & (value - 1)) == 0;
}

bool readAt(int fd, unsigned char *buffer, std::size_t size, off_t offset)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, buffer + done, size - done, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

JournalFinding foreign(const char *reason)
{
    return {JournalKind::Foreign, QCoreApplication::translate("StoreStatus", reason)};
}

} // namespace

JournalFinding inspectJournal(const QByteArray &journalPath, std::uint32_t pageSize, qint64 documentSize)
{
    struct stat st
    {
    };
    if (::lstat(journalPath.constData(), &st) != 0)
        return errno == ENOENT ? JournalFinding {}
                               : foreign(QT_TRANSLATE_NOOP("StoreStatus", "it cannot be examined"));
    if (!S_ISREG(st.st_mode))
        return foreign(QT_TRANSLATE_NOOP("StoreStatus", "it is not a plain file"));
    if (st.st_size == 0)
        return {};
    const int fd = ::open(journalPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return foreign(QT_TRANSLATE_NOOP("StoreStatus", "it cannot be read"));
    unsigned char header[kHeaderBytes] {};
    unsigned char tail[8] {};
    const qint64 size = st.st_size;
    const bool headerRead = readAt(fd, header, size < kHeaderBytes ? std::size_t(size) : sizeof header, 0);
    const bool tailRead = size < qint64(sizeof tail) || readAt(fd, tail, sizeof tail, off_t(size - 8));
    ::close(fd);
    if (!headerRead || !tailRead)
        return foreign(QT_TRANSLATE_NOOP("StoreStatus", "it cannot be read"));
    if (header[0] == 0)
        return {}; // SQLite rolls back only a journal whose first byte is set
    if (size < kHeaderBytes || std::memcmp(header, kJournalMagic, sizeof kJournalMagic) != 0)
        return foreign(QT_TRANSLATE_NOOP("StoreStatus", "it does not begin like a journal of a save"));
    if (size > kMaxJournalBytes)
        return foreign(QT_TRANSLATE_NOOP("StoreStatus", "it is far larger than the journal of a document"));
    if (bigEndian32(header + 24) != pageSize)
        return foreign(QT_TRANSLATE_NOOP("StoreStatus", "its page size is not the document's"));
    if (!powerOfTwoBetween(bigEndian32(header + 20), 512, 65536))
        return foreign(QT_TRANSLATE_NOOP("StoreStatus", "its sector size is not a possible one"));
    const std::uint32_t firstPages = bigEndian32(header + 16);
    // Without auto-vacuum a document never shrinks, so it is at least as large as when the save began.
    if (firstPages == 0 || qint64(firstPages) * pageSize > documentSize)
        return foreign(QT_TRANSLATE_NOOP("StoreStatus", "it would cut the document to a size it never had"));
    if (std::memcmp(tail, kJournalMagic, sizeof kJournalMagic) == 0)
        return foreign(QT_TRANSLATE_NOOP(
            "StoreStatus", "it names another file (a super-journal) that rolling it back would delete"));
    return {JournalKind::Interrupted, QString()};
}

JournalFinding inspectWriteAheadFile(const QByteArray &path)
{
    struct stat st
    {
    };
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT ? JournalFinding {}
                               : foreign(QT_TRANSLATE_NOOP("StoreStatus", "it cannot be examined"));
    if (path.endsWith("-shm"))
        return foreign(QT_TRANSLATE_NOOP(
            "StoreStatus", "it is the index of a write-ahead log, which no document of Tallyfox has"));
    return foreign(QT_TRANSLATE_NOOP("StoreStatus",
        "it is a write-ahead log, which no document of Tallyfox has, and SQLite would read it "
        "as part of the document"));
}

} // namespace tfx
