// A look at a document's hot journal before SQLite rolls it back: only a journal of our own saves may be.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tfx {

enum class JournalKind {
    None, // no journal, or one SQLite does not roll back (empty, or its header cleared)
    Interrupted, // the journal of an interrupted save of this document: rolling it back repairs it
    Foreign, // anything else: it is not rolled back
};

struct JournalFinding
{
    JournalKind kind = JournalKind::None;
    QString reason; // for Foreign: what is wrong with it, as a phrase for a message
};

// `pageSize` and `documentSize` (bytes) are the document's. A journal is foreign when it is not a plain
// file, does not begin with a journal header, records another page size, an impossible sector size or a
// first size the document never had, is larger than any journal of a document, or ends with the
// name of a super-journal, a file that a rollback would go on to delete.
JournalFinding inspectJournal(const QByteArray &journalPath, std::uint32_t pageSize, qint64 documentSize);

// The suffixes of the write-ahead log and its index. Our documents are never in WAL mode, but SQLite
// takes a `-wal` beside a document as part of it (and cannot open it), so any entry there is foreign.
inline constexpr const char *kWriteAheadSuffixes[] = {"-wal", "-shm"};

// A write-ahead file at `path` (the document's name and one of kWriteAheadSuffixes): None when
// nothing is there, else Foreign, whatever kind of entry it is (a dangling link counts too).
JournalFinding inspectWriteAheadFile(const QByteArray &path);

} // namespace tfx
