// The store's error texts, one per code the program reads.
#include "store/StoreStatus.h"

#include <array>

namespace tfx {

namespace {

struct ErrorTextEntry
{
    StoreCode code;
    const char *text;
};

constexpr std::array<ErrorTextEntry, 9> kErrorTexts = {{
    {FileNotFound, "File Not Found"},
    {AccessDenied, "Access Denied"},
    {FileLocked, "File Is Already Locked"},
    {RecordNotAvailable, "Record Not Available"},
    {FileNotOpen, "File Not Open"},
    {KeyFileMustBeRebuilt, "Key File Must Be Rebuilt"},
    {InvalidRecordDeclaration, "Invalid Record Declaration"},
    {FileAlreadyOpen, "File Already Open"},
    {FileSystemError, "File System Error"},
}};

} // namespace

QString standardErrorText(StoreCode code)
{
    if (code == NoError)
        return {};
    for (const ErrorTextEntry &e : kErrorTexts)
        if (e.code == code)
            return QString::fromLatin1(e.text);
    return QStringLiteral("Unknown Error");
}

} // namespace tfx
