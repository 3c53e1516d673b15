// Writing a document file and reading back what it holds, for tests that check it from outside the program.
#pragma once

#include "budget/BudgetRecord.h"
#include "store/RecordStore.h"

#include <QByteArray>
#include <QString>

#include <ostream>
#include <vector>

namespace tfx {
// The store's codes in GoogleTest's failure messages, by number as the warnings show them.
inline void PrintTo(StoreCode code, std::ostream *os)
{
    *os << "store code " << static_cast<int>(code);
}
} // namespace tfx

namespace tfx::test {

// Every record of an open store in storage order, from its start.
std::vector<BudgetRecord> readAll(RecordStore &store);

struct StoredRecords
{
    StoreCode openCode = FileNotOpen; // the open's error code; no records unless NoError
    std::vector<BudgetRecord> records;
};

// Opens `path` in `mode`, reads every record and closes it again.
StoredRecords recordsIn(const QString &path, AccessMode mode = AccessMode::ReadOnly);

// A new document at `path` holding `records` in this order; every step is expected to succeed.
void writeDocument(const QString &path, const std::vector<BudgetRecord> &records);

// How many changes have been committed to the document at `path`: SQLite's file change counter (four
// bytes at offset 24 of the header, written by each commit in the rollback-journal mode the documents
// use). -1 when the file cannot be read.
long long committedChanges(const QString &path);

// The file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString &path);

} // namespace tfx::test
