// SQLite VFS shim that passes every call through to the real VFS unless a fault is armed for it.
#include "support/FaultVfs.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace tfx::test {

namespace {

struct FaultState
{
    bool armed = false;
    FaultOp op = FaultOp::Write;
    int nth = 0;
    bool persistent = false;
    bool fired = false;
    std::array<int, 5> calls {};
};

FaultState g_state;
sqlite3_vfs *g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

// Counts the call and tells whether it must fail.
bool shouldFail(FaultOp op)
{
    int &count = g_state.calls[static_cast<std::size_t>(op)];
    ++count;
    if (!g_state.armed || g_state.op != op)
        return false;
    if (count == g_state.nth || (g_state.persistent && count > g_state.nth)) {
        g_state.fired = true;
        return true;
    }
    return false;
}

struct FaultFile
{
    sqlite3_file base;
    sqlite3_file *real;
};

sqlite3_file *realOf(sqlite3_file *file)
{
    return reinterpret_cast<FaultFile *>(file)->real;
}

int faultClose(sqlite3_file *file)
{
    sqlite3_file *real = realOf(file);
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    if (shouldFail(FaultOp::Close)) {
        errno = EIO;
        return SQLITE_IOERR_CLOSE;
    }
    return rc;
}
int faultRead(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    if (shouldFail(FaultOp::Read))
        return SQLITE_IOERR_READ;
    return realOf(file)->pMethods->xRead(realOf(file), buffer, amount, offset);
}
int faultWrite(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    if (shouldFail(FaultOp::Write))
        return SQLITE_FULL;
    return realOf(file)->pMethods->xWrite(realOf(file), buffer, amount, offset);
}
int faultTruncate(sqlite3_file *file, sqlite3_int64 size)
{
    return realOf(file)->pMethods->xTruncate(realOf(file), size);
}
int faultSync(sqlite3_file *file, int flags)
{
    if (shouldFail(FaultOp::Sync))
        return SQLITE_IOERR_FSYNC;
    return realOf(file)->pMethods->xSync(realOf(file), flags);
}
int faultFileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}
int faultLock(sqlite3_file *file, int level)
{
    return realOf(file)->pMethods->xLock(realOf(file), level);
}
int faultUnlock(sqlite3_file *file, int level)
{
    return realOf(file)->pMethods->xUnlock(realOf(file), level);
}
int faultCheckReservedLock(sqlite3_file *file, int *out)
{
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out);
}
int faultFileControl(sqlite3_file *file, int op, void *arg)
{
    return realOf(file)->pMethods->xFileControl(realOf(file), op, arg);
}
int faultSectorSize(sqlite3_file *file)
{
    return realOf(file)->pMethods->xSectorSize(realOf(file));
}
int faultDeviceCharacteristics(sqlite3_file *file)
{
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}

int faultOpen(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *wrapper = reinterpret_cast<FaultFile *>(file);
    wrapper->real = reinterpret_cast<sqlite3_file *>(wrapper + 1);
    std::memset(wrapper->real, 0, static_cast<std::size_t>(g_real->szOsFile));
    const int rc = g_real->xOpen(g_real, name, wrapper->real, flags, outFlags);
    // Without a real file there is nothing to close: SQLite calls xClose only when pMethods is set.
    wrapper->base.pMethods = wrapper->real->pMethods ? &g_methods : nullptr;
    return rc;
}
int faultDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    if (shouldFail(FaultOp::Delete))
        return SQLITE_IOERR_DELETE;
    return g_real->xDelete(g_real, name, syncDir);
}
int faultAccess(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return g_real->xAccess(g_real, name, flags, out);
}
int faultFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return g_real->xFullPathname(g_real, name, size, out);
}
void *faultDlOpen(sqlite3_vfs *, const char *name)
{
    return g_real->xDlOpen(g_real, name);
}
void faultDlError(sqlite3_vfs *, int size, char *out)
{
    g_real->xDlError(g_real, size, out);
}
void (*faultDlSym(sqlite3_vfs *, void *handle, const char *symbol))(void)
{
    return g_real->xDlSym(g_real, handle, symbol);
}
void faultDlClose(sqlite3_vfs *, void *handle)
{
    g_real->xDlClose(g_real, handle);
}
int faultRandomness(sqlite3_vfs *, int size, char *out)
{
    return g_real->xRandomness(g_real, size, out);
}
int faultSleep(sqlite3_vfs *, int micro)
{
    return g_real->xSleep(g_real, micro);
}
int faultCurrentTime(sqlite3_vfs *, double *out)
{
    return g_real->xCurrentTime(g_real, out);
}
int faultGetLastError(sqlite3_vfs *, int size, char *out)
{
    return g_real->xGetLastError ? g_real->xGetLastError(g_real, size, out) : 0;
}
int faultCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out)
{
    return g_real->xCurrentTimeInt64(g_real, out);
}

} // namespace

void installFaultVfs()
{
    if (g_real)
        return;
    sqlite3_initialize();
    g_real = sqlite3_vfs_find(nullptr);

    g_methods = {};
    g_methods.iVersion = 1; // no shared memory: documents use a rollback journal
    g_methods.xClose = faultClose;
    g_methods.xRead = faultRead;
    g_methods.xWrite = faultWrite;
    g_methods.xTruncate = faultTruncate;
    g_methods.xSync = faultSync;
    g_methods.xFileSize = faultFileSize;
    g_methods.xLock = faultLock;
    g_methods.xUnlock = faultUnlock;
    g_methods.xCheckReservedLock = faultCheckReservedLock;
    g_methods.xFileControl = faultFileControl;
    g_methods.xSectorSize = faultSectorSize;
    g_methods.xDeviceCharacteristics = faultDeviceCharacteristics;

    g_vfs = {};
    g_vfs.iVersion = 2;
    g_vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "tfxfault";
    g_vfs.xOpen = faultOpen;
    g_vfs.xDelete = faultDelete;
    g_vfs.xAccess = faultAccess;
    g_vfs.xFullPathname = faultFullPathname;
    g_vfs.xDlOpen = faultDlOpen;
    g_vfs.xDlError = faultDlError;
    g_vfs.xDlSym = faultDlSym;
    g_vfs.xDlClose = faultDlClose;
    g_vfs.xRandomness = faultRandomness;
    g_vfs.xSleep = faultSleep;
    g_vfs.xCurrentTime = faultCurrentTime;
    g_vfs.xGetLastError = faultGetLastError;
    g_vfs.xCurrentTimeInt64 = faultCurrentTimeInt64;
    sqlite3_vfs_register(&g_vfs, 1);
}

void armFault(FaultOp op, int nth, bool persistent)
{
    g_state = {};
    g_state.armed = true;
    g_state.op = op;
    g_state.nth = nth;
    g_state.persistent = persistent;
}

void disarmFault()
{
    g_state = {};
}

bool faultFired()
{
    return g_state.fired;
}

} // namespace tfx::test
