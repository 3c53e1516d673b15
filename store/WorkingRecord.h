// The record a document gives the sheet, the report and tfx-export: the last one in storage order.
#pragma once

#include "budget/BudgetRecord.h"
#include "store/RecordReader.h"
#include "store/RecordStore.h"

namespace tfx {

// What a read of a document from its start found.
struct RecordsRead
{
    int records = 0; // read before the end, or before the read that failed
    // The code of a read that failed before the end; NoError when read to the end.
    StoreCode failedCode = NoError;
};

// Reads the document from its start in storage order into `record`, which ends up holding the last
// record read: the working record. A document without records leaves `record` as it was. A read that
// fails ends the reading as the end does; the reader then reports that read until its next operation.
RecordsRead readWorkingRecord(RecordReader &reader, BudgetRecord &record);

// The same for the sheet, which holds the document for writing: every record before the working one
// is removed, inside the caller's transaction, so that the document keeps the record the sheet shows;
// the working record is left the one the store read last, the one the next save replaces.
RecordsRead takeWorkingRecord(RecordStore &store, BudgetRecord &record);

} // namespace tfx
