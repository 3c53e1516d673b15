// The working record of a document: the last record read, and the sheet's removal of the others.
#include "store/WorkingRecord.h"

namespace tfx {

RecordsRead readWorkingRecord(RecordReader &reader, BudgetRecord &record)
{
    RecordsRead read;
    reader.setToStart();
    // A read that fails leaves the record as it was, so `record` holds the last one that was read.
    for (reader.next(record); reader.errorCode() == NoError; reader.next(record))
        ++read.records;
    if (reader.errorCode() != RecordNotAvailable)
        read.failedCode = reader.errorCode();
    return read;
}

RecordsRead takeWorkingRecord(RecordStore &store, BudgetRecord &record)
{
    RecordReader reader(store);
    BudgetRecord counted = record;
    const RecordsRead read = readWorkingRecord(reader, counted);
    // The store removes the record it read last, and a save replaces the record read last: so the
    // records are read once more, each earlier one removed, and the working record read last of all.
    store.setToStart();
    for (int i = 1; i <= read.records; ++i) {
        store.next(record);
        if (i < read.records)
            store.deleteRecord();
    }
    return read;
}

} // namespace tfx
