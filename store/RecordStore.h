// The keyed record store for one document file, kept as an SQLite database.
#pragma once

#include "budget/BudgetRecord.h"
#include "store/StoreStatus.h"

#include <QByteArray>
#include <QString>

namespace tfx {

// Line names larger than this are not ours: forty short names take far less.
inline constexpr int kMaxLineNamesBytes = 8 * 1024;

enum class AccessMode {
    ReadWriteDenyWrite, // the standard mode: others may still read
    ReadOnly, // tfx-export: never changes the file
};

// Every operation sets the error code and text that StoreStatus reports until the next one.
class RecordStore : public StoreStatus
{
public:
    RecordStore();
    ~RecordStore() override;
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    // codes 0, 2, 32, 47, 52; 5 when the file may not be read (or written, for the standard mode);
    // 60 for a document of a later format, naming its version in the error text.
    // Anything that is not one of our documents gives 47 and is left exactly as it was. A hot journal
    // that is not one of our own saves' is never rolled back: 90, with refusedJournal() naming it.
    void open(const QString &path, AccessMode mode = AccessMode::ReadWriteDenyWrite);
    // An empty document at `path`, replacing a file of that name and removing a stale journal of it.
    void create(const QString &path);
    void close(); // harmless when closed; a failed close of the file has closed it all the same
    // The closed document file byte for byte to `target`, replacing a file there and removing a stale
    // journal of it.
    void copy(const QString &source, const QString &target);
    bool isOpen() const;
    QString name() const; // the path, for warnings

    void setToStart();
    // Reads the next record in storage order into `record`; 33 at the end (then nothing changes).
    void next(BudgetRecord &record);
    // Removes the record last read or added; 33 when there is none.
    void deleteRecord();
    // Appends `record`; it becomes the record last added.
    void add(const BudgetRecord &record);
    // Writes `record` over the record last read or added, in its place: what deleteRecord() and add()
    // leave, in one statement that rewrites only the pages whose bytes change. 33 when there is none.
    void replace(const BudgetRecord &record);

    // The format version of the open document: 1, 2 once plan settings are stored in it, 3 once line
    // names are.
    int formatVersion() const;
    // The household's plan settings as stored; empty when none are (always for version 1).
    QByteArray planSettings();
    // Stores the plan settings, making a version-1 document version 2; the record table and its
    // bytes stay as they are. Within the caller's transaction, or whole on its own.
    void setPlanSettings(const QByteArray &settings);
    // The line names the document keeps, as stored; empty when it keeps none (always below version 3),
    // and when what is stored is larger than any names of ours (kMaxLineNamesBytes) or not bytes at
    // all: such a value is left as it is, unread.
    QByteArray lineNames();
    // Keeps `names` with the document, making it version 3 (the record table and its bytes stay as they
    // are); empty `names` removes the ones kept, and the version stays. Within the caller's
    // transaction, or whole on its own.
    void setLineNames(const QByteArray &names);

    void beginTransaction(int waitMilliseconds = 1000);
    void commit();
    void rollback();

    // "Recover=N": the next open waits up to N seconds for another holder to let the file go.
    // "QUICKSCAN=on"/"off": accepted; reads are always sequential scans.
    void send(const QString &option);
    // Runs SQLite's REINDEX over the open document: 0 when it succeeds, 37 when nothing is open, the
    // code of the failure otherwise. The record table's only key is its row number, which is no index,
    // so REINDEX finds nothing to rebuild; open() never asks for it (it never gives 46).
    void rebuildKeys();

    int recordSize() const { return kRecordSize; }

    StoreCode errorCode() const override;
    QString errorText() const override;
    QString fileErrorText() const override;
    QString fileErrorCode() const override;
    // The file in the journal's place that made the last open or copy fail; empty otherwise. It was
    // left as it was, and so was the document.
    QString refusedJournal() const;
    // The size of the file that the last open refused as larger than any document of ours (code 47);
    // 0 otherwise.
    qint64 refusedSize() const;
    // For code 60: the format version of the document that was refused.
    int newerFormatVersion() const;

private:
    struct Private;
    Private *d;
};

} // namespace tfx
