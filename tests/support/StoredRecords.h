// Reading back what a document file holds, for tests that check it from outside the program.
#pragma once

#include "budget/BudgetRecord.h"
#include "budget/RecordStore.h"

#include <QString>

#include <vector>

namespace tfx::test {

// Every record of an open store in storage order, from its start.
std::vector<BudgetRecord> readAll(RecordStore &store);

struct StoredRecords
{
    int openCode = -1; // the open's error code; no records unless 0
    std::vector<BudgetRecord> records;
};

// Opens `path` in `mode`, reads every record and closes it again.
StoredRecords recordsIn(const QString &path, AccessMode mode = AccessMode::ReadOnly);

} // namespace tfx::test
