// Saves and opens that meet failing disk operations: the user is told, the document keeps its last
// good record, and the next save after the fault succeeds.
#include "controller/DocumentCommands.h"
#include "controller/Recalculation.h"
#include "labels/SettingsFile.h"
#include "support/ChildProcess.h"
#include "support/FaultVfs.h"
#include "support/ScriptedUserInterface.h"
#include "support/StoredRecords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace tfx;
using test::FaultOp;

namespace {

constexpr std::int32_t kGoodIncome = 2100;
constexpr std::int32_t kNewIncome = 3456;

void makeDocument(const QString &path, std::int32_t income)
{
    BudgetRecord record;
    record.setIncome(income);
    record.setString("CONTENTS", QByteArray("catalogue text"));
    test::writeDocument(path, {record});
}

struct Stored
{
    StoreCode code = FileNotOpen;
    int records = 0;
    std::int32_t income = 0; // of the last record
};

Stored readBack(const QString &path)
{
    // A read-write open, as the program's next start does: it rolls back an interrupted save.
    const test::StoredRecords stored = test::recordsIn(path, AccessMode::ReadWriteDenyWrite);
    return {stored.openCode, int(stored.records.size()),
        stored.records.empty() ? 0 : stored.records.back().income()};
}

int boxesCaptioned(const ScriptedUserInterface &ui, const QString &caption)
{
    return int(ui.boxCaptions().count(caption));
}

const char *opName(FaultOp op)
{
    switch (op) {
    case FaultOp::Write:
        return "write";
    case FaultOp::Sync:
        return "sync";
    case FaultOp::Delete:
        return "delete";
    case FaultOp::Read:
        return "read";
    case FaultOp::Close:
        return "close";
    }
    return "?";
}

struct SaveFaultCase
{
    FaultOp op;
    bool persistent;
};

class SaveFaults : public ::testing::TestWithParam<SaveFaultCase>
{
protected:
    static void SetUpTestSuite() { test::installFaultVfs(); }
    void TearDown() override { test::disarmFault(); }
};

} // namespace

// The program's state over a document of kGoodIncome in `directory`, not yet opened.
struct DocumentSheet
{
    explicit DocumentSheet(const QString &directory)
        : path(QDir(directory).filePath(QStringLiteral("budget.tfx")))
        , settings(directory)
    {
        makeDocument(path, kGoodIncome);
        state.documentPath = path;
    }
    // The sheet has just recalculated with a new income: the next save writes it.
    void recalculateWithIncome(std::int32_t income)
    {
        state.record.setIncome(income);
        recalculate(state);
    }
    // Runs `step` with the fault armed; true when the fault fired.
    template<typename Step> bool withFault(FaultOp op, int nth, bool persistent, Step step)
    {
        test::armFault(op, nth, persistent);
        step();
        const bool fired = test::faultFired();
        test::disarmFault();
        return fired;
    }
    bool saveWithFault(FaultOp op, int nth, bool persistent)
    {
        return withFault(op, nth, persistent, [this] { documents.saveRecord(); });
    }

    QString path;
    ProgramState state;
    ScriptedUserInterface ui;
    SettingsFile settings;
    DocumentCommands documents {state, ui, settings};
};

struct TemporaryDirectory
{
    QTemporaryDir dir;
};

// A document whose sheet has just recalculated a new income, ready for the save under test.
struct OpenSheet : TemporaryDirectory, DocumentSheet
{
    OpenSheet()
        : DocumentSheet(dir.path())
    {
        documents.openDocument();
        recalculateWithIncome(kNewIncome);
    }
};

// For n = 1 upward, the nth call of the operation fails (once, or from then on) during one save,
// until a save runs without meeting the fault at all.
TEST_P(SaveFaults, SaveKeepsTheLastGoodRecordAndRecovers)
{
    const SaveFaultCase c = GetParam();
    int faultsMet = 0;
    for (int n = 1; n <= 60; ++n) {
        SCOPED_TRACE(::testing::Message()
            << opName(c.op) << " fault at call " << n << (c.persistent ? " and after" : " only"));
        // The program stops right after the failed save: the file alone must hold a good record.
        bool fired = false;
        {
            OpenSheet sheet;
            ASSERT_EQ(sheet.state.record.income(), kNewIncome);
            fired = sheet.saveWithFault(c.op, n, c.persistent);
            const int reported = boxesCaptioned(sheet.ui, QStringLiteral("Can't Add Saved Record"));
            sheet.documents.closeDocument();
            const Stored stored = readBack(sheet.path);
            ASSERT_EQ(stored.code, NoError) << "the document no longer opens";
            ASSERT_EQ(stored.records, 1);
            if (!fired) {
                EXPECT_EQ(reported, 0);
                EXPECT_EQ(stored.income, kNewIncome);
                break;
            }
            ++faultsMet;
            if (reported == 0)
                EXPECT_EQ(stored.income, kNewIncome) << "a failed save was reported as success";
            else
                EXPECT_EQ(stored.income, kGoodIncome) << "a save reported as failed was stored";
        }
        // The program goes on: the next save, with the disk healthy again, stores the sheet.
        {
            OpenSheet sheet;
            sheet.saveWithFault(c.op, n, c.persistent);
            const std::size_t boxesBefore = sheet.ui.boxes().size();
            sheet.documents.saveRecord();
            EXPECT_EQ(sheet.ui.boxes().size(), boxesBefore) << "the save after the fault failed too";
            sheet.documents.closeDocument();
            const Stored stored = readBack(sheet.path);
            EXPECT_EQ(stored.code, NoError);
            EXPECT_EQ(stored.records, 1);
            EXPECT_EQ(stored.income, kNewIncome);
        }
    }
    EXPECT_GT(faultsMet, 0) << "no save ever reached the " << opName(c.op) << " fault";
}

// A save never truncates: the rollback journal is deleted, and a record of fixed size never shrinks
// the database file.
INSTANTIATE_TEST_SUITE_P(EveryOperation, SaveFaults,
    ::testing::Values(SaveFaultCase {FaultOp::Write, false}, SaveFaultCase {FaultOp::Write, true},
        SaveFaultCase {FaultOp::Sync, false}, SaveFaultCase {FaultOp::Sync, true},
        SaveFaultCase {FaultOp::Delete, false}, SaveFaultCase {FaultOp::Delete, true}),
    [](const auto &info) {
        return std::string(opName(info.param.op)) + (info.param.persistent ? "FromThenOn" : "Once");
    });

// The box of a failed save names a full disk as such; other faults keep the general text.
TEST(SaveFaultTexts, AFullDiskIsNamedInTheSameWarning)
{
    test::installFaultVfs();
    struct Case
    {
        FaultOp op;
        const char *text;
    };
    const Case cases[] = {
        {FaultOp::Write, "No Space Left on the Disk"}, // the write fault is SQLite's "disk full"
        {FaultOp::Sync, "File System Error"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(opName(c.op));
        OpenSheet sheet;
        ASSERT_TRUE(sheet.saveWithFault(c.op, 1, true));
        ASSERT_EQ(sheet.ui.boxes().size(), 1u);
        EXPECT_EQ(sheet.ui.boxes()[0].caption, QStringLiteral("Can't Add Saved Record"));
        EXPECT_EQ(sheet.ui.boxes()[0].text, QString(10, QLatin1Char(' ')) + QString::fromLatin1(c.text));
        EXPECT_EQ(sheet.ui.boxes()[0].icon, MessageIcon::Exclamation);
    }
}

// A read error while a document opens: the open fails quietly, the sheet keeps what it had, and the
// file is unharmed for the next open.
TEST(OpenFaults, ReadErrorLeavesRecordAndFileAlone)
{
    test::installFaultVfs();
    int faultsMet = 0;
    for (int n = 1; n <= 40; ++n) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        DocumentSheet sheet(dir.path());
        sheet.state.record.setIncome(11);
        const bool fired = sheet.withFault(FaultOp::Read, n, true, [&] { sheet.documents.openDocument(); });
        SCOPED_TRACE(::testing::Message() << "read fault from call " << n);
        if (!fired) {
            EXPECT_EQ(sheet.state.record.income(), kGoodIncome);
            break;
        }
        ++faultsMet;
        // Either the record was read before the fault, or the sheet still shows what it had.
        EXPECT_TRUE(sheet.state.record.income() == 11 || sheet.state.record.income() == kGoodIncome);
        sheet.documents.closeDocument();
        const Stored stored = readBack(sheet.path);
        EXPECT_EQ(stored.code, NoError);
        EXPECT_EQ(stored.records, 1);
        EXPECT_EQ(stored.income, kGoodIncome);
    }
    EXPECT_GT(faultsMet, 0);
}

// A real full disk: a small tmpfs, filled up. Needs root to mount; CI runs as root.
TEST(FullDisk, SaveAndSettingsWriteKeepTheOldContents)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    const test::ChildEnd mount = test::runChild(test::systemTool(QStringLiteral("mount")),
        {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=512k"),
            QStringLiteral("tmpfs"), mountPoint.path()});
    if (!mount.succeeded())
        GTEST_SKIP() << "this machine does not allow mounting a tmpfs: " << mount.describe();
    struct Unmount
    {
        QString path;
        ~Unmount() { test::runChild(test::systemTool(QStringLiteral("umount")), {path}); }
    } unmount {mountPoint.path()};

    DocumentSheet sheet(mountPoint.path());
    sheet.documents.openDocument(); // also writes tfx.ini
    const QString ini = mountPoint.filePath(QString::fromLatin1(kSettingsFileName));
    QFile iniFile(ini);
    ASSERT_TRUE(iniFile.open(QIODevice::ReadOnly));
    const QByteArray iniBefore = iniFile.readAll();
    iniFile.close();

    // Fill the disk to the last byte.
    {
        QFile filler(mountPoint.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) { }
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1 && filler.flush()) { }
    }

    sheet.recalculateWithIncome(kNewIncome);
    sheet.documents.saveRecord();
    ASSERT_EQ(boxesCaptioned(sheet.ui, QStringLiteral("Can't Add Saved Record")), 1);
    EXPECT_EQ(sheet.ui.boxes().back().text, QStringLiteral("          No Space Left on the Disk"));
    sheet.settings.write(QStringLiteral("field1"), QStringLiteral("f1"), QStringLiteral("Rent"),
        QString::fromLatin1(kSettingsFileName));

    ASSERT_TRUE(iniFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(iniFile.readAll(), iniBefore) << "the settings file was damaged by a full disk";
    iniFile.close();

    // With room again the program's next save works, and nothing was lost in between.
    ASSERT_TRUE(QFile::remove(mountPoint.filePath(QStringLiteral("filler"))));
    const std::size_t boxesBefore = sheet.ui.boxes().size();
    sheet.documents.saveRecord();
    EXPECT_EQ(sheet.ui.boxes().size(), boxesBefore);
    sheet.documents.closeDocument();
    const Stored stored = readBack(sheet.path);
    EXPECT_EQ(stored.code, NoError);
    EXPECT_EQ(stored.records, 1);
    EXPECT_EQ(stored.income, kNewIncome);
}
