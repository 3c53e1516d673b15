// A sequential read of the document in storage order that passes only records meeting a condition.
#pragma once

#include "budget/BudgetRecord.h"
#include "store/RecordReader.h"
#include "store/StoreStatus.h"

#include <QString>

#include <cstdint>
#include <string_view>

namespace tfx {

// Conditions have the form "<prefix>:<field> <> <whole number>" or with "=", for instance
// "MOV:income <> 0"; the field name is matched without regard to case.
class FilteredRead : public StoreStatus
{
public:
    explicit FilteredRead(RecordReader &reader);

    // Sets the read condition; on a condition it cannot read, the error code is InvalidFilter.
    void setFilter(const QString &condition);
    // Positions the file at its start (storage order).
    void start();
    // Reads the next record that meets the condition into `record`; 33 when none is left.
    void next(BudgetRecord &record);
    void close();

    int recordSize() const { return m_reader.recordSize(); }

    StoreCode errorCode() const override;
    QString errorText() const override;
    QString fileErrorText() const override { return m_reader.fileErrorText(); }
    QString fileErrorCode() const override { return m_reader.fileErrorCode(); }

private:
    bool passes(const BudgetRecord &record) const;

    RecordReader &m_reader;
    const FieldDef *m_field = nullptr;
    bool m_notEqual = true;
    std::int64_t m_value = 0;
    // Setting the condition is an operation of its own; reads report the store's code unless the
    // condition is missing.
    bool m_ownOperation = false;
    StoreCode m_ownError = NoError;
};

} // namespace tfx
