// The warnings catalogue as one table, read by showWarning, and showFileErrorBox.
#include "messages/StandardWarning.h"
#include "platform/FixedText.h"

#include <array>

namespace tfx {

namespace {

// A piece of a warning's text: fixed words, or one of the inserted texts.
enum class Insert { None, Text1, Text2, Error };

struct Piece
{
    Insert insert;
    const char *text;
};

constexpr Piece lit(const char *text)
{
    return {Insert::None, text};
}
constexpr Piece T1 {Insert::Text1, nullptr};
// No warning of the catalogue inserts a second text yet; the entry form that passes one is kept.
[[maybe_unused]] constexpr Piece T2 {Insert::Text2, nullptr};
constexpr Piece E {Insert::Error, nullptr};

constexpr int kMaxPieces = 7;

struct CatalogueEntry
{
    Warning warning;
    const char *caption;
    MessageIcon icon;
    int buttons;
    int defaultButton;
    std::array<Piece, kMaxPieces> pieces; // ends at the first piece without text or insertion
    // With a halt text the program ends after the box unless the button pressed is one of
    // `goesOnWith`; without one the call always returns.
    const char *haltText;
    int goesOnWith;
};

// clang-format off
constexpr std::array<CatalogueEntry, 8> kWarnings = {{
    {Warning::InvalidFile, "Invalid File", MessageIcon::Exclamation, ButtonOk, ButtonOk,
     {lit("Error: ("), E, lit(") accessing "), T1, lit(".  Press OK to end this application.")},
     "Invalid File!", 0},
    {Warning::InvalidKey, "Invalid Key", MessageIcon::Question, ButtonYes | ButtonNo, ButtonYes,
     {T1, lit(" key file is invalid.  Do you "), lit("want to rebuild the key?")},
     "Invalid Key!", ButtonYes},
    {Warning::KeyRebuildError, "Key Rebuild Error", MessageIcon::Exclamation, ButtonOk, ButtonOk,
     {lit("Error: ("), E, lit(") repairing key for "), T1, lit(".  Press OK to end this application.")},
     "Error Rebuilding Key!", 0},
    {Warning::CreateError, "File Creation Error", MessageIcon::Exclamation, ButtonOk, ButtonOk,
     {lit("Error: ("), E, lit(") creating "), T1, lit(".  Press OK to end this application.")},
     "File Creation Error!", 0},
    {Warning::OpenCreatedError, "File Creation Error", MessageIcon::Exclamation, ButtonOk, ButtonOk,
     {lit("Error: ("), E, lit(") opening created "), lit("file:"), T1,
      lit(".  Press OK to end this application.")},
     "File Creation Error!", 0},
    {Warning::FileAccessError, "File Access Error", MessageIcon::Exclamation, ButtonOk, ButtonOk,
     {lit("File ("), T1, lit(") could not be "), lit("opened.  Error: "), E, lit(".")},
     nullptr, 0},
    {Warning::RecordRetrievalError, "Record Retrieval Error", MessageIcon::Exclamation, ButtonOk, ButtonOk,
     {lit("Error: ("), E, lit(") attempting to access a "), lit("record from the "), T1,
      lit(" file.  Returning to "), lit("previous window.")},
     nullptr, 0},
    {Warning::ViewOpenError, "View Open Error", MessageIcon::Exclamation, ButtonOk, ButtonOk,
     {lit("Error: ("), E, lit(") attempting to open the "),
      lit("current VIEW. Filter and Range Limits ignored.")},
     nullptr, 0},
}};
// clang-format on

constexpr int kErrorTextWidth = 150;

const CatalogueEntry *findWarning(Warning warning)
{
    for (const CatalogueEntry &entry : kWarnings)
        if (entry.warning == warning)
            return &entry;
    return nullptr;
}

} // namespace

QString lastErrorDescription(const StoreStatus &status)
{
    const StoreCode code = status.errorCode();
    QString text;
    if (code == FileSystemError)
        text = withoutTrailingBlanks(status.fileErrorText()) + QStringLiteral(" (")
            + withoutTrailingBlanks(status.fileErrorCode()) + QLatin1Char(')');
    else
        text = withoutTrailingBlanks(status.errorText()) + QStringLiteral(" (")
            + QString::number(static_cast<int>(code)) + QLatin1Char(')');
    return text.left(kErrorTextWidth);
}

WarningAnswer showWarning(UserInterface &ui, const StoreStatus &status, Warning warningNumber)
{
    return showWarning(ui, status, warningNumber, QString(), QString());
}

WarningAnswer showWarning(
    UserInterface &ui, const StoreStatus &status, Warning warningNumber, const QString &insert1)
{
    return showWarning(ui, status, warningNumber, insert1, QString());
}

WarningAnswer showWarning(UserInterface &ui, const StoreStatus &status, Warning warningNumber,
    const QString &insert1, const QString &insert2)
{
    // Built first, before the box can give anything a chance to change the file layer's state.
    const QString error = lastErrorDescription(status);
    const CatalogueEntry *warning = findWarning(warningNumber);
    if (!warning) {
        qWarning("STANDARDWARNING: no warning %d in the catalogue", static_cast<int>(warningNumber));
        return WarningAnswer::NotShown;
    }

    const QString t1 = withoutTrailingBlanks(insert1);
    const QString t2 = withoutTrailingBlanks(insert2);
    QString text;
    for (const Piece &piece : warning->pieces) {
        if (piece.insert == Insert::None && !piece.text)
            break;
        switch (piece.insert) {
        case Insert::None:
            text += QString::fromLatin1(piece.text);
            break;
        case Insert::Text1:
            text += t1;
            break;
        case Insert::Text2:
            text += t2;
            break;
        case Insert::Error:
            text += error;
            break;
        }
    }

    const int answer = ui.messageBox(
        QString::fromLatin1(warning->caption), text, warning->icon, warning->buttons, warning->defaultButton);
    if (warning->haltText && !(answer & warning->goesOnWith))
        ui.halt(QString::fromLatin1(warning->haltText));
    // The catalogue's boxes have only Ok, Yes and No, and a box answers with one of its buttons.
    return static_cast<WarningAnswer>(answer);
}

void showFileErrorBox(UserInterface &ui, const StoreStatus &status, const QString &caption)
{
    if (status.errorCode() == NoError)
        return;
    ui.messageBox(caption, QString(10, QLatin1Char(' ')) + status.errorText(), MessageIcon::Exclamation,
        ButtonOk, ButtonOk);
}

} // namespace tfx
