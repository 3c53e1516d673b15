// Tests of the SQLite record store: format, codes, storage order, transactions, locks, hostile files.
#include "store/RecordStore.h"

#include "store/DocumentFormat.h"

#include "support/ChildProcess.h"
#include "support/CraftedFiles.h"
#include "support/FaultVfs.h"
#include "support/ReadOnlyDirectory.h"
#include "support/StoredRecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

using namespace tfx;

namespace {

// ---- The second copy of the program -------------------------------------------------------------
// The test executable starts itself again with TFX_STORE_HELPER set; this runs before main() and
// stands in for another running copy of the program, or for another program.

int runHelper(const char *mode)
{
    const QString path = QString::fromLocal8Bit(qgetenv("TFX_STORE_PATH"));
    const std::string which(mode);
    if (which == "hold") {
        // Hold the document open as the program does; "code N" once opened; close after the
        // given milliseconds, or when stdin ends.
        RecordStore store;
        store.open(path);
        std::printf("code %d\n", static_cast<int>(store.errorCode()));
        if (std::fflush(stdout) != 0)
            return 1;
        const int holdMs = qEnvironmentVariableIntValue("TFX_STORE_HOLD_MS");
        if (holdMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        else
            while (std::getchar() != EOF) { }
        store.close();
        return 0;
    }
    if (which == "open") {
        RecordStore store;
        store.open(path);
        std::printf("code %d\n", static_cast<int>(store.errorCode()));
        return 0;
    }
    if (which == "crash") {
        // A save cut short by a crash.
        test::beginInterruptedSave(path);
        std::printf("crashed\n");
        std::_Exit(std::fflush(stdout) == 0 ? 0 : 1);
    }
    // Another program writing the file directly through SQLite.
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 0);
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    std::printf("rc %d\n", rc);
    if (std::fflush(stdout) != 0)
        return 1;
    if (which == "transaction")
        while (std::getchar() != EOF) { }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}

const int kHelperChecked = [] {
    if (const char *mode = std::getenv("TFX_STORE_HELPER")) {
        const int rc = runHelper(mode);
        std::_Exit(std::fflush(stdout) == 0 ? rc : 1);
    }
    return 0;
}();

// A second process of the given mode on `path`; its first line of output is returned by firstLine().
class SecondProcess
{
public:
    SecondProcess(const QString &mode, const QString &path, int holdMs = 0)
        : m_child(test::thisTestExecutable(), {},
            {{QStringLiteral("TFX_STORE_HELPER"), mode}, {QStringLiteral("TFX_STORE_PATH"), path},
                {QStringLiteral("TFX_STORE_HOLD_MS"), QString::number(holdMs)}})
    {
        m_child.start();
    }
    ~SecondProcess() { finish(); }

    QString firstLine()
    {
        const QByteArray line = m_child.readLine(20000);
        if (line.isNull())
            ADD_FAILURE() << "no line from the second copy: " << m_child.finish(1000).describe();
        return QString::fromLocal8Bit(line).trimmed();
    }
    void finish()
    {
        if (!m_child.running())
            return;
        m_child.closeInput();
        m_child.finish(20000);
    }

private:
    test::ChildProcess m_child;
};

// ---- Fixtures -----------------------------------------------------------------------------------

BudgetRecord patterned(int seed)
{
    QByteArray image(kRecordSize, '\0');
    for (int i = 0; i < kRecordSize; ++i)
        image[i] = char((i * 7 + seed * 31) & 0xff);
    BudgetRecord record;
    EXPECT_TRUE(record.setImage(image));
    return record;
}

using test::fileBytes;

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

int rawCount(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM budget_record", -1, &stmt, nullptr);
    const int count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return count;
}

class StoreTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A document holding `records` in this order.
    QString makeDocument(const QString &name, std::initializer_list<int> seeds)
    {
        QString file = path(name);
        std::vector<BudgetRecord> records;
        for (int seed : seeds)
            records.push_back(patterned(seed));
        test::writeDocument(file, records);
        return file;
    }

    // Reads every record in storage order.
    static std::vector<BudgetRecord> readAll(RecordStore &store) { return test::readAll(store); }

    QTemporaryDir m_dir;
};

// ---- Format -------------------------------------------------------------------------------------

TEST_F(StoreTest, RecordsComeBackByteForByteFromOneSelfContainedFile)
{
    const QString file = makeDocument(QStringLiteral("a.tfx"), {1, 2});

    // Closed, the document is one file: no journal or other side file travels with it.
    EXPECT_EQ(
        QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("a.tfx")});
    const QByteArray bytes = fileBytes(file);
    ASSERT_GE(bytes.size(), 100);
    EXPECT_EQ(bytes.left(16), QByteArray("SQLite format 3\0", 16));
    EXPECT_EQ(bytes.mid(18, 2), QByteArray("\x01\x01", 2)) << "rollback journal, not WAL";
    EXPECT_EQ(bytes.mid(68, 4), QByteArray("TFOX")) << "application_id";

    RecordStore store;
    store.open(file);
    ASSERT_EQ(store.errorCode(), NoError);
    const auto records = readAll(store);
    EXPECT_EQ(store.errorCode(), RecordNotAvailable);
    EXPECT_EQ(store.errorText(), QStringLiteral("Record Not Available"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].image(), patterned(1).image());
    EXPECT_EQ(records[1].image(), patterned(2).image());
    EXPECT_EQ(store.recordSize(), 13982);
}

TEST_F(StoreTest, ReadAtTheEndChangesNeitherTheRecordNorWhichWasLastRead)
{
    RecordStore store;
    store.open(makeDocument(QStringLiteral("a.tfx"), {1, 2, 3}));
    BudgetRecord record;
    store.setToStart();
    for (int seed : {1, 2, 3}) {
        store.next(record);
        ASSERT_EQ(store.errorCode(), NoError);
        EXPECT_EQ(record, patterned(seed));
    }
    store.next(record);
    EXPECT_EQ(store.errorCode(), RecordNotAvailable);
    EXPECT_EQ(record, patterned(3));
    // The record last read is still the third: delete removes it and only it.
    store.deleteRecord();
    EXPECT_EQ(store.errorCode(), NoError);
    store.deleteRecord();
    EXPECT_EQ(store.errorCode(), RecordNotAvailable);
    const auto records = readAll(store);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], patterned(2));
}

TEST_F(StoreTest, DeleteWithoutARecordAndAddBecomingTheRecordLastAdded)
{
    RecordStore store;
    store.open(makeDocument(QStringLiteral("a.tfx"), {}));
    store.deleteRecord();
    EXPECT_EQ(store.errorCode(), RecordNotAvailable);
    store.add(patterned(4));
    EXPECT_EQ(store.errorCode(), NoError);
    store.add(patterned(5));
    store.deleteRecord(); // the one last added
    EXPECT_EQ(store.errorCode(), NoError);
    const auto records = readAll(store);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], patterned(4));
}

// Replacing writes over the record last read or added and leaves it where it was in storage order,
// as a delete and an add of that one record would leave the document.
TEST_F(StoreTest, ReplaceWritesOverTheRecordLastReadOrAddedInItsPlace)
{
    struct Case
    {
        const char *what;
        std::initializer_list<int> stored;
        std::function<void(RecordStore &)> position; // chooses the record last read or added
        StoreCode code;
        std::vector<int> after; // the seeds in storage order afterwards
    };
    BudgetRecord read;
    const Case cases[] = {
        {"the first of two, just read", {1, 2}, [&](RecordStore &s) { s.next(read); }, NoError, {9, 2}},
        {"the second of two, just read", {1, 2},
            [&](RecordStore &s) {
                s.next(read);
                s.next(read);
            },
            NoError, {1, 9}},
        {"the record just added", {1}, [](RecordStore &s) { s.add(patterned(5)); }, NoError, {1, 9}},
        {"none read yet", {1}, [](RecordStore &) {}, RecordNotAvailable, {1}},
        {"an empty document", {}, [](RecordStore &) {}, RecordNotAvailable, {}},
        {"one already deleted", {1, 2},
            [&](RecordStore &s) {
                s.next(read);
                s.deleteRecord();
            },
            RecordNotAvailable, {2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordStore store;
        store.open(makeDocument(QStringLiteral("a.tfx"), c.stored));
        store.setToStart();
        c.position(store);
        store.replace(patterned(8));
        EXPECT_EQ(store.errorCode(), c.code);
        // The replaced record stays the record last read or added: a second replace writes over it.
        if (c.code == NoError) {
            store.replace(patterned(9));
            EXPECT_EQ(store.errorCode(), NoError);
        }
        std::vector<BudgetRecord> expected;
        for (int seed : c.after)
            expected.push_back(patterned(seed));
        store.close();
        store.open(path(QStringLiteral("a.tfx")));
        EXPECT_EQ(readAll(store), expected);
        store.close();
        QFile::remove(path(QStringLiteral("a.tfx")));
    }
}

TEST_F(StoreTest, OperationsOnAClosedStore)
{
    RecordStore store;
    BudgetRecord record = patterned(1);
    const std::vector<std::pair<const char *, std::function<void()>>> operations = {
        {"setToStart", [&] { store.setToStart(); }},
        {"next", [&] { store.next(record); }},
        {"delete", [&] { store.deleteRecord(); }},
        {"add", [&] { store.add(record); }},
        {"replace", [&] { store.replace(record); }},
        {"begin", [&] { store.beginTransaction(); }},
        {"commit", [&] { store.commit(); }},
        {"rollback", [&] { store.rollback(); }},
        {"rebuildKeys", [&] { store.rebuildKeys(); }},
    };
    for (const auto &[name, run] : operations) {
        run();
        EXPECT_EQ(store.errorCode(), FileNotOpen) << name;
        EXPECT_EQ(store.errorText(), QStringLiteral("File Not Open")) << name;
    }
    EXPECT_EQ(record, patterned(1));
    store.close(); // harmless
    EXPECT_EQ(store.errorCode(), NoError);
    EXPECT_FALSE(store.isOpen());
}

// ---- Open codes ---------------------------------------------------------------------------------

TEST_F(StoreTest, OpenCodes)
{
    const QString file = makeDocument(QStringLiteral("a.tfx"), {1});
    RecordStore store;
    store.open(path(QStringLiteral("missing.tfx")));
    EXPECT_EQ(store.errorCode(), FileNotFound);
    EXPECT_EQ(store.errorText(), QStringLiteral("File Not Found"));
    EXPECT_EQ(store.name(), path(QStringLiteral("missing.tfx")));
    EXPECT_FALSE(store.isOpen());
    store.open(QString());
    EXPECT_EQ(store.errorCode(), FileNotFound);

    store.open(file);
    EXPECT_EQ(store.errorCode(), NoError);
    EXPECT_EQ(store.name(), file);
    // Already open: 52, and it stays open and usable.
    store.open(file);
    EXPECT_EQ(store.errorCode(), FileAlreadyOpen);
    EXPECT_EQ(store.errorText(), QStringLiteral("File Already Open"));
    EXPECT_TRUE(store.isOpen());
    EXPECT_EQ(readAll(store).size(), 1u);
    // No keys are kept, so there is never anything to rebuild.
    store.rebuildKeys();
    EXPECT_EQ(store.errorCode(), NoError);
}

TEST_F(StoreTest, RelativeNamesResolveAgainstTheCurrentDirectory)
{
    makeDocument(QStringLiteral("Example.tfx"), {7});
    test::ScopedCurrentDirectory here(m_dir.path());
    RecordStore store;
    store.open(QStringLiteral("Example.tfx"));
    ASSERT_EQ(store.errorCode(), NoError);
    EXPECT_EQ(store.name(), QStringLiteral("Example.tfx"));
    EXPECT_EQ(readAll(store)[0], patterned(7));
}

TEST_F(StoreTest, PathsLongerThanAHundredCharactersAreKeptWhole)
{
    const QString deep
        = path(QString(60, QLatin1Char('d')) + QLatin1Char('/') + QString(60, QLatin1Char('e')));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString file = deep + QStringLiteral("/budget.tfx");
    ASSERT_GT(file.size(), 100);
    RecordStore store;
    store.create(file);
    ASSERT_EQ(store.errorCode(), NoError);
    store.open(file);
    EXPECT_EQ(store.errorCode(), NoError);
    EXPECT_EQ(store.name(), file);
    EXPECT_FALSE(QFile::exists(file.left(100)));
}

// Every kind of file that is not our document opens with 47 and is left exactly as it was: each entry of
// tests/data/documents/not-ours is one.
TEST_F(StoreTest, FilesThatAreNotOurDocumentsGive47AndStayUnchanged)
{
    for (const QString &crafted : test::craftedCases(QStringLiteral("documents/not-ours"))) {
        SCOPED_TRACE(QFileInfo(crafted).fileName().toStdString());
        const QString file = path(QStringLiteral("case.tfx"));
        test::layCrafted(crafted, file);
        const QByteArray before = fileBytes(file);
        const QStringList filesBefore = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);

        for (AccessMode mode : {AccessMode::ReadWriteDenyWrite, AccessMode::ReadOnly}) {
            RecordStore store;
            store.open(file, mode);
            EXPECT_EQ(store.errorCode(), InvalidRecordDeclaration) << store.errorText().toStdString();
            EXPECT_EQ(store.errorText(), QStringLiteral("Invalid Record Declaration"));
            EXPECT_FALSE(store.isOpen());
        }
        EXPECT_EQ(fileBytes(file), before);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    }
}

// A file larger than any document of ours is not one (47) and the store says how large it is; one of
// exactly the limit is judged by its contents. The file stays as it was.
TEST_F(StoreTest, AFileLargerThanAnyDocumentIsRefusedWithItsSize)
{
    struct Case
    {
        const char *name;
        qint64 size;
        qint64 refusedSize;
    };
    const Case cases[] = {
        {"at the limit", kMaxDocumentBytes, 0},
        {"one byte over", kMaxDocumentBytes + 1, kMaxDocumentBytes + 1},
        {"ten thousand records", 10000LL * kRecordSize, 10000LL * kRecordSize},
    };
    const QString good = makeDocument(QStringLiteral("good.tfx"), {1});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Our document's own pages, grown without writing them.
        const QString file = path(QStringLiteral("large.tfx"));
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(good, file));
        ASSERT_TRUE(QFile(file).resize(c.size));
        const QDateTime modified = QFileInfo(file).lastModified();
        for (AccessMode mode : {AccessMode::ReadWriteDenyWrite, AccessMode::ReadOnly}) {
            RecordStore store;
            store.open(file, mode);
            EXPECT_EQ(store.errorCode(), InvalidRecordDeclaration) << store.errorText().toStdString();
            EXPECT_EQ(store.refusedSize(), c.refusedSize);
            EXPECT_FALSE(store.isOpen());
            // The next operation's report replaces it.
            store.open(good, mode);
            EXPECT_EQ(store.errorCode(), NoError);
            EXPECT_EQ(store.refusedSize(), 0);
        }
        EXPECT_EQ(QFileInfo(file).size(), c.size);
        EXPECT_EQ(QFileInfo(file).lastModified(), modified);
    }
}

TEST_F(StoreTest, ADirectoryIsNotADocument)
{
    QDir().mkpath(path(QStringLiteral("folder.tfx")));
    RecordStore store;
    store.open(path(QStringLiteral("folder.tfx")));
    EXPECT_EQ(store.errorCode(), InvalidRecordDeclaration);
}

TEST_F(StoreTest, AWriteProtectedDocumentCanOnlyBeOpenedForReading)
{
    const QString file = makeDocument(QStringLiteral("a.tfx"), {1});
    ::chmod(QFile::encodeName(file).constData(), 0444);
    test::ReadOnlyDirectory noOverride(path(QStringLiteral("unused")));
    ASSERT_TRUE(noOverride.isEffective());
    RecordStore store;
    store.open(file);
    EXPECT_EQ(store.errorCode(), AccessDenied);
    EXPECT_EQ(store.errorText(), QStringLiteral("Access Denied"));
    store.open(file, AccessMode::ReadOnly);
    EXPECT_EQ(store.errorCode(), NoError);
    EXPECT_EQ(readAll(store).size(), 1u);
    store.add(patterned(2));
    EXPECT_EQ(store.errorCode(), AccessDenied);
}

// ---- Transactions -------------------------------------------------------------------------------

TEST_F(StoreTest, CommitKeepsAndRollbackUndoesTheChanges)
{
    const QString file = makeDocument(QStringLiteral("a.tfx"), {1});
    RecordStore store;
    store.open(file);
    BudgetRecord record;

    store.setToStart();
    store.next(record);
    store.beginTransaction();
    ASSERT_EQ(store.errorCode(), NoError);
    store.deleteRecord();
    store.add(patterned(2));
    store.rollback();
    EXPECT_EQ(store.errorCode(), NoError);
    EXPECT_EQ(rawCount(file), 1);
    // Rolled back, the record last read is the stored one again, so it can be deleted.
    store.beginTransaction();
    store.deleteRecord();
    EXPECT_EQ(store.errorCode(), NoError);
    store.add(patterned(3));
    store.commit();
    EXPECT_EQ(store.errorCode(), NoError);
    store.close();

    store.open(file);
    const auto records = readAll(store);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], patterned(3));
}

// The delete and the add of a save are done in SQLite's cache; the disk sees them at the commit. A
// commit the disk refuses undoes the whole transaction: the document keeps its last good record, the
// record last read is the stored one again, and the caller's rollback after it is harmless.
TEST_F(StoreTest, ACommitTheDiskRefusesUndoesTheDeleteAndTheAdd)
{
    test::installFaultVfs();
    struct Case
    {
        const char *what;
        test::FaultOp op;
        bool rollBack;
    };
    const Case cases[] = {
        {"a write, then the caller rolls back", test::FaultOp::Write, true},
        {"a write, and the caller goes on", test::FaultOp::Write, false},
        {"a sync, then the caller rolls back", test::FaultOp::Sync, true},
        {"a sync, and the caller goes on", test::FaultOp::Sync, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The first of two records is the one saved over, so the add gets a key of its own.
        const QString file = makeDocument(QStringLiteral("a.tfx"), {1, 4});
        RecordStore store;
        store.open(file);
        BudgetRecord record;
        store.setToStart();
        store.next(record);
        store.beginTransaction();
        store.deleteRecord();
        ASSERT_EQ(store.errorCode(), NoError);
        store.add(patterned(2));
        ASSERT_EQ(store.errorCode(), NoError);
        test::armFault(c.op, 1, true);
        store.commit();
        const bool fired = test::faultFired();
        test::disarmFault();
        ASSERT_TRUE(fired);
        EXPECT_NE(store.errorCode(), NoError);
        EXPECT_FALSE(store.fileErrorText().isEmpty());
        if (c.rollBack) {
            store.rollback();
            EXPECT_EQ(store.errorCode(), NoError);
        }
        EXPECT_EQ(rawCount(file), 2);

        // The next save deletes the stored record, not the one the failed add made.
        store.beginTransaction();
        store.deleteRecord();
        EXPECT_EQ(store.errorCode(), NoError);
        store.add(patterned(3));
        store.commit();
        EXPECT_EQ(store.errorCode(), NoError);
        store.close();
        store.open(file);
        EXPECT_EQ(readAll(store), (std::vector<BudgetRecord> {patterned(4), patterned(3)}));
        store.close();
        QFile::remove(file);
    }
}

TEST_F(StoreTest, ATransactionWaitsAtMostItsTimeForAnotherWriter)
{
    const QString file = makeDocument(QStringLiteral("a.tfx"), {1});
    RecordStore store;
    store.open(file);
    SecondProcess other(QStringLiteral("transaction"), file);
    ASSERT_EQ(other.firstLine(), QStringLiteral("rc 0"));
    store.beginTransaction(200);
    EXPECT_EQ(store.errorCode(), FileLocked);
    other.finish();
    store.beginTransaction(200);
    EXPECT_EQ(store.errorCode(), NoError);
    store.commit();
    EXPECT_EQ(store.errorCode(), NoError);
}

TEST_F(StoreTest, ASaveCutShortByACrashIsRolledBackAtTheNextOpen)
{
    const QString file = makeDocument(QStringLiteral("a.tfx"), {1});
    const QByteArray before = fileBytes(file);
    {
        SecondProcess crash(QStringLiteral("crash"), file);
        ASSERT_EQ(crash.firstLine(), QStringLiteral("crashed"));
    }
    ASSERT_TRUE(QFile::exists(file + QStringLiteral("-journal")));
    ASSERT_NE(fileBytes(file), before) << "the crash must have left the file half-written";

    // A reader may not repair it: that would change the file. It says why it cannot read it.
    const QByteArray halfWritten = fileBytes(file);
    RecordStore reader;
    reader.open(file, AccessMode::ReadOnly);
    EXPECT_EQ(reader.errorCode(), FileSystemError);
    EXPECT_TRUE(reader.fileErrorText().contains(QStringLiteral("interrupted save")))
        << reader.fileErrorText().toStdString();
    EXPECT_EQ(fileBytes(file), halfWritten);
    EXPECT_TRUE(QFile::exists(file + QStringLiteral("-journal")));

    // Nor is the half-written file copied for a Save As.
    RecordStore store;
    store.copy(file, path(QStringLiteral("copy.tfx")));
    EXPECT_EQ(store.errorCode(), FileSystemError);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("copy.tfx"))));

    store.open(file);
    ASSERT_EQ(store.errorCode(), NoError) << store.errorText().toStdString();
    const auto records = readAll(store);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], patterned(1));
    store.close();
    EXPECT_FALSE(QFile::exists(file + QStringLiteral("-journal")));
    store.copy(file, path(QStringLiteral("copy.tfx")));
    EXPECT_EQ(store.errorCode(), NoError);
}

// ---- Deny write ---------------------------------------------------------------------------------

TEST_F(StoreTest, ASecondOpenerInTheSameProcessIsRefusedButReadersAreNot)
{
    const QString file = makeDocument(QStringLiteral("a.tfx"), {1});
    RecordStore first;
    first.open(file);
    ASSERT_EQ(first.errorCode(), NoError);

    RecordStore second;
    second.open(file);
    EXPECT_EQ(second.errorCode(), FileLocked);
    EXPECT_EQ(second.errorText(), QStringLiteral("File Is Already Locked"));
    second.create(file);
    EXPECT_EQ(second.errorCode(), FileLocked);

    RecordStore reader;
    reader.open(file, AccessMode::ReadOnly);
    EXPECT_EQ(reader.errorCode(), NoError);
    EXPECT_EQ(readAll(reader).size(), 1u);
    reader.close();

    first.close();
    second.open(file);
    EXPECT_EQ(second.errorCode(), NoError);
}

// The refused opener must not have touched the file: closing a descriptor of it would have dropped
// the first store's SQLite locks, and another program could then write in the middle of its save.
TEST_F(StoreTest, ARefusedSecondOpenerLeavesTheFirstStoresLocksInPlace)
{
    const QString file = makeDocument(QStringLiteral("a.tfx"), {1});
    RecordStore first;
    first.open(file);
    first.beginTransaction();
    ASSERT_EQ(first.errorCode(), NoError);
    RecordStore second;
    second.open(file);
    ASSERT_EQ(second.errorCode(), FileLocked);
    SecondProcess writer(QStringLiteral("write"), file);
    EXPECT_EQ(writer.firstLine(), QStringLiteral("rc %1").arg(SQLITE_BUSY));
    first.commit();
}

TEST_F(StoreTest, AnotherRunningCopyHoldingTheDocumentLocksUsOut)
{
    const QString file = makeDocument(QStringLiteral("a.tfx"), {1});
    SecondProcess other(QStringLiteral("hold"), file);
    ASSERT_EQ(other.firstLine(), QStringLiteral("code 0"));

    RecordStore store;
    store.open(file);
    EXPECT_EQ(store.errorCode(), FileLocked);
    store.open(file, AccessMode::ReadOnly);
    EXPECT_EQ(store.errorCode(), NoError) << "others may still read";
    store.close();
    store.copy(file, path(QStringLiteral("copy.tfx")));
    EXPECT_EQ(store.errorCode(), FileLocked);

    other.finish();
    store.open(file);
    EXPECT_EQ(store.errorCode(), NoError);
}

TEST_F(StoreTest, WhileWeHoldTheDocumentAnotherCopyIsLockedOut)
{
    const QString file = makeDocument(QStringLiteral("a.tfx"), {1});
    RecordStore store;
    store.open(file);
    SecondProcess other(QStringLiteral("open"), file);
    EXPECT_EQ(other.firstLine(), QStringLiteral("code %1").arg(static_cast<int>(FileLocked)));
    store.close();
    SecondProcess later(QStringLiteral("open"), file);
    EXPECT_EQ(later.firstLine(), QStringLiteral("code 0"));
}

TEST_F(StoreTest, RecoverMakesTheNextOpenWaitForTheOtherHolder)
{
    const QString file = makeDocument(QStringLiteral("a.tfx"), {1});
    SecondProcess other(QStringLiteral("hold"), file, 500);
    ASSERT_EQ(other.firstLine(), QStringLiteral("code 0"));
    RecordStore store;
    store.open(file);
    ASSERT_EQ(store.errorCode(), FileLocked);
    store.send(QStringLiteral("Recover=10"));
    EXPECT_EQ(store.errorCode(), NoError);
    store.open(file);
    EXPECT_EQ(store.errorCode(), NoError);
    store.send(QStringLiteral("QUICKSCAN=on"));
    EXPECT_EQ(store.errorCode(), NoError);
}

// ---- Create and copy ----------------------------------------------------------------------------

TEST_F(StoreTest, CreateReplacesAFileOfThatNameWithAnEmptyDocument)
{
    const QString file = path(QStringLiteral("a.tfx"));
    writeBytes(file, "not a document");
    RecordStore store;
    store.create(file);
    ASSERT_EQ(store.errorCode(), NoError);
    EXPECT_FALSE(store.isOpen());
    store.open(file);
    ASSERT_EQ(store.errorCode(), NoError);
    EXPECT_TRUE(readAll(store).empty());
    // Creating is refused while a document is open in this store.
    store.create(path(QStringLiteral("b.tfx")));
    EXPECT_EQ(store.errorCode(), FileAlreadyOpen);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("b.tfx"))));
}

TEST_F(StoreTest, CopyIsByteForByteAndReplacesTheTarget)
{
    const QString file = makeDocument(QStringLiteral("a.tfx"), {1});
    const QString target = path(QStringLiteral("b.tfx"));
    writeBytes(target, "old contents");
    RecordStore store;
    store.copy(file, target);
    ASSERT_EQ(store.errorCode(), NoError);
    EXPECT_EQ(fileBytes(target), fileBytes(file));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    store.copy(path(QStringLiteral("missing.tfx")), target);
    EXPECT_EQ(store.errorCode(), FileNotFound);
    EXPECT_EQ(fileBytes(target), fileBytes(file));
    // A document open for writing here is not copied from under its store.
    RecordStore holder;
    holder.open(file);
    store.copy(file, path(QStringLiteral("c.tfx")));
    EXPECT_EQ(store.errorCode(), FileLocked);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("c.tfx"))));
}

TEST_F(StoreTest, NothingIsWrittenIntoAReadOnlyDirectory)
{
    const QString source = makeDocument(QStringLiteral("a.tfx"), {1});
    test::ReadOnlyDirectory locked(path(QStringLiteral("locked")));
    ASSERT_TRUE(locked.isEffective());
    const QString target = locked.path() + QStringLiteral("/b.tfx");
    RecordStore store;
    store.create(target);
    EXPECT_EQ(store.errorCode(), AccessDenied);
    store.copy(source, target);
    EXPECT_EQ(store.errorCode(), AccessDenied);
    EXPECT_TRUE(
        QDir(locked.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// A document whose directory is read-only opens, but a save cannot make its journal: the save
// fails and the record stays.
TEST_F(StoreTest, ADocumentInAReadOnlyDirectoryKeepsItsRecordWhenASaveFails)
{
    const QString dir = path(QStringLiteral("locked"));
    QDir().mkpath(dir);
    RecordStore maker;
    maker.create(dir + QStringLiteral("/a.tfx"));
    maker.open(dir + QStringLiteral("/a.tfx"));
    maker.add(patterned(1));
    maker.close();

    test::ReadOnlyDirectory locked(dir);
    ASSERT_TRUE(locked.isEffective());
    RecordStore store;
    store.open(dir + QStringLiteral("/a.tfx"));
    ASSERT_EQ(store.errorCode(), NoError);
    BudgetRecord record;
    store.setToStart();
    store.next(record);
    store.beginTransaction();
    store.deleteRecord();
    EXPECT_NE(store.errorCode(), NoError);
    store.rollback();
    store.close();
    EXPECT_EQ(rawCount(dir + QStringLiteral("/a.tfx")), 1);
}

// The close of the document file fails (the system's close has closed it all the same).
TEST_F(StoreTest, AFileSystemErrorCarriesTheSystemsTextAndCode)
{
    test::installFaultVfs();
    const QString file = makeDocument(QStringLiteral("a.tfx"), {1});
    RecordStore store;
    store.open(file);
    ASSERT_EQ(store.errorCode(), NoError);
    test::armFault(test::FaultOp::Close, 1, false);
    store.close();
    const bool fired = test::faultFired();
    test::disarmFault();
    ASSERT_TRUE(fired);
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(store.errorCode(), FileSystemError);
    EXPECT_EQ(store.errorText(), QStringLiteral("File System Error"));
    EXPECT_EQ(store.fileErrorText(), QStringLiteral("Input/output error"));
    EXPECT_EQ(store.fileErrorCode(), QStringLiteral("errno 5"));
    store.close();
    EXPECT_EQ(store.errorCode(), NoError);
    EXPECT_TRUE(store.fileErrorText().isEmpty());
    // Nothing of the failed close stays held: the document opens again, unharmed.
    store.open(file);
    EXPECT_EQ(store.errorCode(), NoError);
    EXPECT_EQ(readAll(store).size(), 1u);
}

} // namespace
