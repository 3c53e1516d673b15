// The snapshot of the working record, taken at each recalculation: what a save writes.
#pragma once

#include "budget/BudgetRecord.h"

#include <QByteArray>

namespace tfx {

// The snapshot: a byte image of the whole record, blanks at program start.
class RecordSnapshot
{
public:
    RecordSnapshot(); // kRecordSize blanks
    void take(const BudgetRecord &record);
    void restoreInto(BudgetRecord &record) const;
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace tfx
