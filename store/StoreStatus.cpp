// The store's error texts: one per code the program reads, and why a file too large is not opened.
#include "store/StoreStatus.h"

#include "store/DocumentFormat.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>

namespace tfx {

namespace {

struct ErrorTextEntry
{
    StoreCode code;
    const char *text;
};

constexpr std::array<ErrorTextEntry, 10> kErrorTexts = {{
    {FileNotFound, "File Not Found"},
    {AccessDenied, "Access Denied"},
    {FileLocked, "File Is Already Locked"},
    {RecordNotAvailable, "Record Not Available"},
    {FileNotOpen, "File Not Open"},
    {KeyFileMustBeRebuilt, "Key File Must Be Rebuilt"},
    {InvalidRecordDeclaration, "Invalid Record Declaration"},
    {FileAlreadyOpen, "File Already Open"},
    {FileSystemError, "File System Error"},
    {NewerDocumentFormat, "Made By A Newer Tallyfox"},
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

QString tooLargeDocumentText(qint64 bytes)
{
    const QLocale locale;
    return QCoreApplication::translate("StoreStatus",
        "too large to be a Tallyfox budget document (%1, %2 bytes; a budget document is never larger than "
        "%3)")
        .arg(locale.formattedDataSize(bytes, 1), locale.toString(bytes),
            locale.formattedDataSize(kMaxDocumentBytes, 0));
}

} // namespace tfx
