// SQLite VFS shim that passes every call through to the real VFS unless a fault is armed for it.
#include "support/FaultVfs.h"

#include "store/ForwardingVfs.h"

#include <array>
#include <cerrno>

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

class FaultingVfs : public ForwardingVfs
{
public:
    FaultingVfs()
        : ForwardingVfs("tfxfault")
        , m_below(sqlite3_vfs_find(nullptr))
    { }

protected:
    sqlite3_vfs *target() const override { return m_below; }

    int close(ForwardedFile *file) override
    {
        const int rc = ForwardingVfs::close(file);
        if (shouldFail(FaultOp::Close)) {
            errno = EIO;
            return SQLITE_IOERR_CLOSE;
        }
        return rc;
    }
    int read(ForwardedFile *file, void *buffer, int amount, sqlite3_int64 offset) override
    {
        if (shouldFail(FaultOp::Read))
            return SQLITE_IOERR_READ;
        return ForwardingVfs::read(file, buffer, amount, offset);
    }
    int write(ForwardedFile *file, const void *buffer, int amount, sqlite3_int64 offset) override
    {
        if (shouldFail(FaultOp::Write))
            return SQLITE_FULL;
        return ForwardingVfs::write(file, buffer, amount, offset);
    }
    int sync(ForwardedFile *file, int flags) override
    {
        if (shouldFail(FaultOp::Sync))
            return SQLITE_IOERR_FSYNC;
        return ForwardingVfs::sync(file, flags);
    }
    int remove(const char *name, int syncDir) override
    {
        if (shouldFail(FaultOp::Delete))
            return SQLITE_IOERR_DELETE;
        return ForwardingVfs::remove(name, syncDir);
    }

private:
    sqlite3_vfs *m_below; // the default VFS when this one was installed over it
};

} // namespace

void installFaultVfs()
{
    // Never destroyed: SQLite may call it until the process ends.
    static FaultingVfs *const vfs = [] {
        sqlite3_initialize();
        auto *faulting = new FaultingVfs;
        faulting->install(true);
        return faulting;
    }();
    (void)vfs;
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
