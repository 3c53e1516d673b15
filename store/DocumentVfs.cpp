// The guarding VFS of document connections: a document file is data, and whatever its journal names,
// rolling it back may touch nothing but the document and that journal.
#include "store/DocumentVfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include <sys/stat.h>

namespace tfx {

namespace {

constexpr const char *kVfsName = "tfxdocument";
constexpr const char *kJournalSuffix = "-journal";
// Our own file control: SQLite leaves opcodes above 100 to VFSes.
constexpr int kWatchCloseOpcode = 0x54460001;

// The documents open through the guard, by canonical name; a name may be open more than once.
struct OpenDocuments
{
    std::mutex mutex;
    std::multiset<std::string> names;
};

OpenDocuments &openDocuments()
{
    static OpenDocuments documents;
    return documents;
}

std::string canonicalName(const char *name)
{
    const std::string path(name);
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    char resolved[PATH_MAX];
    if (last.empty() || last == "." || last == ".." || !::realpath(folder.c_str(), resolved))
        return {};
    std::string out(resolved);
    if (out != "/")
        out += '/';
    return out + last;
}

// A journal of a document open through the guard, by canonical name.
bool isJournalOfOpenDocument(const std::string &canonical)
{
    const std::size_t suffix = std::strlen(kJournalSuffix);
    if (canonical.size() <= suffix
        || canonical.compare(canonical.size() - suffix, suffix, kJournalSuffix) != 0)
        return false;
    OpenDocuments &documents = openDocuments();
    const std::lock_guard lock(documents.mutex);
    return documents.names.count(canonical.substr(0, canonical.size() - suffix)) > 0;
}

// The default VFS other than this one, looked up at every call: tests may install one over it.
sqlite3_vfs *realVfs()
{
    return sqlite3_vfs_find(nullptr);
}

struct GuardFile
{
    sqlite3_file base;
    sqlite3_file *real; // allocated here: its size depends on the VFS that opened it
    char *document; // the canonical name of an open document, or null
    int *closeError; // where a failed close reports its errno, or null
};

sqlite3_file *realOf(sqlite3_file *file)
{
    return reinterpret_cast<GuardFile *>(file)->real;
}

void forget(GuardFile *file)
{
    if (file->document) {
        OpenDocuments &documents = openDocuments();
        const std::lock_guard lock(documents.mutex);
        const auto found = documents.names.find(file->document);
        if (found != documents.names.end())
            documents.names.erase(found);
    }
    std::free(file->document);
    std::free(file->real);
    file->document = nullptr;
    file->real = nullptr;
}

int guardClose(sqlite3_file *file)
{
    auto *guard = reinterpret_cast<GuardFile *>(file);
    const int rc = guard->real->pMethods ? guard->real->pMethods->xClose(guard->real) : SQLITE_OK;
    if (rc != SQLITE_OK && guard->closeError) {
        sqlite3_vfs *vfs = realVfs();
        const int err = vfs->xGetLastError ? vfs->xGetLastError(vfs, 0, nullptr) : 0;
        *guard->closeError = err != 0 ? err : EIO;
    }
    forget(guard);
    return rc;
}
int guardRead(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    return realOf(file)->pMethods->xRead(realOf(file), buffer, amount, offset);
}
int guardWrite(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    return realOf(file)->pMethods->xWrite(realOf(file), buffer, amount, offset);
}
int guardTruncate(sqlite3_file *file, sqlite3_int64 size)
{
    return realOf(file)->pMethods->xTruncate(realOf(file), size);
}
int guardSync(sqlite3_file *file, int flags)
{
    return realOf(file)->pMethods->xSync(realOf(file), flags);
}
int guardFileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}
int guardLock(sqlite3_file *file, int level)
{
    return realOf(file)->pMethods->xLock(realOf(file), level);
}
int guardUnlock(sqlite3_file *file, int level)
{
    return realOf(file)->pMethods->xUnlock(realOf(file), level);
}
int guardCheckReservedLock(sqlite3_file *file, int *out)
{
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out);
}
int guardFileControl(sqlite3_file *file, int op, void *arg)
{
    if (op == kWatchCloseOpcode) {
        reinterpret_cast<GuardFile *>(file)->closeError = static_cast<int *>(arg);
        return SQLITE_OK;
    }
    return realOf(file)->pMethods->xFileControl(realOf(file), op, arg);
}
int guardSectorSize(sqlite3_file *file)
{
    return realOf(file)->pMethods->xSectorSize(realOf(file));
}
int guardDeviceCharacteristics(sqlite3_file *file)
{
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}

const sqlite3_io_methods &guardMethods()
{
    static const sqlite3_io_methods methods = [] {
        sqlite3_io_methods m {};
        m.iVersion = 1; // no shared memory and no mapping: documents use a rollback journal
        m.xClose = guardClose;
        m.xRead = guardRead;
        m.xWrite = guardWrite;
        m.xTruncate = guardTruncate;
        m.xSync = guardSync;
        m.xFileSize = guardFileSize;
        m.xLock = guardLock;
        m.xUnlock = guardUnlock;
        m.xCheckReservedLock = guardCheckReservedLock;
        m.xFileControl = guardFileControl;
        m.xSectorSize = guardSectorSize;
        m.xDeviceCharacteristics = guardDeviceCharacteristics;
        return m;
    }();
    return methods;
}

// Whether a file of this name and kind may be opened at all.
bool mayOpen(const char *name, int flags, std::string &canonical)
{
    if (!name)
        return true; // an unnamed temporary file, removed when closed
    canonical = canonicalName(name);
    if (canonical.empty())
        return false;
    if (flags & SQLITE_OPEN_MAIN_DB)
        return true; // the document the connection was opened on: no attached ones are allowed
    if (!(flags & SQLITE_OPEN_MAIN_JOURNAL) || !isJournalOfOpenDocument(canonical))
        return false; // a super-journal, a WAL file or any other file is none of ours
    // A journal that is a link would be written, and read back at the next rollback, wherever it points.
    struct stat st
    {
    };
    return ::lstat(name, &st) != 0 || S_ISREG(st.st_mode);
}

int guardOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *guard = reinterpret_cast<GuardFile *>(file);
    guard->base.pMethods = nullptr;
    guard->real = nullptr;
    guard->document = nullptr;
    guard->closeError = nullptr;
    std::string canonical;
    if (!mayOpen(name, flags, canonical))
        return SQLITE_CANTOPEN;
    sqlite3_vfs *real = realVfs();
    guard->real = static_cast<sqlite3_file *>(std::calloc(1, std::size_t(real->szOsFile)));
    if (!guard->real)
        return SQLITE_NOMEM;
    const int rc = real->xOpen(real, name, guard->real, flags, outFlags);
    if (guard->real->pMethods && name && (flags & SQLITE_OPEN_MAIN_DB)) {
        guard->document = strdup(canonical.c_str());
        OpenDocuments &documents = openDocuments();
        const std::lock_guard lock(documents.mutex);
        documents.names.insert(canonical);
    }
    // Without a real file there is nothing to close: SQLite calls xClose only when pMethods is set.
    if (guard->real->pMethods)
        guard->base.pMethods = &guardMethods();
    else
        forget(guard);
    return rc;
}

int guardDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    // The name may come from a journal's own bytes (a super-journal): only our journals go.
    if (!name || !isJournalOfOpenDocument(canonicalName(name)))
        return SQLITE_IOERR_DELETE;
    return realVfs()->xDelete(realVfs(), name, syncDir);
}
int guardAccess(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return realVfs()->xAccess(realVfs(), name, flags, out);
}
int guardFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return realVfs()->xFullPathname(realVfs(), name, size, out);
}
void *guardDlOpen(sqlite3_vfs *, const char *)
{
    return nullptr; // documents load no extensions
}
void guardDlError(sqlite3_vfs *, int size, char *out)
{
    sqlite3_snprintf(size, out, "extensions are not loaded");
}
void (*guardDlSym(sqlite3_vfs *, void *, const char *))(void)
{
    return nullptr;
}
void guardDlClose(sqlite3_vfs *, void *) { }
int guardRandomness(sqlite3_vfs *, int size, char *out)
{
    return realVfs()->xRandomness(realVfs(), size, out);
}
int guardSleep(sqlite3_vfs *, int micro)
{
    return realVfs()->xSleep(realVfs(), micro);
}
int guardCurrentTime(sqlite3_vfs *, double *out)
{
    return realVfs()->xCurrentTime(realVfs(), out);
}
int guardGetLastError(sqlite3_vfs *, int size, char *out)
{
    return realVfs()->xGetLastError ? realVfs()->xGetLastError(realVfs(), size, out) : 0;
}
int guardCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out)
{
    sqlite3_vfs *real = realVfs();
    if (real->iVersion >= 2 && real->xCurrentTimeInt64)
        return real->xCurrentTimeInt64(real, out);
    double days = 0;
    const int rc = real->xCurrentTime(real, &days);
    *out = sqlite3_int64(days * 86400000.0);
    return rc;
}

sqlite3_vfs *registerGuard()
{
    sqlite3_initialize();
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs v {};
        v.iVersion = 2;
        v.szOsFile = int(sizeof(GuardFile));
        v.mxPathname = realVfs()->mxPathname;
        v.zName = kVfsName;
        v.xOpen = guardOpen;
        v.xDelete = guardDelete;
        v.xAccess = guardAccess;
        v.xFullPathname = guardFullPathname;
        v.xDlOpen = guardDlOpen;
        v.xDlError = guardDlError;
        v.xDlSym = guardDlSym;
        v.xDlClose = guardDlClose;
        v.xRandomness = guardRandomness;
        v.xSleep = guardSleep;
        v.xCurrentTime = guardCurrentTime;
        v.xGetLastError = guardGetLastError;
        v.xCurrentTimeInt64 = guardCurrentTimeInt64;
        return v;
    }();
    sqlite3_vfs_register(&vfs, 0);
    return &vfs;
}

} // namespace

const char *documentVfsName()
{
    static const sqlite3_vfs *registered = registerGuard();
    return registered->zName;
}

void watchDocumentClose(sqlite3 *db, int *systemError)
{
    sqlite3_file_control(db, "main", kWatchCloseOpcode, systemError);
}

QByteArray journalPathOf(const QByteArray &documentPath)
{
    sqlite3_initialize();
    sqlite3_vfs *real = realVfs();
    const auto full = std::make_unique<char[]>(std::size_t(real->mxPathname) + 1);
    // A resolved link is reported as SQLITE_OK with extra bits.
    const int rc = real->xFullPathname(real, documentPath.constData(), real->mxPathname + 1, full.get());
    if ((rc & 0xff) != SQLITE_OK)
        return documentPath + kJournalSuffix;
    return QByteArray(full.get()) + kJournalSuffix;
}

QByteArray canonicalFileName(const QByteArray &path)
{
    return QByteArray::fromStdString(canonicalName(path.constData()));
}

} // namespace tfx
