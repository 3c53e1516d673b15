// The SQLite VFS that document connections open through: it keeps a document from touching other files.
#pragma once

#include <QByteArray>

struct sqlite3;

namespace tfx {

// The name to pass to sqlite3_open_v2. The VFS is registered on first use (never as the default) and
// wraps whatever VFS is the default when a file is opened, so a VFS installed over the default later
// sits under this one. It refuses to open any named file but a document (the main database) and that
// document's own "-journal", and to delete any file but such a journal of a document it holds open.
// Unnamed temporary files pass.
const char *documentVfsName();

// From now on, closing the document file of `db` (a connection opened through this VFS) writes the
// system's error number into `*systemError` when the close fails; a good close leaves it alone.
// SQLite itself drops that failure. `*systemError` must outlive the connection.
void watchDocumentClose(sqlite3 *db, int *systemError);

// The path SQLite will use for the journal of the document at `documentPath`: the document's full
// path name as SQLite forms it (links resolved) followed by "-journal".
QByteArray journalPathOf(const QByteArray &documentPath);

// `path` with the folder that holds it resolved to its real location and its last part as written:
// the name a file will have once something is renamed to `path`. Empty when the folder does not exist.
QByteArray canonicalFileName(const QByteArray &path);

} // namespace tfx
