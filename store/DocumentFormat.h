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

// The newest document format this program reads and writes. Version 1 holds the record table alone;
// version 2 adds the table of the household's plan settings beside it; version 3 adds the table of the
// budget's own line names to both.
inline constexpr int kDocumentFormatVersion = 3;

// The SQL that turns an empty database into an empty document (of version 1: a document only becomes
// version 2 when plan settings are stored in it).
std::string newDocumentSql();

// The SQL that adds the plan settings table to a version-1 document and makes it version 2.
std::string planTableUpgradeSql();
// The SQL that makes a document of `version` (1 or 2) version 3: the tables it lacks, empty.
std::string lineNamesUpgradeSql(int version);

// The journal that SQLite would roll back into the document at `path`, open on `fd`, judged by the
// document's own page size and length; `journal` gets its path. A write-ahead file beside the
// document is foreign too, and then `journal` names that file.
JournalFinding journalBeside(const QByteArray &path, int fd, QByteArray &journal);

// Checks the SQLite header of the document at `path`, open on `fd`, before SQLite sees the file at
// all, and the journal beside it; a reader (`writing` false) cannot repair an interrupted save.
bool checkHeader(const QByteArray &path, int fd, bool writing, StoreError &error);

// The whole file open on `db` is sound, and it is exactly the schema of its format version with
// records of our size; `version` gets that version. A later version than ours is refused with
// NewerDocumentFormat, naming it.
bool checkContents(sqlite3 *db, const QString &documentPath, StoreError &error, int &version);

} // namespace tfx
