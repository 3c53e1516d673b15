// Fuzz target: any document, with any journal beside it, is refused or read, never a crash; a reader
// changes neither file, and no open touches a file outside the fuzzer's own folder.
//
// An input that begins with "JRNL" and a big-endian length holds a document of that length (cut to
// what there is) and then the bytes of its journal; any other input is a document alone.
#include "budget/BudgetRecord.h"
#include "store/RecordStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

using namespace tfx;

constexpr char kJournalMark[] = "JRNL";
const QByteArray kSentinelBytes = "a file of the user's that no document may touch\n";

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

// The fuzzer works in "work"; beside it, "outside" holds a file that journals may name (as
// "../outside/sentinel", relative to the working folder, or through the link "work/sentinel-link").
struct Folders
{
    QTemporaryDir base;
    QString work;
    QString outside;
    QString sentinel;

    Folders()
    {
        if (!base.isValid())
            std::abort();
        const QString root = QDir(base.path()).canonicalPath();
        work = root + QStringLiteral("/work");
        outside = root + QStringLiteral("/outside");
        sentinel = outside + QStringLiteral("/sentinel");
        if (!QDir().mkpath(work) || !QDir().mkpath(outside))
            std::abort();
        writeFile(sentinel, kSentinelBytes);
        if (!QFile::link(sentinel, work + QStringLiteral("/sentinel-link"))
            || ::chdir(QFile::encodeName(work)) != 0)
            std::abort();
    }

    // Nothing outside was created, removed or changed.
    void checkOutside() const
    {
        const QStringList names
            = QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (names != QStringList {QStringLiteral("sentinel")} || contentsOf(sentinel) != kSentinelBytes
            || !QFileInfo(work + QStringLiteral("/sentinel-link")).isSymLink())
            std::abort();
    }
};

void readAll(RecordStore &store)
{
    BudgetRecord record;
    store.setToStart();
    for (int i = 0; i < 1000; ++i) {
        store.next(record);
        if (store.errorCode() != NoError)
            break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Folders folders;
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QByteArray document = input;
    QByteArray journal;
    bool withJournal = false;
    if (input.size() >= 8 && std::memcmp(input.constData(), kJournalMark, 4) == 0) {
        const auto *p = reinterpret_cast<const unsigned char *>(input.constData()) + 4;
        const std::uint32_t length = (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16)
            | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
        document = input.mid(8, qsizetype(std::min<std::uint64_t>(length, std::uint64_t(input.size() - 8))));
        journal = input.mid(8 + document.size());
        withJournal = true;
    }

    const QString path = folders.work + QStringLiteral("/fuzz.tfx");
    const QString journalPath = path + QStringLiteral("-journal");
    writeFile(path, document);
    if (withJournal)
        writeFile(journalPath, journal);
    else
        QFile::remove(journalPath);

    {
        RecordStore reader;
        reader.open(path, AccessMode::ReadOnly);
        if (reader.errorCode() == NoError) {
            readAll(reader);
            reader.close();
        }
    }
    // A read-only open never changes the document or its journal.
    if (contentsOf(path) != document || QFile::exists(journalPath) != withJournal
        || (withJournal && contentsOf(journalPath) != journal))
        std::abort();
    folders.checkOutside();

    // A writer may roll the journal back into the document, and nothing else.
    {
        RecordStore writer;
        writer.open(path, AccessMode::ReadWriteDenyWrite);
        if (writer.errorCode() == NoError) {
            readAll(writer);
            writer.close();
        }
    }
    folders.checkOutside();
    return 0;
}
