// Reading a document's records in storage order, without the right to change, close or replace it.
#pragma once

#include "budget/BudgetRecord.h"
#include "store/RecordStore.h"
#include "store/StoreStatus.h"

#include <QString>

namespace tfx {

// The reading operations of a store that someone else holds open. Each sets the error code and text
// that StoreStatus reports until the next one, as the store's own operations do.
class RecordReader : public StoreStatus
{
public:
    explicit RecordReader(RecordStore &store)
        : m_store(store)
    { }

    void setToStart() { m_store.setToStart(); }
    // Reads the next record in storage order into `record`; 33 at the end (then nothing changes).
    void next(BudgetRecord &record) { m_store.next(record); }
    int recordSize() const { return m_store.recordSize(); }

    StoreCode errorCode() const override { return m_store.errorCode(); }
    QString errorText() const override { return m_store.errorText(); }
    QString fileErrorText() const override { return m_store.fileErrorText(); }
    QString fileErrorCode() const override { return m_store.fileErrorCode(); }

protected:
    RecordStore &m_store;
};

} // namespace tfx
