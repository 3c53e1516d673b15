// Writing a document file and reading back what it holds.
#include "support/StoredRecords.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tfx::test {

// Creates documents through RecordStore and reads them back as records or as plain bytes.
// recordsIn() wraps an open and a close around readAll(), while fileBytes() and committedChanges()
// read the file without a store. The readers report a failed open in their result; writeDocument()
// reports failures as test expectations.
std::vector<BudgetRecord> readAll(RecordStore &store)
{
    std::vector<BudgetRecord> records;
    store.setToStart();
    for (;;) {
        BudgetRecord record;
        store.next(record);
        // The code is checked before the record is kept, so the read that runs past the last
        // record adds nothing.
        if (store.errorCode() != NoError)
            break;
        records.push_back(record);
    }
    return records;
}

StoredRecords recordsIn(const QString &path, AccessMode mode)
{
    StoredRecords stored;
    RecordStore store;
    store.open(path, mode);
    stored.openCode = store.errorCode();
    if (stored.openCode == NoError) {
        stored.records = readAll(store);
        store.close();
    }
    return stored;
}

void writeDocument(const QString &path, const std::vector<BudgetRecord> &records)
{
    RecordStore store;
    store.create(path);
    EXPECT_EQ(store.errorCode(), NoError) << store.errorText().toStdString();
    store.open(path);
    EXPECT_EQ(store.errorCode(), NoError) << store.errorText().toStdString();
    for (const BudgetRecord &record : records) {
        store.add(record);
        EXPECT_EQ(store.errorCode(), NoError) << store.errorText().toStdString();
    }
    store.close();
    EXPECT_EQ(store.errorCode(), NoError) << store.errorText().toStdString();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

long long committedChanges(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(28);
    if (header.size() < 28)
        return -1;
    long long counter = 0;
    // The counter is big-endian: bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258. Without the unsigned
    // cast a byte from 0x80 up could turn negative and spoil the higher bits.
    for (int i = 24; i < 28; ++i)
        counter = (counter << 8) | static_cast<unsigned char>(header[i]);
    return counter;
}

} // namespace tfx::test
