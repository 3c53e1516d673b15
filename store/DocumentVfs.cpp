// The guarding VFS of document connections: a document file is data, and whatever its journal names,
// rolling it back may touch nothing but the document and that journal.
#include "store/DocumentVfs.h"

#include "store/ForwardingVfs.h"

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

// The default VFS other than this one, looked up at every call: one may be installed over it later.
sqlite3_vfs *realVfs()
{
    return sqlite3_vfs_find(nullptr);
}

struct GuardFile : ForwardedFile
{
    char *document; // the canonical name of an open document, or null
    int *closeError; // where a failed close reports its errno, or null
};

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
    file->document = nullptr;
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

class GuardVfs : public ForwardingVfs
{
public:
    GuardVfs()
        : ForwardingVfs(kVfsName, int(sizeof(GuardFile)))
    { }

protected:
    sqlite3_vfs *target() const override { return realVfs(); }

    int open(sqlite3_filename name, ForwardedFile *file, int flags, int *outFlags) override
    {
        auto *guard = static_cast<GuardFile *>(file);
        guard->document = nullptr;
        guard->closeError = nullptr;
        std::string canonical;
        if (!mayOpen(name, flags, canonical))
            return SQLITE_CANTOPEN;
        const int rc = ForwardingVfs::open(name, file, flags, outFlags);
        if (file->base.pMethods && name && (flags & SQLITE_OPEN_MAIN_DB)) {
            guard->document = strdup(canonical.c_str());
            OpenDocuments &documents = openDocuments();
            const std::lock_guard lock(documents.mutex);
            documents.names.insert(canonical);
        }
        return rc;
    }

    int close(ForwardedFile *file) override
    {
        auto *guard = static_cast<GuardFile *>(file);
        const int rc = ForwardingVfs::close(file);
        if (rc != SQLITE_OK && guard->closeError) {
            sqlite3_vfs *below = target();
            const int err = below->xGetLastError ? below->xGetLastError(below, 0, nullptr) : 0;
            *guard->closeError = err != 0 ? err : EIO;
        }
        forget(guard);
        return rc;
    }

    int fileControl(ForwardedFile *file, int op, void *arg) override
    {
        if (op == kWatchCloseOpcode) {
            static_cast<GuardFile *>(file)->closeError = static_cast<int *>(arg);
            return SQLITE_OK;
        }
        return ForwardingVfs::fileControl(file, op, arg);
    }

    // The name may come from a journal's own bytes (a super-journal): only our journals go.
    int remove(const char *name, int syncDir) override
    {
        if (!name || !isJournalOfOpenDocument(canonicalName(name)))
            return SQLITE_IOERR_DELETE;
        return ForwardingVfs::remove(name, syncDir);
    }

    void *dlOpen(const char *) override
    {
        return nullptr; // documents load no extensions
    }
    void dlError(int size, char *out) override { sqlite3_snprintf(size, out, "extensions are not loaded"); }
};

} // namespace

const char *documentVfsName()
{
    // Never destroyed: SQLite may call it until the process ends.
    static GuardVfs *const guard = [] {
        auto *vfs = new GuardVfs;
        vfs->install(false); // never the default
        return vfs;
    }();
    return guard->name();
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
