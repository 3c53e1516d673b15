// How each sheet control shows its variable and stores what the user typed into the working record.
#pragma once

#include "controller/ProgramState.h"
#include "controller/SheetControls.h"

#include <QString>

namespace tfx {

// The text a caption, value or entry shows now, through its picture.
QString displayText(const ControlDef &control, const ProgramState &state);
// A caption's text in the program's language (the control table holds it in English).
QString captionText(const ControlDef &control);

// Stores typed text into the entry's record field. Returns an empty text when stored, else why the
// value was refused (the field is then left as it was).
QString storeEntryText(const ControlDef &control, ProgramState &state, const QString &text);

// Need boxes: the flag of the box's line, and storing a tick (1) or a clear (0).
bool needTicked(const ControlDef &control, const ProgramState &state);
void storeNeed(const ControlDef &control, ProgramState &state, bool ticked);

} // namespace tfx
