// The program-wide variables: one object owned by the program and passed by reference.
#pragma once

#include "budget/BudgetRecord.h"
#include "budget/Calculations.h"
#include "labels/Labels.h"

#include <QString>

#include <cstdint>

namespace tfx {

struct ProgramState
{
    BudgetRecord record; // the working record, edited by the sheet
    RecordSnapshot CURRENTRECORD; // what a save writes
    BudgetResults results; // WANTTOT .. TIMENEEDS
    Labels labels;

    QString LEDGERBOOKFILE; // path of the current document (kept whole, not cut to 100)
    QString CHANGEFILE; // last Save As target
    QString TITLESTRING = QStringLiteral("'Tallyfox'").leftJustified(40, QLatin1Char(' '));

    std::int32_t GLOBALREQUEST = 0;
    std::int32_t GLOBALRESPONSE = 0;
};

} // namespace tfx
