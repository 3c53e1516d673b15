// The store's error codes from errno and SQLite's result codes, with the texts the warnings show.
#include "store/StoreError.h"

#include "store/DocumentVfs.h"
#include "store/StoreStatus.h"

#include <QCoreApplication>
#include <QFile>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace tfx {

namespace {

// A file system error whose cause a person can act on gets its own text in the same warning.
constexpr const char *kDiskFullText = QT_TRANSLATE_NOOP("StoreStatus", "No Space Left on the Disk");

bool isDiskFull(int err)
{
    return err == ENOSPC || err == EDQUOT;
}

} // namespace

// The other setters call this first and fill in their own details afterwards; a field assigned
// before the call would be wiped, and the text would fall back to the standard one.
void StoreError::set(StoreCode newCode)
{
    code = newCode;
    text = standardErrorText(newCode);
    detailText.clear();
    detailCode.clear();
    refusedJournal.clear();
    refusedSize = 0;
    newerVersion = 0;
}

void StoreError::setNewerFormat(int version)
{
    set(NewerDocumentFormat);
    newerVersion = version;
    text = QCoreApplication::translate("StoreStatus", "Made By A Newer Tallyfox (Format Version %1)")
               .arg(version);
}

void StoreError::ok()
{
    set(NoError);
}

void StoreError::setOs(int err)
{
    // The errno comes in as an argument because later library calls may overwrite the global one.
    // ENOTDIR and ENAMETOOLONG count as not found, since no file can exist at such a path.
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
            text = QCoreApplication::translate("StoreStatus", kDiskFullText);
        detailText = QString::fromLocal8Bit(std::strerror(err));
        detailCode = QStringLiteral("errno %1").arg(err);
        return;
    }
}

void StoreError::setInterruptedSave(const QByteArray &journal, const QString &why)
{
    set(FileSystemError);
    detailText = QCoreApplication::translate("StoreStatus",
        "an interrupted save of this document is waiting in %1 to be rolled "
        "back; opening the document in Tallyfox rolls it back")
                     .arg(QFile::decodeName(journal));
    detailCode = why;
}

void StoreError::setForeignJournal(const QByteArray &journal, const QString &reason)
{
    set(FileSystemError);
    refusedJournal = QFile::decodeName(journal);
    // Both values go into one arg() call, which fills the places in a single pass: a "%2" inside
    // the journal's file name is then not mistaken for the place of the reason.
    detailText = QCoreApplication::translate("StoreStatus",
        "%1 is in the way: it is not the journal of a save of this document, "
        "%2; Tallyfox does not open the document while it is there")
                     .arg(refusedJournal, reason);
    detailCode = QStringLiteral("journal refused");
}

void StoreError::setTooLarge(qint64 bytes)
{
    set(InvalidRecordDeclaration);
    refusedSize = bytes;
}

void StoreError::setSqlite(int rc, sqlite3 *handle, const QString &documentPath)
{
    // Stays 0 without a handle, and the errno parts further down are then left out.
    const int err = handle ? sqlite3_system_errno(handle) : 0;
    // This extended code must be tested before the mask below: 776 & 0xff is 8, plain
    // SQLITE_READONLY, which would report Access Denied and lose the advice about the interrupted
    // save.
    if (rc == SQLITE_READONLY_ROLLBACK) {
        // Only an opener that may write can roll back the journal an interrupted save left.
        setInterruptedSave(
            journalPathOf(QFile::encodeName(documentPath)), QStringLiteral("SQLite %1").arg(rc));
        return;
    }
    // The low byte is the primary result code, so extended codes share its case:
    // SQLITE_BUSY_SNAPSHOT, 517, gives 5, SQLITE_BUSY, and reports a locked file.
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
    // SQLite's code does not tell why the open failed, so errno decides: a permission error gives
    // code 5, and other causes go on to code 90 with their details.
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
        text = QCoreApplication::translate("StoreStatus", kDiskFullText);
    // The handle's message describes its most recent call, so no other SQLite call on it may come
    // between the failure and this line. Without a handle the general text for the code has to do.
    detailText = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
    if (err != 0)
        detailText += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(err));
    detailCode = QStringLiteral("SQLite %1").arg(rc);
    if (err != 0)
        detailCode += QStringLiteral(", errno %1").arg(err);
}

} // namespace tfx
