// Which file a path names now, and when it was written: enough to tell another program's write from ours.
#pragma once

#include <QString>

#include <cstdint>

namespace tfx {

// The file at a path as the kernel sees it: device and inode say which file it is, size and
// modification time whether it was written since.
struct FileIdentity
{
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const FileIdentity &) const = default;
};

// The identity of the file `path` names (links followed, as the store opens it); `exists` false when
// there is none. Only stat: a descriptor of ours closed on the open document would drop SQLite's locks.
FileIdentity fileIdentityOf(const QString &path);

} // namespace tfx
