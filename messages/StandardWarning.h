// The catalogue of numbered file-error warnings and the short file-error box.
#pragma once

#include "platform/UserInterface.h"
#include "store/StoreStatus.h"

#include <QString>

namespace tfx {

// The description of the last file error that warnings insert: the error text and code, or for
// code 90 the detailed text and code; at most 150 characters (ERRORTEXT).
QString lastErrorDescription(const StoreStatus &status);

// The catalogue's warnings by their numbers (WARNINGID); the numbers are the catalogue's own.
enum class Warning : int {
    InvalidFile = 1, // "Invalid File": not a document of ours; ends the program
    InvalidKey = 2, // "Invalid Key": asks whether to rebuild the key; No ends the program
    KeyRebuildError = 3, // "Key Rebuild Error"; ends the program
    CreateError = 4, // "File Creation Error" while creating; ends the program
    OpenCreatedError = 5, // "File Creation Error" while opening the created file; ends the program
    FileAccessError = 30, // "File Access Error": could not be opened
    RecordRetrievalError = 35, // "Record Retrieval Error": a read failed
    ViewOpenError = 36, // "View Open Error": the filtered read could not be set up
};

// How a warning that returned was answered: the button pressed, or NotShown for a number outside the
// catalogue. The values are the buttons' own.
enum class WarningAnswer : int {
    NotShown = 0,
    Ok = ButtonOk,
    Yes = ButtonYes,
    No = ButtonNo,
};

// Shows warning `warningNumber` (STANDARDWARNING) with the texts `insert1` and `insert2` (WARNINGTEXT1,
// WARNINGTEXT2) and the error that `status` reports on entry (CURRENTERRORCODE) inserted. InvalidFile,
// KeyRebuildError, CreateError and OpenCreatedError (and InvalidKey answered No) end the program through
// UserInterface::halt and do not return. Otherwise returns the answer (InvalidKey: Yes; the others: Ok).
// A number outside the catalogue shows nothing and returns NotShown.
WarningAnswer showWarning(UserInterface &ui, const StoreStatus &status, Warning warningNumber);
WarningAnswer showWarning(
    UserInterface &ui, const StoreStatus &status, Warning warningNumber, const QString &insert1);
WarningAnswer showWarning(UserInterface &ui, const StoreStatus &status, Warning warningNumber,
    const QString &insert1, const QString &insert2);

// When the last file operation failed: a box captioned `caption` with ten blanks and the error text
// (CHECKERROR).
void showFileErrorBox(UserInterface &ui, const StoreStatus &status, const QString &caption);

} // namespace tfx
