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

// The macro marks the texts for extraction; they are translated at lookup, so a translator
// installed later still counts. The array size must grow with a new entry, or the initializer no
// longer compiles.
constexpr std::array<ErrorTextEntry, 10> kErrorTexts = {{
    {FileNotFound, QT_TRANSLATE_NOOP("StoreStatus", "File Not Found")},
    {AccessDenied, QT_TRANSLATE_NOOP("StoreStatus", "Access Denied")},
    {FileLocked, QT_TRANSLATE_NOOP("StoreStatus", "File Is Already Locked")},
    {RecordNotAvailable, QT_TRANSLATE_NOOP("StoreStatus", "Record Not Available")},
    {FileNotOpen, QT_TRANSLATE_NOOP("StoreStatus", "File Not Open")},
    {KeyFileMustBeRebuilt, QT_TRANSLATE_NOOP("StoreStatus", "Key File Must Be Rebuilt")},
    {InvalidRecordDeclaration, QT_TRANSLATE_NOOP("StoreStatus", "Invalid Record Declaration")},
    {FileAlreadyOpen, QT_TRANSLATE_NOOP("StoreStatus", "File Already Open")},
    {FileSystemError, QT_TRANSLATE_NOOP("StoreStatus", "File System Error")},
    {NewerDocumentFormat, QT_TRANSLATE_NOOP("StoreStatus", "Made By A Newer Tallyfox")},
}};

} // namespace

QString standardErrorText(StoreCode code)
{
    if (code == NoError)
        return {};
    // A code without an entry, such as InvalidFilter, runs through the loop and gets the unknown
    // text below.
    for (const ErrorTextEntry &e : kErrorTexts)
        if (e.code == code)
            return QCoreApplication::translate("StoreStatus", e.text);
    return QCoreApplication::translate("StoreStatus", "Unknown Error");
}

QString tooLargeDocumentText(qint64 bytes)
{
    const QLocale locale;
    // The exact byte count stands beside the rounded size because a file one byte over 64 MiB
    // would otherwise read as 64.0 MiB, the same as the limit. The sizes and digit grouping follow
    // the default locale.
    return QCoreApplication::translate("StoreStatus",
        "too large to be a Tallyfox budget document (%1, %2 bytes; a budget document is never larger than "
        "%3)")
        .arg(locale.formattedDataSize(bytes, 1), locale.toString(bytes),
            locale.formattedDataSize(kMaxDocumentBytes, 0));
}

} // namespace tfx
