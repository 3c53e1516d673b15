// The keyed record store for one document file (LEDGERBOOK), kept as an SQLite database.
#include "budget/RecordStore.h"

#include "budget/DocumentVfs.h"
#include "budget/JournalCheck.h"
#include "messages/StandardWarning.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tfx {

namespace {

// What marks a file as one of our documents.
constexpr std::uint32_t kApplicationId = 0x54464F58; // "TFOX"
constexpr const char *kFormatMarker = "Tallyfox budget document";
constexpr int kFormatVersion = 1;
// Our documents hold one or two records; anything far larger is not one of them.
constexpr qint64 kMaxDocumentBytes = 64LL * 1024 * 1024;
// Strings and blobs may not be longer than this: a record, and a little room.
constexpr int kLengthLimit = kRecordSize + 1024;
// A file system error whose cause a person can act on gets its own text in the same warning.
constexpr const char *kDiskFullText = "No Space Left on the Disk";

bool isDiskFull(int err)
{
    return err == ENOSPC || err == EDQUOT;
}

const std::string &formatTableSql()
{
    static const std::string sql = "CREATE TABLE tallyfox_format(marker TEXT NOT NULL, version INTEGER NOT "
                                   "NULL, record_size INTEGER NOT NULL)";
    return sql;
}

const std::string &recordTableSql()
{
    static const std::string sql = "CREATE TABLE budget_record(seq INTEGER PRIMARY KEY, image BLOB NOT NULL "
                                   "CHECK(length(image) = "
        + std::to_string(kRecordSize) + "))";
    return sql;
}

// The files this process holds open in the standard mode, by device and inode. A second opener in
// the same process is refused from here, without opening the file: closing any descriptor of a file
// would drop every POSIX lock the process holds on it, SQLite's own included.
using FileId = std::pair<dev_t, ino_t>;
std::set<FileId> &heldFiles()
{
    static std::set<FileId> files;
    return files;
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

std::uint32_t bigEndian32(const unsigned char *p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8)
        | std::uint32_t(p[3]);
}

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

int currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return int(mask);
}

// fsync of the directory that holds `path`, so that a rename in it survives a power loss.
int syncDirectoryOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    const QByteArray dir = slash <= 0 ? QByteArray("/") : path.left(slash);
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int rc = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return rc;
}

// The journal that SQLite would roll back into the document at `path`, open on `fd`, judged by the
// document's own page size and length.
JournalFinding journalBeside(const QByteArray &path, int fd, QByteArray &journal)
{
    journal = journalPathOf(path);
    struct stat st
    {
    };
    unsigned char header[18] {};
    std::uint32_t pageSize = 0;
    if (::fstat(fd, &st) == 0 && ::pread(fd, header, sizeof header, 0) == qint64(sizeof header)) {
        const std::uint32_t raw = (std::uint32_t(header[16]) << 8) | header[17];
        pageSize = raw == 1 ? 65536 : raw;
    }
    return inspectJournal(journal, pageSize, st.st_size);
}

// A temporary file beside `target`; returns its descriptor (or -1 with errno) and its path.
int makeTemporaryBeside(const QByteArray &target, QByteArray &tempPath)
{
    const int slash = target.lastIndexOf('/');
    tempPath = target.left(slash + 1) + '.' + target.mid(slash + 1) + ".XXXXXX";
    return ::mkostemp(tempPath.data(), O_CLOEXEC);
}

} // namespace

struct RecordStore::Private
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *readNext = nullptr;
    sqlite3_stmt *deleteOne = nullptr;
    sqlite3_stmt *insert = nullptr;
    int lockFd = -1;
    FileId fileId {};
    bool held = false;
    AccessMode mode = AccessMode::ReadWriteDenyWrite;
    QString name;

    sqlite3_int64 current = 0; // the record last read or added; 0 for none
    sqlite3_int64 position = 0; // the record the next read continues after
    sqlite3_int64 savedCurrent = 0;
    sqlite3_int64 savedPosition = 0;

    int recoverSeconds = 0; // armed by "Recover=N" for the next open
    int closeError = 0; // the errno of a failed close of the document file, reported by the VFS

    int code = NoError;
    QString text;
    QString detailText;
    QString detailCode;
    QString refusedJournal;

    void set(int newCode)
    {
        code = newCode;
        text = standardErrorText(newCode);
        detailText.clear();
        detailCode.clear();
        refusedJournal.clear();
    }
    void ok() { set(NoError); }

    // A failure of the operating system, by errno.
    void setOs(int err)
    {
        switch (err) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
            set(FileNotFound);
            return;
        case EACCES:
        case EPERM:
        case EROFS:
            set(AccessDenied);
            return;
        case EWOULDBLOCK:
            set(FileLocked);
            return;
        default:
            set(FileSystemError);
            if (isDiskFull(err))
                text = QString::fromLatin1(kDiskFullText);
            detailText = QString::fromLocal8Bit(std::strerror(err));
            detailCode = QStringLiteral("errno %1").arg(err);
            return;
        }
    }

    // The document is half of an interrupted save that only an opener that may write can repair.
    void setInterruptedSave(const QByteArray &journal, const QString &why)
    {
        set(FileSystemError);
        detailText = QStringLiteral("an interrupted save of this document is waiting in %1 to be rolled "
                                    "back; opening the document in Tallyfox rolls it back")
                         .arg(QFile::decodeName(journal));
        detailCode = why;
    }

    // A file in the journal's place that is not a journal of our saves: it is never rolled back.
    void setForeignJournal(const QByteArray &journal, const QString &reason)
    {
        set(FileSystemError);
        refusedJournal = QFile::decodeName(journal);
        detailText = QStringLiteral("%1 is in the way: it is not the journal of a save of this document, "
                                    "%2; Tallyfox does not open the document while it is there")
                         .arg(refusedJournal, reason);
        detailCode = QStringLiteral("journal refused");
    }

    // A failure reported by SQLite on `handle`.
    void setSqlite(int rc, sqlite3 *handle)
    {
        const int err = handle ? sqlite3_system_errno(handle) : 0;
        if (rc == SQLITE_READONLY_ROLLBACK) {
            // Only an opener that may write can roll back the journal an interrupted save left.
            setInterruptedSave(journalPathOf(QFile::encodeName(name)), QStringLiteral("SQLite %1").arg(rc));
            return;
        }
        switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            set(FileLocked);
            return;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            set(AccessDenied);
            return;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            set(InvalidRecordDeclaration);
            return;
        case SQLITE_CANTOPEN:
            if (err == EACCES || err == EPERM || err == EROFS) {
                set(AccessDenied);
                return;
            }
            break;
        default:
            break;
        }
        set(FileSystemError);
        if ((rc & 0xff) == SQLITE_FULL || isDiskFull(err))
            text = QString::fromLatin1(kDiskFullText);
        detailText = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
        if (err != 0)
            detailText += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(err));
        detailCode = QStringLiteral("SQLite %1").arg(rc);
        if (err != 0)
            detailCode += QStringLiteral(", errno %1").arg(err);
    }

    int exec(const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    void closeHandles()
    {
        sqlite3_finalize(readNext);
        sqlite3_finalize(deleteOne);
        sqlite3_finalize(insert);
        readNext = deleteOne = insert = nullptr;
        closeError = 0;
        if (db)
            sqlite3_close_v2(db);
        db = nullptr;
        // Only now, with SQLite's descriptors gone, may ours go: it carries the deny-write lock.
        if (held)
            heldFiles().erase(fileId);
        held = false;
        if (lockFd >= 0)
            ::close(lockFd);
        lockFd = -1;
        current = position = 0;
    }

    bool openFile(const QString &path, AccessMode accessMode);
    bool takeLock(const QByteArray &path, AccessMode accessMode);
    bool checkHeader(const QByteArray &path, AccessMode accessMode);
    bool openDatabase(const QByteArray &path, AccessMode accessMode);
    bool checkContents();
    bool placeNewDocument(const QByteArray &temp, const QByteArray &target);
};

namespace {

// True when a running program of ours holds the file open in the standard mode.
bool isHeldElsewhere(const QByteArray &path)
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

} // namespace

bool RecordStore::Private::takeLock(const QByteArray &path, AccessMode accessMode)
{
    // "Recover=N" applies to this one open, whatever becomes of it.
    const int waitSeconds = std::exchange(recoverSeconds, 0);
    struct stat st
    {
    };
    if (::stat(path.constData(), &st) != 0) {
        setOs(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        set(InvalidRecordDeclaration);
        return false;
    }
    const bool writing = accessMode == AccessMode::ReadWriteDenyWrite;
    if (writing && heldFiles().count({st.st_dev, st.st_ino})) {
        set(FileLocked);
        return false;
    }
    lockFd = ::open(path.constData(), (writing ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (lockFd < 0) {
        const int err = errno;
        if (err == EISDIR)
            set(InvalidRecordDeclaration);
        else
            setOs(err);
        return false;
    }
    if (::fstat(lockFd, &st) != 0 || !S_ISREG(st.st_mode)) {
        set(InvalidRecordDeclaration);
        return false;
    }
    fileId = {st.st_dev, st.st_ino};
    if (!writing)
        return true; // readers take no lock: a writer must not shut them out, nor they a writer

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(waitSeconds);
    while (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EINTR)
            continue;
        if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            setOs(err);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    heldFiles().insert(fileId);
    held = true;
    return true;
}

// Checks the SQLite header through our own descriptor, before SQLite sees the file at all.
bool RecordStore::Private::checkHeader(const QByteArray &path, AccessMode accessMode)
{
    struct stat st
    {
    };
    if (::fstat(lockFd, &st) != 0) {
        setOs(errno);
        return false;
    }
    unsigned char header[100];
    if (st.st_size < qint64(sizeof header) || st.st_size > kMaxDocumentBytes
        || ::pread(lockFd, header, sizeof header, 0) != qint64(sizeof header)) {
        set(InvalidRecordDeclaration);
        return false;
    }
    const std::uint32_t rawPageSize = (std::uint32_t(header[16]) << 8) | header[17];
    const std::uint32_t pageSize = rawPageSize == 1 ? 65536 : rawPageSize;
    const bool validPageSize = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    const bool rollbackJournal = header[18] == 1 && header[19] == 1; // not WAL
    if (std::memcmp(header, "SQLite format 3", 16) != 0 || !validPageSize || !rollbackJournal
        || header[21] != 64 || header[22] != 32 || header[23] != 32
        || bigEndian32(header + 68) != kApplicationId) {
        set(InvalidRecordDeclaration);
        return false;
    }
    // A hot journal beside the file means a save was interrupted; SQLite rolls it back on the first
    // read, and the size only agrees with the header after that. Only a journal of our own saves is
    // left to SQLite: whatever else lies there is data from outside, and rolling it back could
    // overwrite the document or delete a file that the journal names.
    QByteArray journal;
    const JournalFinding finding = journalBeside(path, lockFd, journal);
    if (finding.kind == JournalKind::Foreign) {
        setForeignJournal(journal, finding.reason);
        return false;
    }
    const bool hotJournal = finding.kind == JournalKind::Interrupted;
    if (hotJournal && accessMode == AccessMode::ReadOnly) {
        setInterruptedSave(journal, QStringLiteral("journal present"));
        return false;
    }
    const std::uint32_t pageCount = bigEndian32(header + 28);
    const bool countValid = pageCount != 0 && bigEndian32(header + 24) == bigEndian32(header + 92);
    if (!hotJournal
        && (st.st_size % pageSize != 0 || (countValid && qint64(pageCount) * pageSize != st.st_size))) {
        set(InvalidRecordDeclaration); // truncated, or grown by someone else
        return false;
    }
    return true;
}

bool RecordStore::Private::openDatabase(const QByteArray &path, AccessMode accessMode)
{
    const bool writing = accessMode == AccessMode::ReadWriteDenyWrite;
    const int flags = (writing ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX
        | SQLITE_OPEN_PRIVATECACHE | SQLITE_OPEN_EXRESCODE;
    const int rc = sqlite3_open_v2(path.constData(), &db, flags, documentVfsName());
    if (rc != SQLITE_OK) {
        setSqlite(rc, db);
        return false;
    }
    watchDocumentClose(db, &closeError);
    // The file is untrusted until checked: nothing stored in it may run, and no value may be huge.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kLengthLimit);
    sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, 4096);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_COLUMN, 16);
    sqlite3_limit(db, SQLITE_LIMIT_TRIGGER_DEPTH, 1);
    sqlite3_busy_timeout(db, 1000);
    for (const char *pragma :
        {"PRAGMA trusted_schema=OFF", "PRAGMA cell_size_check=ON", "PRAGMA mmap_size=0"}) {
        const int prc = exec(pragma);
        if (prc != SQLITE_OK) {
            setSqlite(prc, db);
            return false;
        }
    }
    return true;
}

// The whole file is sound, and it is exactly our schema with records of our size.
bool RecordStore::Private::checkContents()
{
    struct Query
    {
        sqlite3_stmt *stmt = nullptr;
        ~Query() { sqlite3_finalize(stmt); }
    };
    // Troubles of the disk or of access keep their own codes; anything SQLite finds wrong with the
    // contents (a malformed schema, a value too long, damage) means the file is not a document of ours.
    auto fail = [this](int rc) {
        switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
            setSqlite(rc, db);
            break;
        default:
            set(InvalidRecordDeclaration);
            break;
        }
        return false;
    };

    Query check;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.stmt, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW)
        return fail(rc);
    if (std::strcmp(reinterpret_cast<const char *>(sqlite3_column_text(check.stmt, 0)), "ok") != 0
        || sqlite3_step(check.stmt) != SQLITE_DONE)
        return fail(SQLITE_OK);

    Query schema;
    rc = sqlite3_prepare_v2(
        db, "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name", -1, &schema.stmt, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    const std::string expected[][4] = {
        {"table", "budget_record", "budget_record", recordTableSql()},
        {"table", "tallyfox_format", "tallyfox_format", formatTableSql()},
    };
    for (const auto &row : expected) {
        rc = sqlite3_step(schema.stmt);
        if (rc != SQLITE_ROW)
            return fail(rc);
        for (int column = 0; column < 4; ++column) {
            const unsigned char *value = sqlite3_column_text(schema.stmt, column);
            if (!value || row[column] != reinterpret_cast<const char *>(value))
                return fail(SQLITE_OK);
        }
    }
    rc = sqlite3_step(schema.stmt);
    if (rc != SQLITE_DONE)
        return fail(rc);

    Query format;
    rc = sqlite3_prepare_v2(db,
        "SELECT (SELECT count(*) FROM tallyfox_format), marker, version, record_size, "
        "(SELECT application_id FROM pragma_application_id), "
        "(SELECT count(*) FROM budget_record WHERE typeof(image) <> 'blob' OR "
        "length(image) <> ?1) FROM tallyfox_format",
        -1, &format.stmt, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    sqlite3_bind_int(format.stmt, 1, kRecordSize);
    rc = sqlite3_step(format.stmt);
    if (rc != SQLITE_ROW)
        return fail(rc);
    const unsigned char *marker = sqlite3_column_text(format.stmt, 1);
    if (sqlite3_column_int(format.stmt, 0) != 1 || !marker
        || std::strcmp(reinterpret_cast<const char *>(marker), kFormatMarker) != 0
        || sqlite3_column_type(format.stmt, 2) != SQLITE_INTEGER
        || sqlite3_column_int(format.stmt, 2) != kFormatVersion
        || sqlite3_column_type(format.stmt, 3) != SQLITE_INTEGER
        || sqlite3_column_int(format.stmt, 3) != kRecordSize
        || std::uint32_t(sqlite3_column_int64(format.stmt, 4)) != kApplicationId
        || sqlite3_column_int(format.stmt, 5) != 0)
        return fail(SQLITE_OK);
    return true;
}

bool RecordStore::Private::openFile(const QString &path, AccessMode accessMode)
{
    const QByteArray native = nativePath(path);
    if (path.isEmpty()) {
        set(FileNotFound);
        return false;
    }
    if (!takeLock(native, accessMode) || !checkHeader(native, accessMode) || !openDatabase(native, accessMode)
        || !checkContents()) {
        closeHandles();
        return false;
    }
    const bool writing = accessMode == AccessMode::ReadWriteDenyWrite;
    const char *settings
        = writing ? "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA" : "PRAGMA query_only=ON";
    int rc = exec(settings);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db,
            "SELECT seq, image FROM budget_record WHERE seq > ?1 ORDER BY seq LIMIT 1", -1,
            SQLITE_PREPARE_PERSISTENT, &readNext, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db, "DELETE FROM budget_record WHERE seq = ?1", -1, SQLITE_PREPARE_PERSISTENT,
            &deleteOne, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db, "INSERT INTO budget_record(image) VALUES(?1)", -1,
            SQLITE_PREPARE_PERSISTENT, &insert, nullptr);
    if (rc != SQLITE_OK) {
        setSqlite(rc, db);
        closeHandles();
        return false;
    }
    mode = accessMode;
    current = position = 0;
    ok();
    return true;
}

// Renames the finished new document `temp` over `target`. A journal left under the target's name
// would be rolled back onto the new file at its first open, so it goes first; afterwards the placed
// file must be ours and stand alone.
bool RecordStore::Private::placeNewDocument(const QByteArray &temp, const QByteArray &target)
{
    auto fail = [&](int err) {
        ::unlink(temp.constData());
        setOs(err);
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
    if (err != 0) {
        setOs(err);
        return false;
    }
    const QByteArray journal = journalPathOf(target);
    if (::stat(target.constData(), &st) != 0 || st.st_dev != built.st_dev || st.st_ino != built.st_ino
        || ::lstat(journal.constData(), &st) == 0) {
        set(FileSystemError);
        detailText = QStringLiteral("the new document was replaced, or a journal appeared beside it, while "
                                    "it was put in place");
        detailCode = QStringLiteral("placement");
        return false;
    }
    ok();
    return true;
}

RecordStore::RecordStore()
    : d(new Private)
{ }

RecordStore::~RecordStore()
{
    d->closeHandles();
    delete d;
}

void RecordStore::open(const QString &path, AccessMode mode)
{
    if (isOpen()) {
        d->set(FileAlreadyOpen);
        return;
    }
    d->name = path;
    d->openFile(path, mode);
}

void RecordStore::create(const QString &path)
{
    if (isOpen()) {
        d->set(FileAlreadyOpen);
        return;
    }
    d->name = path;
    if (path.isEmpty()) {
        d->set(FileNotFound);
        return;
    }
    const QByteArray target = nativePath(path);
    if (isHeldElsewhere(target)) {
        d->set(FileLocked); // replacing it would pull the document from under its user
        return;
    }
    // The new document is built beside the target and renamed over it: a crash leaves either file.
    QByteArray temp;
    const int fd = makeTemporaryBeside(target, temp);
    if (fd < 0) {
        d->setOs(errno);
        return;
    }
    ::fchmod(fd, 0666 & ~currentUmask());
    ::close(fd);

    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(
        temp.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, documentVfsName());
    if (rc == SQLITE_OK) {
        const std::string sql = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA; PRAGMA application_id="
            + std::to_string(kApplicationId) + "; BEGIN; " + formatTableSql() + "; " + recordTableSql()
            + "; INSERT INTO tallyfox_format VALUES('" + kFormatMarker + "', "
            + std::to_string(kFormatVersion) + ", " + std::to_string(kRecordSize) + "); COMMIT";
        rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        d->setSqlite(rc, db);
        sqlite3_close_v2(db);
        ::unlink(temp.constData());
        return;
    }
    sqlite3_close_v2(db);
    d->placeNewDocument(temp, target);
}

void RecordStore::close()
{
    d->closeHandles();
    if (d->closeError != 0) {
        d->setOs(std::exchange(d->closeError, 0));
        return;
    }
    d->ok();
}

void RecordStore::copy(const QString &source, const QString &target)
{
    const QByteArray from = nativePath(source);
    const QByteArray to = nativePath(target);
    if (source.isEmpty() || target.isEmpty()) {
        d->set(FileNotFound);
        return;
    }
    struct stat st
    {
    };
    if (::stat(from.constData(), &st) != 0) {
        d->setOs(errno);
        return;
    }
    if (heldFiles().count({st.st_dev, st.st_ino})) {
        d->set(FileLocked); // still open for writing in this program
        return;
    }
    const int in = ::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        d->setOs(errno);
        return;
    }
    QByteArray journal;
    const JournalFinding finding = journalBeside(from, in, journal);
    if (finding.kind != JournalKind::None) {
        ::close(in);
        // The file alone is half of an interrupted save, or has a stranger's journal beside it.
        if (finding.kind == JournalKind::Foreign)
            d->setForeignJournal(journal, finding.reason);
        else
            d->setInterruptedSave(journal, QStringLiteral("journal present"));
        return;
    }
    // A shared lock keeps any writer of ours out while the bytes are read.
    QByteArray bytes;
    int err = 0;
    if (::flock(in, LOCK_SH | LOCK_NB) != 0) {
        err = errno;
    } else if (::fstat(in, &st) != 0) {
        err = errno;
    } else if (!S_ISREG(st.st_mode) || st.st_size > kMaxDocumentBytes) {
        err = EINVAL;
    } else {
        bytes.resize(qsizetype(st.st_size));
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pread(in, bytes.data() + done, size_t(bytes.size() - done), done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                err = n < 0 ? errno : EIO;
                break;
            }
            done += n;
        }
    }
    ::close(in);
    if (err != 0) {
        d->setOs(err);
        return;
    }
    if (isHeldElsewhere(to)) {
        d->set(FileLocked);
        return;
    }
    QByteArray temp;
    const int out = makeTemporaryBeside(to, temp);
    if (out < 0) {
        d->setOs(errno);
        return;
    }
    ::fchmod(out, 0666 & ~currentUmask());
    if (!writeAll(out, bytes.constData(), bytes.size()) || ::fsync(out) != 0) {
        err = errno;
        ::close(out);
        ::unlink(temp.constData());
        d->setOs(err);
        return;
    }
    ::close(out);
    d->placeNewDocument(temp, to);
}

bool RecordStore::isOpen() const
{
    return d->db != nullptr;
}

QString RecordStore::name() const
{
    return d->name;
}

void RecordStore::setToStart()
{
    if (!isOpen()) {
        d->set(FileNotOpen);
        return;
    }
    d->position = 0;
    d->ok();
}

void RecordStore::next(BudgetRecord &record)
{
    if (!isOpen()) {
        d->set(FileNotOpen);
        return;
    }
    sqlite3_stmt *stmt = d->readNext;
    sqlite3_bind_int64(stmt, 1, d->position);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) {
        sqlite3_reset(stmt);
        d->set(RecordNotAvailable);
        return;
    }
    if (rc != SQLITE_ROW) {
        d->setSqlite(sqlite3_reset(stmt), d->db);
        return;
    }
    const sqlite3_int64 seq = sqlite3_column_int64(stmt, 0);
    const auto *blob = static_cast<const char *>(sqlite3_column_blob(stmt, 1));
    const QByteArray image(blob, sqlite3_column_bytes(stmt, 1));
    sqlite3_reset(stmt);
    if (!record.setImage(image)) {
        d->set(InvalidRecordDeclaration);
        return;
    }
    d->current = d->position = seq;
    d->ok();
}

void RecordStore::deleteRecord()
{
    if (!isOpen()) {
        d->set(FileNotOpen);
        return;
    }
    if (d->current == 0) {
        d->set(RecordNotAvailable);
        return;
    }
    sqlite3_stmt *stmt = d->deleteOne;
    sqlite3_bind_int64(stmt, 1, d->current);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) {
        d->setSqlite(rc, d->db);
        return;
    }
    const bool removed = sqlite3_changes(d->db) > 0;
    d->current = 0;
    d->set(removed ? NoError : RecordNotAvailable);
}

void RecordStore::add(const BudgetRecord &record)
{
    const auto &bytes = record.bytes();
    addImage(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

void RecordStore::addImage(QByteArrayView image)
{
    if (!isOpen()) {
        d->set(FileNotOpen);
        return;
    }
    sqlite3_stmt *stmt = d->insert;
    sqlite3_bind_blob(stmt, 1, image.data(), int(image.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) {
        d->setSqlite(rc, d->db);
        return;
    }
    d->current = sqlite3_last_insert_rowid(d->db);
    d->ok();
}

void RecordStore::beginTransaction(int waitMilliseconds)
{
    if (!isOpen()) {
        d->set(FileNotOpen);
        return;
    }
    sqlite3_busy_timeout(d->db, waitMilliseconds);
    const int rc = d->exec(d->mode == AccessMode::ReadOnly ? "BEGIN" : "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) {
        d->setSqlite(rc, d->db);
        return;
    }
    d->savedCurrent = d->current;
    d->savedPosition = d->position;
    d->ok();
}

void RecordStore::commit()
{
    if (!isOpen()) {
        d->set(FileNotOpen);
        return;
    }
    const int rc = d->exec("COMMIT");
    if (rc != SQLITE_OK) {
        d->setSqlite(rc, d->db);
        // A commit that did not happen must not stay pending for the next transaction to finish.
        if (!sqlite3_get_autocommit(d->db)) {
            d->exec("ROLLBACK");
            d->current = d->savedCurrent;
            d->position = d->savedPosition;
        }
        return;
    }
    d->ok();
}

void RecordStore::rollback()
{
    if (!isOpen()) {
        d->set(FileNotOpen);
        return;
    }
    if (sqlite3_get_autocommit(d->db)) {
        d->ok(); // nothing pending
        return;
    }
    const int rc = d->exec("ROLLBACK");
    if (rc != SQLITE_OK) {
        d->setSqlite(rc, d->db);
        return;
    }
    d->current = d->savedCurrent;
    d->position = d->savedPosition;
    d->ok();
}

void RecordStore::send(const QString &option)
{
    const QString text = option.trimmed();
    const int equals = text.indexOf(QLatin1Char('='));
    const QString key = text.left(equals).trimmed();
    const QString value = equals < 0 ? QString() : text.mid(equals + 1).trimmed();
    if (key.compare(QLatin1String("Recover"), Qt::CaseInsensitive) == 0) {
        bool numeric = false;
        const int seconds = value.toInt(&numeric);
        d->recoverSeconds = numeric ? qBound(0, seconds, 60) : 0;
    }
    // QUICKSCAN and anything else are hints the store does not need.
    d->ok();
}

void RecordStore::rebuildKeys()
{
    if (!isOpen()) {
        d->set(FileNotOpen);
        return;
    }
    const int rc = d->exec("REINDEX");
    if (rc != SQLITE_OK) {
        d->setSqlite(rc, d->db);
        return;
    }
    d->ok();
}

int RecordStore::errorCode() const
{
    return d->code;
}
QString RecordStore::errorText() const
{
    return d->text;
}
QString RecordStore::fileErrorText() const
{
    return d->detailText;
}
QString RecordStore::fileErrorCode() const
{
    return d->detailCode;
}

QString RecordStore::refusedJournal() const
{
    return d->refusedJournal;
}

} // namespace tfx
