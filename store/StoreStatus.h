// The file layer's report of the last operation: what warnings and error boxes read right after it.
#pragma once

#include <QString>

namespace tfx {

// Error codes of the file layer that the program reads; the numbers are the ones the warnings show.
enum class StoreCode : int {
    NoError = 0,
    FileNotFound = 2,
    AccessDenied = 5,
    FileLocked = 32,
    RecordNotAvailable = 33,
    FileNotOpen = 37,
    KeyFileMustBeRebuilt = 46,
    InvalidRecordDeclaration = 47,
    FileAlreadyOpen = 52,
    // Ours, not the file layer's: a document of a later format than this program reads.
    NewerDocumentFormat = 60,
    FileSystemError = 90,
    InvalidFilter = 801, // a filtered read whose condition could not be read
};
// The codes are read by their names alone throughout the program; the type still keeps them apart
// from plain numbers.
using enum StoreCode;

// The file layer's text for an error code ("File Not Found" for 2); "Unknown Error" for codes it
// does not use, empty for 0.
QString standardErrorText(StoreCode code);

// Why a file of `bytes` is not opened as a document: "too large to be a Tallyfox budget document
// (70.3 MiB, 73,728,000 bytes; a budget document is never larger than 64 MiB)".
QString tooLargeDocumentText(qint64 bytes);

class StoreStatus
{
public:
    virtual ~StoreStatus() = default;
    virtual StoreCode errorCode() const = 0;
    virtual QString errorText() const = 0;
    // Only meaningful for code 90: the operating system's own text and code.
    virtual QString fileErrorText() const = 0;
    virtual QString fileErrorCode() const = 0;
};

} // namespace tfx
