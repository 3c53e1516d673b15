// Tests of the working record: the last record read, and what the sheet's open removes.
#include "store/WorkingRecord.h"

#include "app/ExportCommand.h"

#include <QTemporaryDir>

#include "support/FaultVfs.h"
#include "support/StoredRecords.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tfx;

namespace {

BudgetRecord budget(std::int32_t income)
{
    BudgetRecord record;
    record.setIncome(income);
    return record;
}

// Each document's records, and what the working record holds before the read.
class WorkingRecordTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::installFaultVfs(); }
    void TearDown() override { test::disarmFault(); }

    QString document(const std::vector<BudgetRecord> &records)
    {
        QString file = m_dir.filePath(QStringLiteral("d%1.tfx").arg(++m_documents));
        test::writeDocument(file, records);
        return file;
    }

    const BudgetRecord m_before = budget(-7);
    QTemporaryDir m_dir;
    int m_documents = 0;
};

TEST_F(WorkingRecordTest, TheLastRecordIsTheWorkingOneAndTheSheetKeepsOnlyIt)
{
    struct Case
    {
        const char *name;
        std::vector<BudgetRecord> stored;
        BudgetRecord working;
    };
    const Case cases[] = {
        {"no record", {}, m_before},
        {"one record", {budget(1)}, budget(1)},
        {"three records", {budget(1), budget(2), budget(3)}, budget(3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = document(c.stored);

        // A reader's view changes nothing in the file.
        RecordStore reading;
        reading.open(file, AccessMode::ReadOnly);
        ASSERT_EQ(reading.errorCode(), NoError);
        RecordReader reader(reading);
        BudgetRecord read = m_before;
        const RecordsRead seen = readWorkingRecord(reader, read);
        EXPECT_EQ(seen.records, int(c.stored.size()));
        EXPECT_EQ(seen.failedCode, NoError);
        EXPECT_EQ(reader.errorCode(), RecordNotAvailable);
        EXPECT_EQ(read, c.working);
        reading.close();
        EXPECT_EQ(test::recordsIn(file).records, c.stored);

        // The sheet's open takes the same record and removes the others.
        RecordStore sheet;
        sheet.open(file);
        ASSERT_EQ(sheet.errorCode(), NoError);
        sheet.beginTransaction();
        BudgetRecord taken = m_before;
        EXPECT_EQ(takeWorkingRecord(sheet, taken).records, int(c.stored.size()));
        sheet.commit();
        EXPECT_EQ(taken, c.working);
        const std::vector<BudgetRecord> kept = c.stored.empty() ? c.stored : std::vector {c.working};
        EXPECT_EQ(test::recordsIn(file).records, kept);
        // The record taken is the one the next save replaces.
        sheet.beginTransaction();
        sheet.deleteRecord();
        EXPECT_EQ(sheet.errorCode(), c.stored.empty() ? RecordNotAvailable : NoError);
        sheet.rollback();
        sheet.close();
    }
}

// A read that fails, wherever it fails, ends the reading: the working record is the last one read
// before it (or stays as it was), and the failure's code is kept for the caller to report.
TEST_F(WorkingRecordTest, AFailedReadEndsTheReadingWithTheLastRecordReadBeforeIt)
{
    const std::vector<BudgetRecord> stored {budget(1), budget(2), budget(3)};
    const QString file = document(stored);
    int failures = 0;
    int failuresAfterARecord = 0;
    for (int n = 1; n <= 200; ++n) {
        SCOPED_TRACE(::testing::Message() << "read fault from call " << n);
        RecordStore store;
        store.open(file, AccessMode::ReadOnly);
        ASSERT_EQ(store.errorCode(), NoError);
        RecordReader reader(store);
        BudgetRecord record = m_before;
        test::armFault(test::FaultOp::Read, n, true);
        const RecordsRead seen = readWorkingRecord(reader, record);
        const bool fired = test::faultFired();
        test::disarmFault();
        if (!fired) {
            EXPECT_EQ(seen.records, 3);
            EXPECT_EQ(record, budget(3));
            break;
        }
        ++failures;
        EXPECT_NE(seen.failedCode, NoError);
        EXPECT_NE(seen.failedCode, RecordNotAvailable);
        EXPECT_EQ(reader.errorCode(), seen.failedCode) << "the reader still reports the failed read";
        ASSERT_GE(seen.records, 0);
        ASSERT_LE(seen.records, 3);
        EXPECT_EQ(record, seen.records == 0 ? m_before : stored[std::size_t(seen.records - 1)]);
        if (seen.records > 0)
            ++failuresAfterARecord;
    }
    EXPECT_GT(failures, 0);
    EXPECT_GT(failuresAfterARecord, 0) << "no fault met the reading between two records";
    EXPECT_EQ(test::recordsIn(file).records, stored);
}

// tfx-export reads the same way: a failed read is a failed export that names the document, never the
// budget of an earlier record.
TEST_F(WorkingRecordTest, TheExportOfADocumentWhoseReadFailsSaysSoAndPrintsNothing)
{
    const QString file = document({budget(1), budget(2)});
    QByteArray whole, wholeErr;
    ASSERT_EQ(runExport({QStringLiteral("--csv"), file}, whole, wholeErr), 0) << wholeErr.toStdString();
    bool recordFailureSeen = false;
    for (int n = 1; n <= 200; ++n) {
        SCOPED_TRACE(::testing::Message() << "read fault from call " << n);
        QByteArray out, err;
        test::armFault(test::FaultOp::Read, n, true);
        const int code = runExport({QStringLiteral("--csv"), file}, out, err);
        const bool fired = test::faultFired();
        test::disarmFault();
        if (!fired) {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(out, whole);
            break;
        }
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(out.isEmpty());
        EXPECT_TRUE(err.startsWith("tfx-export: " + file.toLocal8Bit() + ": ")) << err.toStdString();
        recordFailureSeen = recordFailureSeen || err.contains(": a record cannot be read (");
    }
    EXPECT_TRUE(recordFailureSeen);
}

} // namespace
