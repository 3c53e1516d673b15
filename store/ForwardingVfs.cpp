// The forwarding VFS: SQLite's calls, as C function pointers, on to the virtual functions and the target.
#include "store/ForwardingVfs.h"

#include <cstdlib>

namespace tfx {

namespace {

// The cast relies on `base` sitting at the start of ForwardedFile: SQLite passes the address of
// the block it allocated and knows it only as a sqlite3_file.
ForwardedFile *forwarded(sqlite3_file *file)
{
    return reinterpret_cast<ForwardedFile *>(file);
}

// For the calls that have no virtual function. It holds only between a successful open and the
// close, as `real` is null outside that span.
sqlite3_file *realOf(sqlite3_file *file)
{
    return forwarded(file)->real;
}

} // namespace

// Lambdas without captures convert to the C function pointers SQLite wants, so the object travels
// in `pAppData`. `name` is kept as a pointer and must outlive the registration. `fileSize` is what
// SQLite allocates for each file, so a subclass with a larger file struct must pass that struct's
// size, as GuardVfs does with GuardFile; otherwise its extra fields would lie past the block.
ForwardingVfs::ForwardingVfs(const char *name, int fileSize)
{
    m_vfs.iVersion = 2;
    m_vfs.szOsFile = fileSize;
    m_vfs.zName = name;
    m_vfs.pAppData = this;
    m_vfs.xOpen = [](sqlite3_vfs *vfs, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags) {
        ForwardedFile *forwardedFile = forwarded(file);
        // Cleared before the virtual open can fail: SQLite reads `pMethods` even after an error to
        // decide whether to call xClose. The VFS is stored in the file because the file methods
        // receive no VFS argument.
        forwardedFile->base.pMethods = nullptr;
        forwardedFile->vfs = of(vfs);
        forwardedFile->real = nullptr;
        return of(vfs)->open(name, forwardedFile, flags, outFlags);
    };
    m_vfs.xDelete
        = [](sqlite3_vfs *vfs, const char *name, int syncDir) { return of(vfs)->remove(name, syncDir); };
    m_vfs.xAccess = [](sqlite3_vfs *vfs, const char *name, int flags, int *out) {
        // The target must get itself as first argument, not this VFS, since its functions may read
        // their own `pAppData` from it.
        sqlite3_vfs *target = of(vfs)->target();
        return target->xAccess(target, name, flags, out);
    };
    m_vfs.xFullPathname = [](sqlite3_vfs *vfs, const char *name, int size, char *out) {
        sqlite3_vfs *target = of(vfs)->target();
        return target->xFullPathname(target, name, size, out);
    };
    m_vfs.xDlOpen = [](sqlite3_vfs *vfs, const char *name) { return of(vfs)->dlOpen(name); };
    m_vfs.xDlError = [](sqlite3_vfs *vfs, int size, char *out) { of(vfs)->dlError(size, out); };
    m_vfs.xDlSym = [](sqlite3_vfs *vfs, void *handle, const char *symbol) {
        sqlite3_vfs *target = of(vfs)->target();
        return target->xDlSym(target, handle, symbol);
    };
    m_vfs.xDlClose = [](sqlite3_vfs *vfs, void *handle) {
        sqlite3_vfs *target = of(vfs)->target();
        target->xDlClose(target, handle);
    };
    m_vfs.xRandomness = [](sqlite3_vfs *vfs, int size, char *out) {
        sqlite3_vfs *target = of(vfs)->target();
        return target->xRandomness(target, size, out);
    };
    m_vfs.xSleep = [](sqlite3_vfs *vfs, int micro) {
        sqlite3_vfs *target = of(vfs)->target();
        return target->xSleep(target, micro);
    };
    m_vfs.xCurrentTime = [](sqlite3_vfs *vfs, double *out) {
        sqlite3_vfs *target = of(vfs)->target();
        return target->xCurrentTime(target, out);
    };
    m_vfs.xGetLastError = [](sqlite3_vfs *vfs, int size, char *out) {
        sqlite3_vfs *target = of(vfs)->target();
        return target->xGetLastError ? target->xGetLastError(target, size, out) : 0;
    };
    m_vfs.xCurrentTimeInt64 = [](sqlite3_vfs *vfs, sqlite3_int64 *out) {
        sqlite3_vfs *target = of(vfs)->target();
        // The version is tested first: a version 1 VFS struct need not contain the
        // xCurrentTimeInt64 field at all.
        if (target->iVersion >= 2 && target->xCurrentTimeInt64)
            return target->xCurrentTimeInt64(target, out);
        // The older call gives days as a fraction, the newer one milliseconds, at 86,400,000 to
        // the day: 2.5 days become 216,000,000.
        double days = 0;
        const int rc = target->xCurrentTime(target, &days);
        *out = sqlite3_int64(days * 86400000.0);
        return rc;
    };
}

// SQLite is initialized first so that its built-in VFS is registered by the time `target` looks
// for one. A subclass whose target is the current default must not be installed as the default, or
// it would forward to itself without end.
void ForwardingVfs::install(bool makeDefault)
{
    sqlite3_initialize();
    m_vfs.mxPathname = target()->mxPathname;
    sqlite3_vfs_register(&m_vfs, makeDefault ? 1 : 0);
}

int ForwardingVfs::open(sqlite3_filename name, ForwardedFile *file, int flags, int *outFlags)
{
    sqlite3_vfs *below = target();
    // The target's file needs a block of the target's own size. Zeroing it keeps `pMethods` null
    // if xOpen fails before setting it.
    file->real = static_cast<sqlite3_file *>(std::calloc(1, std::size_t(below->szOsFile)));
    if (!file->real)
        return SQLITE_NOMEM;
    const int rc = below->xOpen(below, name, file->real, flags, outFlags);
    // Without a real file there is nothing to close: SQLite calls xClose only when pMethods is set.
    if (file->real->pMethods) {
        // The test is on `pMethods`, not on `rc`, because a failed open may still leave a file
        // that needs closing.
        file->base.pMethods = &fileMethods();
    } else {
        std::free(file->real);
        file->real = nullptr;
    }
    return rc;
}

// The real file is freed even when its close fails, and the error is passed up. An override that
// needs `real` must use it before calling this.
int ForwardingVfs::close(ForwardedFile *file)
{
    const int rc = file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
    std::free(file->real);
    file->real = nullptr;
    return rc;
}

int ForwardingVfs::read(ForwardedFile *file, void *buffer, int amount, sqlite3_int64 offset)
{
    return file->real->pMethods->xRead(file->real, buffer, amount, offset);
}

int ForwardingVfs::write(ForwardedFile *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    return file->real->pMethods->xWrite(file->real, buffer, amount, offset);
}

int ForwardingVfs::sync(ForwardedFile *file, int flags)
{
    return file->real->pMethods->xSync(file->real, flags);
}

// An override must answer its own opcodes before coming here, as GuardVfs does; the rest get the
// target's answer.
int ForwardingVfs::fileControl(ForwardedFile *file, int op, void *arg)
{
    return file->real->pMethods->xFileControl(file->real, op, arg);
}

int ForwardingVfs::remove(const char *name, int syncDir)
{
    sqlite3_vfs *below = target();
    return below->xDelete(below, name, syncDir);
}

void *ForwardingVfs::dlOpen(const char *name)
{
    sqlite3_vfs *below = target();
    return below->xDlOpen(below, name);
}

void ForwardingVfs::dlError(int size, char *out)
{
    sqlite3_vfs *below = target();
    below->xDlError(below, size, out);
}

// One table serves all instances, since each function finds its VFS through the file it is given.
const sqlite3_io_methods &ForwardingVfs::fileMethods()
{
    static const sqlite3_io_methods methods = [] {
        sqlite3_io_methods m {};
        // Version 1 offers neither shared memory nor memory mapping, so SQLite does not look for
        // those methods.
        m.iVersion = 1;
        m.xClose = [](sqlite3_file *file) { return forwarded(file)->vfs->close(forwarded(file)); };
        m.xRead = [](sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset) {
            return forwarded(file)->vfs->read(forwarded(file), buffer, amount, offset);
        };
        m.xWrite = [](sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset) {
            return forwarded(file)->vfs->write(forwarded(file), buffer, amount, offset);
        };
        // Truncation, size and locking go straight to the real file, so a subclass cannot
        // intercept them.
        m.xTruncate = [](sqlite3_file *file, sqlite3_int64 size) {
            return realOf(file)->pMethods->xTruncate(realOf(file), size);
        };
        m.xSync = [](sqlite3_file *file, int flags) {
            return forwarded(file)->vfs->sync(forwarded(file), flags);
        };
        m.xFileSize = [](sqlite3_file *file, sqlite3_int64 *size) {
            return realOf(file)->pMethods->xFileSize(realOf(file), size);
        };
        m.xLock = [](sqlite3_file *file, int level) {
            return realOf(file)->pMethods->xLock(realOf(file), level);
        };
        m.xUnlock = [](sqlite3_file *file, int level) {
            return realOf(file)->pMethods->xUnlock(realOf(file), level);
        };
        m.xCheckReservedLock = [](sqlite3_file *file, int *out) {
            return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out);
        };
        m.xFileControl = [](sqlite3_file *file, int op, void *arg) {
            return forwarded(file)->vfs->fileControl(forwarded(file), op, arg);
        };
        m.xSectorSize = [](sqlite3_file *file) { return realOf(file)->pMethods->xSectorSize(realOf(file)); };
        m.xDeviceCharacteristics
            = [](sqlite3_file *file) { return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file)); };
        return m;
    }();
    return methods;
}

} // namespace tfx
