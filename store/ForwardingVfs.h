// An SQLite VFS that hands every call on to another VFS: the base of VFSes that change a few calls.
#pragma once

#include <sqlite3.h>

namespace tfx {

class ForwardingVfs;

// An open file of a forwarding VFS; a VFS that keeps more per file derives its own file from this one and
// gives its size to the constructor.
struct ForwardedFile
{
    sqlite3_file base; // first, so that SQLite's sqlite3_file is this
    ForwardingVfs *vfs;
    sqlite3_file *real; // the file of the VFS below, allocated at open: its size is that VFS's
};

// Every call goes to the VFS `target()` returns, through the virtual functions below; a VFS overrides
// those it changes. Files keep no shared memory and no mapping: documents use a rollback journal.
// An object lives as long as SQLite may use it, so in practice until the process ends.
class ForwardingVfs
{
public:
    ForwardingVfs(const char *name, int fileSize = int(sizeof(ForwardedFile)));
    virtual ~ForwardingVfs() = default;
    ForwardingVfs(const ForwardingVfs &) = delete;
    ForwardingVfs &operator=(const ForwardingVfs &) = delete;

    // Registers the VFS with SQLite, as the default one when `makeDefault` is set. Once is enough.
    void install(bool makeDefault);
    const char *name() const { return m_vfs.zName; }

protected:
    // The VFS the calls go to.
    virtual sqlite3_vfs *target() const = 0;

    // Opens `name` in `file->real` through the target; on return SQLite may use the file only when
    // `file->base.pMethods` is set, and then it calls close().
    virtual int open(sqlite3_filename name, ForwardedFile *file, int flags, int *outFlags);
    // Closes and frees the target's file. A failed close has closed the file all the same.
    virtual int close(ForwardedFile *file);
    virtual int read(ForwardedFile *file, void *buffer, int amount, sqlite3_int64 offset);
    virtual int write(ForwardedFile *file, const void *buffer, int amount, sqlite3_int64 offset);
    virtual int sync(ForwardedFile *file, int flags);
    virtual int fileControl(ForwardedFile *file, int op, void *arg);
    virtual int remove(const char *name, int syncDir);
    // Loading extensions: dlOpen's null refuses, and then SQLite asks dlError why.
    virtual void *dlOpen(const char *name);
    virtual void dlError(int size, char *out);

private:
    static ForwardingVfs *of(sqlite3_vfs *vfs) { return static_cast<ForwardingVfs *>(vfs->pAppData); }
    static const sqlite3_io_methods &fileMethods();

    sqlite3_vfs m_vfs {};
};

} // namespace tfx
