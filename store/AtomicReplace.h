// A document replaced by one built beside it and renamed over it: a crash leaves the old file or the new.
#pragma once

#include <QByteArray>

#include <functional>

namespace tfx {

struct StoreError;

// Replaces the file at `target` by a new one, built beside it: `write` fills the new file, open on
// `fd` at `tempPath` with the permissions of a new file, and returns false with `error` set when it
// cannot. The finished file is renamed over the target, and a stale journal or write-ahead file of
// the target goes first.
// A target that a program of ours holds open is not replaced (code 32). False, with `error` set, on
// any failure; until the rename the target is untouched and the new file is removed.
bool replaceDocument(const QByteArray &target,
    const std::function<bool(int fd, const QByteArray &tempPath)> &write, StoreError &error);

} // namespace tfx
