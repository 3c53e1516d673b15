// The snapshot of the working record, a whole byte image.
#include "budget/RecordSnapshot.h"

namespace tfx {

RecordSnapshot::RecordSnapshot()
    : m_bytes(kRecordSize, ' ')
{ }

void RecordSnapshot::take(const BudgetRecord &record)
{
    m_bytes = record.image();
}

void RecordSnapshot::restoreInto(BudgetRecord &record) const
{
    record.setImage(m_bytes);
}

} // namespace tfx
