// What makes a file one of our documents: its SQLite header and its exact schema.
#pragma once

#include "store/JournalCheck.h"

#include <QByteArray>
#include <QString>

#include <string>

struct sqlite3;

namespace tfx {

struct StoreError;

// Our documents hold one or two records; anything far larger is not one of them.
inline constexpr qint64 kMaxDocumentBytes = 64LL * 1024 * 1024;

// The SQL that turns an empty database into an empty document.
std::string newDocumentSql();

// The journal that SQLite would roll back into the document at `path`, open on `fd`, judged by the
// document's own page size and length; `journal` gets its path. A write-ahead file beside the
// document is foreign too, and then `journal` names that file.
JournalFinding journalBeside(const QByteArray &path, int fd, QByteArray &journal);

// Checks the SQLite header of the document at `path`, open on `fd`, before SQLite sees the file at
// all, and the journal beside it; a reader (`writing` false) cannot repair an interrupted save.
bool checkHeader(const QByteArray &path, int fd, bool writing, StoreError &error);

// The whole file open on `db` is sound, and it is exactly our schema with records of our size.
bool checkContents(sqlite3 *db, const QString &documentPath, StoreError &error);

} // namespace tfx
