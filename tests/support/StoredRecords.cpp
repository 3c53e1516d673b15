// Reading back what a document file holds.
#include "support/StoredRecords.h"

namespace tfx::test {

std::vector<BudgetRecord> readAll(RecordStore &store)
{
    std::vector<BudgetRecord> records;
    store.setToStart();
    for (;;) {
        BudgetRecord record;
        store.next(record);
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

} // namespace tfx::test
