// The keyed record store for one document file, kept as an SQLite database.
#include "store/RecordStore.h"

#include "store/AtomicReplace.h"
#include "store/DocumentFormat.h"
#include "store/DocumentLock.h"
#include "store/DocumentVfs.h"
#include "store/StoreError.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tfx {

namespace {

// Strings and blobs may not be longer than this: a record, and a little room.
constexpr int kLengthLimit = kRecordSize + 1024;

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

// Writes all of `data` to `fd`; false with errno set when it cannot.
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

} // namespace

struct RecordStore::Private
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *readNext = nullptr;
    sqlite3_stmt *deleteOne = nullptr;
    sqlite3_stmt *insert = nullptr;
    sqlite3_stmt *update = nullptr;
    DocumentLock lock;
    AccessMode mode = AccessMode::ReadWriteDenyWrite;
    QString name;
    int formatVersion = 0; // of the open document

    sqlite3_int64 current = 0; // the record last read or added; 0 for none
    sqlite3_int64 position = 0; // the record the next read continues after
    sqlite3_int64 savedCurrent = 0;
    sqlite3_int64 savedPosition = 0;
    bool inTransaction = false; // begun here, neither committed nor rolled back yet

    int recoverSeconds = 0; // armed by "Recover=N" for the next open
    int closeError = 0; // the errno of a failed close of the document file, reported by the VFS

    StoreError error;

    void set(StoreCode newCode) { error.set(newCode); }
    void ok() { error.ok(); }
    void setOs(int err) { error.setOs(err); }
    void setSqlite(int rc, sqlite3 *handle) { error.setSqlite(rc, handle, name); }

    // The guard of every record and transaction operation: false, with code 37, when nothing is open.
    bool requireOpen()
    {
        if (db)
            return true;
        set(FileNotOpen);
        return false;
    }
    // The guard of open and create: false, with code 52, while a document is open.
    bool requireClosed()
    {
        if (!db)
            return true;
        set(FileAlreadyOpen);
        return false;
    }

    int exec(const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    void closeHandles()
    {
        sqlite3_finalize(readNext);
        sqlite3_finalize(deleteOne);
        sqlite3_finalize(insert);
        sqlite3_finalize(update);
        readNext = deleteOne = insert = update = nullptr;
        closeError = 0;
        if (db)
            sqlite3_close_v2(db);
        db = nullptr;
        // Only now, with SQLite's descriptors gone, may ours go: it carries the deny-write lock.
        lock.release();
        current = position = 0;
        inTransaction = false;
    }

    // The transaction begun here is over without its changes (whoever rolled it back, SQLite itself
    // after a disk error or this store): the cursor is where it was when the transaction began.
    void transactionUndone()
    {
        if (std::exchange(inTransaction, false)) {
            current = savedCurrent;
            position = savedPosition;
        }
    }

    bool openFile(const QString &path, AccessMode accessMode);
    bool openDatabase(const QByteArray &path, AccessMode accessMode);
    int readBlob(const char *sql, QByteArray &bytes);
    bool writeInSavepoint(
        const char *savepoint, const std::string &upgrade, const char *sql, const QByteArray &blob);
};

// Reads the blob of the one row `sql` selects into `bytes` (left as it is when there is no row);
// SQLITE_DONE once read.
int RecordStore::Private::readBlob(const char *sql, QByteArray &bytes)
{
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto *data = static_cast<const char *>(sqlite3_column_blob(stmt, 0));
            bytes = QByteArray(data ? data : "", sqlite3_column_bytes(stmt, 0));
            rc = SQLITE_DONE;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

// One savepoint, inside the caller's transaction or as one of its own: `upgrade` (unless empty) and
// `sql`, with `blob` bound to ?1 when it has one, come together or not at all. False, with the error
// set, when they do not.
bool RecordStore::Private::writeInSavepoint(
    const char *savepoint, const std::string &upgrade, const char *sql, const QByteArray &blob)
{
    const std::string name(savepoint);
    int rc = exec(("SAVEPOINT " + name).c_str());
    if (rc == SQLITE_OK && !upgrade.empty())
        rc = exec(upgrade.c_str());
    if (rc == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            if (sqlite3_bind_parameter_count(stmt) > 0)
                sqlite3_bind_blob(stmt, 1, blob.constData(), int(blob.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        sqlite3_finalize(stmt);
    }
    if (rc == SQLITE_OK)
        rc = exec(("RELEASE " + name).c_str());
    if (rc != SQLITE_OK) {
        setSqlite(rc, db);
        if (!sqlite3_get_autocommit(db)) {
            exec(("ROLLBACK TO " + name).c_str());
            exec(("RELEASE " + name).c_str());
        }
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

bool RecordStore::Private::openFile(const QString &path, AccessMode accessMode)
{
    const QByteArray native = nativePath(path);
    if (path.isEmpty()) {
        set(FileNotFound);
        return false;
    }
    const bool writing = accessMode == AccessMode::ReadWriteDenyWrite;
    // "Recover=N" applies to this one open, whatever becomes of it.
    const int waitSeconds = std::exchange(recoverSeconds, 0);
    if (!lock.take(native, writing, waitSeconds, error) || !checkHeader(native, lock.fd(), writing, error)
        || !openDatabase(native, accessMode) || !checkContents(db, name, error, formatVersion)) {
        closeHandles();
        return false;
    }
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
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db, "UPDATE budget_record SET image = ?1 WHERE seq = ?2", -1,
            SQLITE_PREPARE_PERSISTENT, &update, nullptr);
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
    if (!d->requireClosed())
        return;
    d->name = path;
    d->openFile(path, mode);
}

void RecordStore::create(const QString &path)
{
    if (!d->requireClosed())
        return;
    d->name = path;
    if (path.isEmpty()) {
        d->set(FileNotFound);
        return;
    }
    // The new document is built beside the target and renamed over it: a crash leaves either file.
    replaceDocument(
        nativePath(path),
        [this](int, const QByteArray &temp) {
            sqlite3 *db = nullptr;
            int rc = sqlite3_open_v2(
                temp.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, documentVfsName());
            if (rc == SQLITE_OK)
                rc = sqlite3_exec(db, newDocumentSql().c_str(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK)
                d->setSqlite(rc, db);
            sqlite3_close_v2(db);
            return rc == SQLITE_OK;
        },
        d->error);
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
    if (DocumentLock::isHeldHere(st.st_dev, st.st_ino)) {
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
            d->error.setForeignJournal(journal, finding.reason);
        else
            d->error.setInterruptedSave(journal, QStringLiteral("journal present"));
        return;
    }
    // A shared lock keeps any writer of ours out while the bytes are read.
    QByteArray bytes;
    int err = 0;
    if (::flock(in, LOCK_SH | LOCK_NB) != 0 || ::fstat(in, &st) != 0) {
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
    replaceDocument(
        to,
        [&](int out, const QByteArray &) {
            if (writeAll(out, bytes.constData(), bytes.size()) && ::fsync(out) == 0)
                return true;
            d->setOs(errno);
            return false;
        },
        d->error);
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
    if (!d->requireOpen())
        return;
    d->position = 0;
    d->ok();
}

void RecordStore::next(BudgetRecord &record)
{
    if (!d->requireOpen())
        return;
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
    if (!d->requireOpen())
        return;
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
    if (!d->requireOpen())
        return;
    sqlite3_stmt *stmt = d->insert;
    sqlite3_bind_blob(stmt, 1, record.bytes().data(), kRecordSize, SQLITE_STATIC);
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

void RecordStore::replace(const BudgetRecord &record)
{
    if (!d->requireOpen())
        return;
    if (d->current == 0) {
        d->set(RecordNotAvailable);
        return;
    }
    sqlite3_stmt *stmt = d->update;
    sqlite3_bind_blob(stmt, 1, record.bytes().data(), kRecordSize, SQLITE_STATIC);
    sqlite3_bind_int64(stmt, 2, d->current);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) {
        d->setSqlite(rc, d->db);
        return;
    }
    if (sqlite3_changes(d->db) == 0) {
        d->current = 0; // gone already, as after deleteRecord()
        d->set(RecordNotAvailable);
        return;
    }
    d->ok();
}

int RecordStore::formatVersion() const
{
    return d->db ? d->formatVersion : 0;
}

QByteArray RecordStore::planSettings()
{
    if (!d->requireOpen())
        return {};
    if (d->formatVersion < 2) {
        d->ok();
        return {};
    }
    QByteArray bytes;
    const int rc = d->readBlob("SELECT settings FROM plan_settings WHERE id = 1", bytes);
    if (rc != SQLITE_DONE) {
        d->setSqlite(rc, d->db);
        return {};
    }
    d->ok();
    return bytes;
}

void RecordStore::setPlanSettings(const QByteArray &settings)
{
    if (!d->requireOpen())
        return;
    if (d->mode == AccessMode::ReadOnly) {
        d->set(AccessDenied);
        return;
    }
    // The table, the new version and the settings come together or not at all.
    if (!d->writeInSavepoint("plan_settings", d->formatVersion < 2 ? planTableUpgradeSql() : std::string(),
            "INSERT OR REPLACE INTO plan_settings(id, settings) VALUES(1, ?1)", settings))
        return;
    d->formatVersion = std::max(d->formatVersion, 2);
    d->ok();
}

QByteArray RecordStore::lineNames()
{
    if (!d->requireOpen())
        return {};
    if (d->formatVersion < 3) {
        d->ok();
        return {};
    }
    // The length first: a value too large to be ours is never read into memory.
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(
        d->db, "SELECT typeof(names), length(names) FROM line_names WHERE id = 1", -1, &stmt, nullptr);
    bool fits = false;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto *type = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0));
            fits = type && std::string(type) == "blob" && sqlite3_column_int64(stmt, 1) <= kMaxLineNamesBytes;
            rc = SQLITE_DONE;
        }
    }
    sqlite3_finalize(stmt);
    QByteArray bytes;
    if (rc == SQLITE_DONE && fits)
        rc = d->readBlob("SELECT names FROM line_names WHERE id = 1", bytes);
    if (rc != SQLITE_DONE) {
        d->setSqlite(rc, d->db);
        return {};
    }
    d->ok();
    return bytes;
}

void RecordStore::setLineNames(const QByteArray &names)
{
    if (!d->requireOpen())
        return;
    if (d->mode == AccessMode::ReadOnly) {
        d->set(AccessDenied);
        return;
    }
    // A document that keeps none has none to remove, and stays as it is.
    if (names.isEmpty() && d->formatVersion < 3) {
        d->ok();
        return;
    }
    // The tables, the new version and the names come together or not at all.
    if (!d->writeInSavepoint("line_names",
            d->formatVersion < 3 ? lineNamesUpgradeSql(d->formatVersion) : std::string(),
            names.isEmpty() ? "DELETE FROM line_names"
                            : "INSERT OR REPLACE INTO line_names(id, names) VALUES(1, ?1)",
            names))
        return;
    d->formatVersion = 3;
    d->ok();
}

void RecordStore::beginTransaction(int waitMilliseconds)
{
    if (!d->requireOpen())
        return;
    sqlite3_busy_timeout(d->db, waitMilliseconds);
    const int rc = d->exec(d->mode == AccessMode::ReadOnly ? "BEGIN" : "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) {
        d->setSqlite(rc, d->db);
        return;
    }
    d->savedCurrent = d->current;
    d->savedPosition = d->position;
    d->inTransaction = true;
    d->ok();
}

void RecordStore::commit()
{
    if (!d->requireOpen())
        return;
    const int rc = d->exec("COMMIT");
    if (rc != SQLITE_OK) {
        d->setSqlite(rc, d->db);
        // A commit that did not happen must not stay pending for the next transaction to finish.
        // SQLite has rolled back by itself after a disk error; otherwise (busy) it is done here.
        if (!sqlite3_get_autocommit(d->db))
            d->exec("ROLLBACK");
        d->transactionUndone();
        return;
    }
    d->inTransaction = false;
    d->ok();
}

void RecordStore::rollback()
{
    if (!d->requireOpen())
        return;
    if (sqlite3_get_autocommit(d->db)) {
        d->transactionUndone(); // nothing pending, or SQLite rolled back by itself
        d->ok();
        return;
    }
    const int rc = d->exec("ROLLBACK");
    if (rc != SQLITE_OK) {
        d->setSqlite(rc, d->db);
        return;
    }
    d->transactionUndone();
    d->ok();
}

void RecordStore::send(const QString &option)
{
    const QString text = option.trimmed();
    const qsizetype equals = text.indexOf(QLatin1Char('='));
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
    if (!d->requireOpen())
        return;
    const int rc = d->exec("REINDEX");
    if (rc != SQLITE_OK) {
        d->setSqlite(rc, d->db);
        return;
    }
    d->ok();
}

StoreCode RecordStore::errorCode() const
{
    return d->error.code;
}
int RecordStore::newerFormatVersion() const
{
    return d->error.newerVersion;
}

QString RecordStore::errorText() const
{
    return d->error.text;
}
QString RecordStore::fileErrorText() const
{
    return d->error.detailText;
}
QString RecordStore::fileErrorCode() const
{
    return d->error.detailCode;
}

QString RecordStore::refusedJournal() const
{
    return d->error.refusedJournal;
}

qint64 RecordStore::refusedSize() const
{
    return d->error.refusedSize;
}

} // namespace tfx
