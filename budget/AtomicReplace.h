// A new document built beside its target and renamed over it: a crash leaves the old file or the new.
#pragma once

#include <QByteArray>

namespace tfx {

struct StoreError;

// A temporary file beside `target`; returns its descriptor (or -1 with errno) and its path.
int makeTemporaryBeside(const QByteArray &target, QByteArray &tempPath);
int currentUmask();
bool writeAll(int fd, const char *data, qint64 size);

// Renames the finished new document `temp` over `target`. A journal left under the target's name
// would be rolled back onto the new file at its first open, so it goes first; afterwards the placed
// file must be ours and stand alone.
bool placeNewDocument(const QByteArray &temp, const QByteArray &target, StoreError &error);

} // namespace tfx
