// The deny-write lock that keeps a second writer of ours away from a document while it is open.
#pragma once

#include <QByteArray>

#include <utility>

#include <sys/types.h>

namespace tfx {

struct StoreError;

class DocumentLock
{
public:
    DocumentLock() = default;
    ~DocumentLock() { release(); }
    DocumentLock(const DocumentLock &) = delete;
    DocumentLock &operator=(const DocumentLock &) = delete;

    // Opens the document at `path` on a descriptor of our own. A writer also takes the lock,
    // waiting up to `waitSeconds` for another holder to let it go; a reader takes none. False,
    // with `error` set, when the file cannot be had.
    bool take(const QByteArray &path, bool writing, int waitSeconds, StoreError &error);
    // Lets the file go; only after SQLite's own descriptors of it are closed.
    void release();
    // The descriptor `take` opened, or -1.
    int fd() const { return m_fd; }

    // True when this process holds the file with that device and inode open for writing.
    static bool isHeldHere(dev_t device, ino_t inode);
    // True when a running program of ours holds the file open in the standard mode.
    static bool isHeldElsewhere(const QByteArray &path);

private:
    int m_fd = -1;
    std::pair<dev_t, ino_t> m_fileId {};
    bool m_held = false;
};

} // namespace tfx
