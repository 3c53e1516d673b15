// A journal beside a document is data from outside: only one of our own interrupted saves is rolled
// back, and whatever a journal names, no file but the document and its journal is touched.
#include "app/ExportCommand.h"
#include "store/DocumentVfs.h"
#include "store/JournalCheck.h"
#include "store/RecordStore.h"

#include "support/CraftedFiles.h"
#include "support/ReadOnlyDirectory.h"
#include "support/StoredRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace tfx;
using test::fileBytes;

namespace {

const QByteArray kVictimBytes = "Chapter 1. A thesis that took three years.\n";

BudgetRecord budgetWithIncome(int income)
{
    BudgetRecord record;
    record.setIncome(income);
    return record;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// What lies at a path, links not followed: enough to see that nothing there changed.
struct Snapshot
{
    bool exists = false;
    bool link = false;
    bool folder = false;
    QString target;
    QByteArray bytes;

    static Snapshot of(const QString &path)
    {
        const QFileInfo info(path);
        Snapshot s;
        s.exists = info.exists() || info.isSymLink();
        s.link = info.isSymLink();
        s.folder = info.isDir() && !s.link;
        s.target = s.link ? info.symLinkTarget() : QString();
        s.bytes = s.link || s.folder ? QByteArray() : fileBytes(path);
        return s;
    }
    bool operator==(const Snapshot &) const = default;
};

// The crafted journals lie beside the document of tests/data/journals/budget.tfx, in the current folder,
// which also holds the file they name, thesis.tex, and a link to it, notes.
class JournalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Canonical, so that the names the store reports compare equal whatever /tmp is.
        m_base = QDir(m_dir.path()).canonicalPath();
        m_here.emplace(m_base);
        m_document = m_base + QStringLiteral("/budget.tfx");
        m_journal = m_document + QStringLiteral("-journal");
        m_victim = m_base + QStringLiteral("/thesis.tex");
        test::layCrafted(test::craftedPath(QStringLiteral("journals/budget.tfx")), m_document);
        writeFile(m_victim, kVictimBytes);
        ASSERT_TRUE(QFile::link(m_victim, m_base + QStringLiteral("/notes")));
        m_records = test::recordsIn(m_document).records;
        ASSERT_EQ(m_records.size(), 1u);
    }

    QTemporaryDir m_dir;
    std::optional<test::ScopedCurrentDirectory> m_here; // left before the folder goes
    QString m_base;
    QString m_document;
    QString m_journal;
    QString m_victim;
    std::vector<BudgetRecord> m_records; // what the document holds
};

// A file, link or folder in the journal's place that is no journal of our own saves: each entry of
// tests/data/journals/foreign/REASON, where REASON is what the refusal says, with blanks as hyphens.
struct ForeignCase
{
    QString name;
    QString source;
    QString reason;
};

std::vector<ForeignCase> foreignCases()
{
    std::vector<ForeignCase> cases;
    for (const QString &folder : test::craftedCases(QStringLiteral("journals/foreign"))) {
        const QString reason = QFileInfo(folder).fileName();
        for (const QString &source : test::craftedCases(QStringLiteral("journals/foreign/") + reason))
            cases.push_back({reason + QLatin1Char('/') + QFileInfo(source).fileName(), source, reason});
    }
    return cases;
}

// Hyphens read as blanks, so that a folder's name can stand for a phrase.
QString blanksForHyphens(QString text)
{
    return text.replace(QLatin1Char('-'), QLatin1Char(' '));
}

class ForeignJournalTest : public JournalTest
{
protected:
    void removeJournal()
    {
        const Snapshot journal = Snapshot::of(m_journal);
        if (journal.folder)
            QDir(m_journal).removeRecursively();
        else
            QFile::remove(m_journal);
    }
    void expectNothingChanged(const QByteArray &document, const Snapshot &journal)
    {
        EXPECT_EQ(fileBytes(m_document), document) << "the document was changed";
        EXPECT_TRUE(Snapshot::of(m_journal) == journal) << "the journal was changed";
        EXPECT_EQ(fileBytes(m_victim), kVictimBytes) << "the file the journal names was touched";
    }
};

} // namespace

TEST_F(ForeignJournalTest, IsRefusedByEveryOpenAndCopyAndNothingIsTouched)
{
    for (const ForeignCase &c : foreignCases()) {
        SCOPED_TRACE(c.name.toStdString());
        test::layCrafted(c.source, m_journal);
        const QByteArray document = fileBytes(m_document);
        const Snapshot journal = Snapshot::of(m_journal);

        for (AccessMode mode : {AccessMode::ReadWriteDenyWrite, AccessMode::ReadOnly}) {
            SCOPED_TRACE(mode == AccessMode::ReadOnly ? "read-only" : "read-write");
            RecordStore store;
            store.open(m_document, mode);
            EXPECT_EQ(store.errorCode(), FileSystemError);
            EXPECT_FALSE(store.isOpen());
            EXPECT_EQ(store.refusedJournal(), m_journal);
            EXPECT_TRUE(store.fileErrorText().startsWith(m_journal + QStringLiteral(" is in the way")))
                << store.fileErrorText().toStdString();
            EXPECT_TRUE(blanksForHyphens(store.fileErrorText()).contains(blanksForHyphens(c.reason)))
                << store.fileErrorText().toStdString();
            expectNothingChanged(document, journal);
        }

        RecordStore copier;
        const QString target = m_base + QStringLiteral("/copy.tfx");
        copier.copy(m_document, target);
        EXPECT_EQ(copier.errorCode(), FileSystemError);
        EXPECT_EQ(copier.refusedJournal(), m_journal);
        EXPECT_FALSE(QFile::exists(target));
        expectNothingChanged(document, journal);

        // Once it is moved away, the document opens as it was.
        removeJournal();
        ASSERT_FALSE(Snapshot::of(m_journal).exists);
        const test::StoredRecords stored = test::recordsIn(m_document, AccessMode::ReadWriteDenyWrite);
        ASSERT_EQ(stored.openCode, NoError);
        EXPECT_EQ(stored.records, m_records);
    }
}

TEST_F(ForeignJournalTest, TheExportSaysWhichFileIsInTheWayAndThatTheProgramRefusesItToo)
{
    test::layCrafted(
        test::craftedPath(QStringLiteral("journals/foreign/super-journal/full-name.journal")), m_journal);
    const QByteArray document = fileBytes(m_document);
    const Snapshot journal = Snapshot::of(m_journal);
    QByteArray out, err;
    EXPECT_EQ(runExport({m_document}, out, err), 1);
    EXPECT_TRUE(out.isEmpty());
    const QString message = QString::fromUtf8(err);
    EXPECT_TRUE(message.contains(m_journal + QStringLiteral(" is in the way"))) << err.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Tallyfox does not open the document while it is there")))
        << err.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("repair"))) << err.toStdString();
    expectNothingChanged(document, journal);
}

// The crafted journal is a real threat: SQLite on its own deletes the file it names. Through the
// guard, with no check before the open, the same rollback fails and deletes nothing.
TEST_F(JournalTest, TheGuardKeepsARollbackFromDeletingTheFileItsJournalNames)
{
    const QByteArray crafted
        = fileBytes(test::craftedPath(QStringLiteral("journals/foreign/super-journal/full-name.journal")));
    ASSERT_FALSE(crafted.isEmpty());
    const QByteArray document = fileBytes(m_document);
    auto rollBack = [&](const char *vfs) {
        sqlite3 *db = nullptr;
        int rc = sqlite3_open_v2(QFile::encodeName(m_document).constData(), &db, SQLITE_OPEN_READWRITE, vfs);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "SELECT count(*) FROM budget_record", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return rc;
    };

    writeFile(m_journal, crafted);
    EXPECT_NE(rollBack(documentVfsName()), SQLITE_OK);
    EXPECT_EQ(fileBytes(m_victim), kVictimBytes);
    EXPECT_EQ(fileBytes(m_document), document);

    writeFile(m_journal, crafted);
    rollBack(nullptr);
    EXPECT_FALSE(QFile::exists(m_victim)) << "without the guard the named file is deleted";
}

TEST_F(JournalTest, TheGuardRefusesToDeleteOrWriteAnyFileButAnOpenDocumentsJournal)
{
    sqlite3_vfs *guard = sqlite3_vfs_find(documentVfsName());
    ASSERT_NE(guard, nullptr);
    EXPECT_NE(sqlite3_vfs_find(nullptr), guard) << "the guard is never the default";
    const QByteArray victim = QFile::encodeName(m_victim);
    const QByteArray journal = QFile::encodeName(m_journal);
    writeFile(m_journal, QByteArray(8, '\0')); // cleared: SQLite leaves it alone

    // No document is open: not even a journal's name may be deleted.
    EXPECT_EQ(guard->xDelete(guard, journal.constData(), 0), SQLITE_IOERR_DELETE);
    EXPECT_EQ(guard->xDelete(guard, victim.constData(), 0), SQLITE_IOERR_DELETE);
    EXPECT_TRUE(QFile::exists(m_journal));

    sqlite3 *db = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(QFile::encodeName(m_document).constData(), &db, SQLITE_OPEN_READWRITE, guard->zName),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr), SQLITE_OK);
    // Other names of the victim, and names only near the journal's, stay refused.
    const QByteArray dotted = QFile::encodeName(m_base + QStringLiteral("/./thesis.tex"));
    const QByteArray near = QFile::encodeName(m_document + QStringLiteral("-journalx"));
    for (const QByteArray &name : {victim, dotted, near, QFile::encodeName(m_document)}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(guard->xDelete(guard, name.constData(), 0), SQLITE_IOERR_DELETE);
    }
    EXPECT_EQ(fileBytes(m_victim), kVictimBytes);

    // Opening the victim as a super-journal or as any side file fails, even to read it.
    for (int kind : {SQLITE_OPEN_SUPER_JOURNAL, SQLITE_OPEN_WAL, SQLITE_OPEN_MAIN_JOURNAL}) {
        SCOPED_TRACE(kind);
        std::vector<char> file(std::size_t(guard->szOsFile));
        auto *handle = reinterpret_cast<sqlite3_file *>(file.data());
        EXPECT_EQ(guard->xOpen(guard, victim.constData(), handle, kind | SQLITE_OPEN_READONLY, nullptr),
            SQLITE_CANTOPEN);
        EXPECT_EQ(handle->pMethods, nullptr);
    }

    // The open document's own journal, named through a "." of its folder, may go.
    const QByteArray viaDot = QFile::encodeName(m_base + QStringLiteral("/./budget.tfx-journal"));
    EXPECT_EQ(guard->xDelete(guard, viaDot.constData(), 0), SQLITE_OK);
    EXPECT_FALSE(QFile::exists(m_journal));
    sqlite3_close(db);
    EXPECT_EQ(fileBytes(m_victim), kVictimBytes);
}

// A real journal of this document's own interrupted save is still rolled back: each folder of
// tests/data/journals/interrupted holds budget.tfx, cut short in a save, and its hot journal.
TEST_F(JournalTest, AJournalOfAnInterruptedSaveOfTheDocumentIsRolledBack)
{
    const QByteArray whole = fileBytes(m_document);
    for (const QString &crash : test::craftedCases(QStringLiteral("journals/interrupted"))) {
        SCOPED_TRACE(QFileInfo(crash).fileName().toStdString());
        test::layCrafted(crash + QStringLiteral("/budget.tfx"), m_document);
        test::layCrafted(crash + QStringLiteral("/budget.tfx-journal"), m_journal);
        ASSERT_NE(fileBytes(m_document), whole) << "the save must have written into the document";
        const JournalFinding finding = inspectJournal(
            QFile::encodeName(m_journal), test::documentPageSize(m_document), QFileInfo(m_document).size());
        EXPECT_EQ(finding.kind, JournalKind::Interrupted) << finding.reason.toStdString();

        // A reader may not roll it back, and says what waits there.
        RecordStore reader;
        reader.open(m_document, AccessMode::ReadOnly);
        EXPECT_EQ(reader.errorCode(), FileSystemError);
        EXPECT_TRUE(reader.refusedJournal().isEmpty());
        EXPECT_TRUE(reader.fileErrorText().contains(QStringLiteral("interrupted save")));
        EXPECT_TRUE(reader.fileErrorText().contains(m_journal));

        const test::StoredRecords stored = test::recordsIn(m_document, AccessMode::ReadWriteDenyWrite);
        ASSERT_EQ(stored.openCode, NoError);
        EXPECT_EQ(stored.records, m_records);
        EXPECT_FALSE(QFile::exists(m_journal));
        EXPECT_EQ(fileBytes(m_victim), kVictimBytes);
    }
}

// Journals that SQLite itself would not roll back are no reason to refuse the document: each entry of
// tests/data/journals/no-obstacle is one.
TEST_F(JournalTest, AnEmptyJournalOrOneWithItsHeaderClearedIsNoObstacle)
{
    for (const QString &journal : test::craftedCases(QStringLiteral("journals/no-obstacle"))) {
        SCOPED_TRACE(QFileInfo(journal).fileName().toStdString());
        test::layCrafted(journal, m_journal);
        const test::StoredRecords stored = test::recordsIn(m_document, AccessMode::ReadWriteDenyWrite);
        ASSERT_EQ(stored.openCode, NoError);
        EXPECT_EQ(stored.records, m_records);
    }
}

// A write-ahead log or its index beside a document is never one of ours: SQLite would take the log as
// part of the document. Whatever kind of entry it is (each entry of tests/data/journals/write-ahead), it
// is refused as a foreign journal is, naming it.
TEST_F(ForeignJournalTest, AWriteAheadFileBesideTheDocumentIsRefusedNamingIt)
{
    for (const char *suffix : {"-wal", "-shm"}) {
        for (const QString &kind : test::craftedCases(QStringLiteral("journals/write-ahead"))) {
            SCOPED_TRACE(std::string(suffix) + ", " + QFileInfo(kind).fileName().toStdString());
            const QString beside = m_document + QString::fromLatin1(suffix);
            test::layCrafted(kind, beside);
            const QByteArray document = fileBytes(m_document);
            const Snapshot before = Snapshot::of(beside);

            for (AccessMode mode : {AccessMode::ReadWriteDenyWrite, AccessMode::ReadOnly}) {
                RecordStore store;
                store.open(m_document, mode);
                EXPECT_EQ(store.errorCode(), FileSystemError);
                EXPECT_FALSE(store.isOpen());
                EXPECT_EQ(store.refusedJournal(), beside);
                EXPECT_TRUE(store.fileErrorText().startsWith(beside + QStringLiteral(" is in the way")))
                    << store.fileErrorText().toStdString();
                EXPECT_TRUE(store.fileErrorText().contains(QStringLiteral("write-ahead")))
                    << store.fileErrorText().toStdString();
            }
            RecordStore copier;
            copier.copy(m_document, m_base + QStringLiteral("/copy.tfx"));
            EXPECT_EQ(copier.refusedJournal(), beside);
            EXPECT_FALSE(QFile::exists(m_base + QStringLiteral("/copy.tfx")));
            EXPECT_EQ(fileBytes(m_document), document);
            EXPECT_TRUE(Snapshot::of(beside) == before) << "the file in the way was changed";
            EXPECT_EQ(fileBytes(m_victim), kVictimBytes);

            if (Snapshot::of(beside).folder)
                QDir(beside).removeRecursively();
            else
                QFile::remove(beside);
            EXPECT_EQ(test::recordsIn(m_document, AccessMode::ReadWriteDenyWrite).openCode, NoError);
        }
    }
}

// New and Save As replace a file at their path whole: a stale write-ahead file of the file that was
// there goes with it, and the new document opens.
TEST_F(JournalTest, NewAndSaveAsRemoveAStaleWriteAheadFileOfTheirTarget)
{
    const QString target = m_base + QStringLiteral("/target.tfx");
    const struct
    {
        const char *what;
        std::function<void(RecordStore &)> make;
    } commands[] = {
        {"New", [&](RecordStore &store) { store.create(target); }},
        {"Save As", [&](RecordStore &store) { store.copy(m_document, target); }},
    };
    for (const auto &command : commands) {
        for (const char *suffix : {"-wal", "-shm"}) {
            SCOPED_TRACE(std::string(command.what) + ", " + suffix);
            QFile::remove(target);
            test::writeDocument(target, {budgetWithIncome(1)});
            const QString stale = target + QString::fromLatin1(suffix);
            writeFile(stale, QByteArray(8192, 's'));
            RecordStore store;
            command.make(store);
            EXPECT_EQ(store.errorCode(), NoError) << store.fileErrorText().toStdString();
            EXPECT_FALSE(QFileInfo(stale).exists() || QFileInfo(stale).isSymLink());
            const test::StoredRecords stored = test::recordsIn(target, AccessMode::ReadWriteDenyWrite);
            EXPECT_EQ(stored.openCode, NoError);
        }
    }
    // A folder in the way cannot go: the target is left as it was.
    QFile::remove(target);
    test::writeDocument(target, {budgetWithIncome(7)});
    const QByteArray before = fileBytes(target);
    ASSERT_TRUE(QDir().mkdir(target + QStringLiteral("-wal")));
    RecordStore store;
    store.create(target);
    EXPECT_NE(store.errorCode(), NoError);
    EXPECT_EQ(fileBytes(target), before);
}
