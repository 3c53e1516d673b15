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
    RecordSnapshot snapshot; // what a save writes (CURRENTRECORD)
    BudgetResults results; // WANTTOT .. TIMENEEDS
    Labels labels;

    // Path of the current document, kept whole, not cut to 100 (LEDGERBOOKFILE).
    QString documentPath;
    QString saveAsPath; // last Save As target (CHANGEFILE)
    // The window title before the document name (TITLESTRING).
    QString titleText = QStringLiteral("'Tallyfox'").leftJustified(40, QLatin1Char(' '));

    // What the last report answered: 1 read to the end, 2 cancelled (GLOBALRESPONSE).
    std::int32_t reportResponse = 0;
};

} // namespace tfx
