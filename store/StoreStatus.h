// The file layer's report of the last operation: what warnings and error boxes read right after it.
#pragma once

#include <QString>

namespace tfx {

// Error codes of the file layer that the program reads.
enum StoreErrorCode : int {
    NoError = 0,
    FileNotFound = 2,
    AccessDenied = 5,
    FileLocked = 32,
    RecordNotAvailable = 33,
    FileNotOpen = 37,
    KeyFileMustBeRebuilt = 46,
    InvalidRecordDeclaration = 47,
    FileAlreadyOpen = 52,
    FileSystemError = 90,
};

// The file layer's text for an error code ("File Not Found" for 2); "Unknown Error" for codes it
// does not use, empty for 0.
QString standardErrorText(int code);

class StoreStatus
{
public:
    virtual ~StoreStatus() = default;
    virtual int errorCode() const = 0;
    virtual QString errorText() const = 0;
    // Only meaningful for code 90: the operating system's own text and code.
    virtual QString fileErrorText() const = 0;
    virtual QString fileErrorCode() const = 0;
};

} // namespace tfx
