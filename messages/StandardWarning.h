// The catalogue of numbered file-error warnings, the short file-error box and the store's error texts.
#pragma once

#include "messages/StoreStatus.h"
#include "messages/UserInterface.h"

#include <QString>

namespace tfx {

// The file layer's text for an error code ("File Not Found" for 2); "Unknown Error" for codes it
// does not use, empty for 0.
QString standardErrorText(int code);

// The description of the last file error that warnings insert: the error text and code, or for
// code 90 the detailed text and code; at most 150 characters (ERRORTEXT).
QString lastErrorDescription(const StoreStatus &status);

// Shows warning `warningNumber` with the texts inserted (STANDARDWARNING). Warnings 1, 3, 4 and 5 (and 2
// answered No) end the program through UserInterface::halt and do not return. Otherwise returns the button
// pressed (warning 2 answered Yes: 2; warning 30: 1). An id outside the catalogue shows nothing
// and returns 0.
int showWarning(UserInterface &ui, const StoreStatus &status, int warningNumber);
int showWarning(UserInterface &ui, const StoreStatus &status, int warningNumber, const QString &insert1);
int showWarning(UserInterface &ui, const StoreStatus &status, int warningNumber, const QString &insert1,
    const QString &insert2);

// When the last file operation failed: a box captioned `caption` with ten blanks and the error text
// (CHECKERROR).
void showFileErrorBox(UserInterface &ui, const StoreStatus &status, const QString &caption);

} // namespace tfx
