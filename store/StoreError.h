// The store's report of its last operation: the error code, its text, and the system's own words.
#pragma once

#include "store/StoreStatus.h"

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace tfx {

// What RecordStore reports after each operation; every setter replaces all of it.
struct StoreError
{
    StoreCode code = NoError;
    QString text;
    QString detailText; // for code 90: the system's text
    QString detailCode; // for code 90: the system's code
    QString refusedJournal;
    qint64 refusedSize = 0; // a file larger than any document of ours: its size
    int newerVersion = 0; // for NewerDocumentFormat: the document's format version

    void set(StoreCode newCode);
    void ok();
    // A failure of the operating system, by errno.
    void setOs(int err);
    // A failure reported by SQLite on `handle` (may be null) for the document at `documentPath`.
    void setSqlite(int rc, sqlite3 *handle, const QString &documentPath);
    // The document is half of an interrupted save that only an opener that may write can repair.
    void setInterruptedSave(const QByteArray &journal, const QString &why);
    // The document is of format `version`, later than this program reads.
    void setNewerFormat(int version);
    // A file in the journal's place that is not a journal of our saves: it is never rolled back.
    void setForeignJournal(const QByteArray &journal, const QString &reason);
    // A file of `bytes`, too large to be one of our documents: not one of them (47), and its size.
    void setTooLarge(qint64 bytes);
};

} // namespace tfx
