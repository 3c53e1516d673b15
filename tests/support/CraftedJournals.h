// Journals laid beside documents by tests: hostile ones written byte by byte, and a stale real one.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

struct sqlite3;

namespace tfx::test {

// The first header of a rollback journal: magic, no page records, a nonce, the size of the database
// in pages when the save began, the sector size, the page size; zeros up to the sector size.
QByteArray journalHeader(
    std::uint32_t firstPages, std::uint32_t sectorSize = 4096, std::uint32_t pageSize = 4096);

// A journal with no pages whose end names `superJournal` with a valid checksum: rolling it back makes
// SQLite delete that file when no journal listed in it still points back.
QByteArray superJournalNaming(const QByteArray &superJournal, std::uint32_t firstPages);

// The page size and page count the header of the document at `path` gives.
std::uint32_t documentPageSize(const QString &path);
std::uint32_t documentPageCount(const QString &path);

// Starts a save of the document at `path` that has deleted the stored record and already written new
// pages over the file (a tiny cache makes SQLite spill them), its hot journal beside it; it is not
// committed. Ending the process now leaves what a crash in the middle of a save leaves.
sqlite3 *beginInterruptedSave(const QString &path);

// A save of the document at `path` cut short, as a crash would leave it: the half-written document
// and its hot journal, taken while the save ran. The document itself is left as it was.
struct InterruptedSave
{
    QByteArray document;
    QByteArray journal;
};
InterruptedSave interruptedSave(const QString &path);

} // namespace tfx::test
