// An SQLite VFS shim for tests that fails the nth write, sync, delete, read or close on demand.
#pragma once

namespace tfx::test {

// A failed close has closed the file all the same, and leaves EIO in errno, as close(2) would.
enum class FaultOp { Write, Sync, Delete, Read, Close };

// Registers the shim as SQLite's default VFS (once per process), wrapping the previous default.
void installFaultVfs();
// From now on the `nth` (1-based) call of `op` fails; with `persistent`, every later one fails too.
void armFault(FaultOp op, int nth, bool persistent);
void disarmFault();
// Whether an armed fault has fired since it was armed.
bool faultFired();

} // namespace tfx::test
