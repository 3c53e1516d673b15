// The program-wide variables: one object owned by the program and passed by reference.
#pragma once

#include "budget/BudgetRecord.h"
#include "budget/Calculations.h"
#include "budget/Pictures.h"
#include "budget/RecordSnapshot.h"
#include "controller/ReportResponse.h"
#include "labels/Labels.h"
#include "labels/LineNames.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tfx {

struct ProgramState
{
    BudgetRecord record; // the working record, edited by the sheet
    RecordSnapshot snapshot; // what a save writes (CURRENTRECORD)
    BudgetResults results; // WANTTOT .. TIMENEEDS
    Labels labels; // in force: the document's own names when it keeps them, else tfx.ini's
    // The labels of tfx.ini as in force for this run, set aside while a document's own names are shown.
    LineNames installedLabels;
    // The line names the document keeps, as stored (labels/LineNames reads them); empty when it keeps
    // none or none that can be read.
    QByteArray lineNames;
    // The household's plan settings as the document keeps them (plan/PlanSettingsFormat reads them);
    // empty for none.
    QByteArray planSettings;
    NumberFormat numbers; // how amounts are shown and read, from the setting "fcurr" (labels.currency)

    // Path of the current document, kept whole, not cut to 100 (LEDGERBOOKFILE).
    QString documentPath;
    QString saveAsPath; // last Save As target (CHANGEFILE)
    // The window title before the document name (TITLESTRING).
    QString titleText = QStringLiteral("'Tallyfox'").leftJustified(40, QLatin1Char(' '));

    // What the last report answered (GLOBALRESPONSE).
    ReportResponse reportResponse = ReportResponse::None;
};

} // namespace tfx
