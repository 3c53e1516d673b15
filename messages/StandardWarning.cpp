// The warnings catalogue as one table, read by showWarning, and showFileErrorBox.
#include "messages/StandardWarning.h"
#include "platform/FixedText.h"

#include <QCoreApplication>

#include <array>

namespace tfx {

namespace {

struct CatalogueEntry
{
    Warning warning;
    const char *caption;
    MessageIcon icon;
    int buttons;
    int defaultButton;
    // The box's text: %1 and %2 stand for the inserted texts, %3 for the error description.
    const char *text;
    // With a halt text the program ends after the box unless the button pressed is one of
    // `goesOnWith`; without one the call always returns.
    const char *haltText;
    int goesOnWith;
};

// No warning of the catalogue inserts a second text (%2) yet; the entry form that passes one is kept.
constexpr std::array<CatalogueEntry, 8> kWarnings = {{
    {Warning::InvalidFile, QT_TRANSLATE_NOOP("tfx::StandardWarning", "Invalid File"),
        MessageIcon::Exclamation, ButtonOk, ButtonOk,
        QT_TRANSLATE_NOOP(
            "tfx::StandardWarning", "Error: (%3) accessing %1.  Press OK to end this application."),
        QT_TRANSLATE_NOOP("tfx::StandardWarning", "Invalid File!"), 0},
    {Warning::InvalidKey, QT_TRANSLATE_NOOP("tfx::StandardWarning", "Invalid Key"), MessageIcon::Question,
        ButtonYes | ButtonNo, ButtonYes,
        QT_TRANSLATE_NOOP("tfx::StandardWarning", "%1 key file is invalid.  Do you want to rebuild the key?"),
        QT_TRANSLATE_NOOP("tfx::StandardWarning", "Invalid Key!"), ButtonYes},
    {Warning::KeyRebuildError, QT_TRANSLATE_NOOP("tfx::StandardWarning", "Key Rebuild Error"),
        MessageIcon::Exclamation, ButtonOk, ButtonOk,
        QT_TRANSLATE_NOOP(
            "tfx::StandardWarning", "Error: (%3) repairing key for %1.  Press OK to end this application."),
        QT_TRANSLATE_NOOP("tfx::StandardWarning", "Error Rebuilding Key!"), 0},
    {Warning::CreateError, QT_TRANSLATE_NOOP("tfx::StandardWarning", "File Creation Error"),
        MessageIcon::Exclamation, ButtonOk, ButtonOk,
        QT_TRANSLATE_NOOP(
            "tfx::StandardWarning", "Error: (%3) creating %1.  Press OK to end this application."),
        QT_TRANSLATE_NOOP("tfx::StandardWarning", "File Creation Error!"), 0},
    {Warning::OpenCreatedError, QT_TRANSLATE_NOOP("tfx::StandardWarning", "File Creation Error"),
        MessageIcon::Exclamation, ButtonOk, ButtonOk,
        QT_TRANSLATE_NOOP("tfx::StandardWarning",
            "Error: (%3) opening created file:%1.  Press OK to end this application."),
        QT_TRANSLATE_NOOP("tfx::StandardWarning", "File Creation Error!"), 0},
    {Warning::FileAccessError, QT_TRANSLATE_NOOP("tfx::StandardWarning", "File Access Error"),
        MessageIcon::Exclamation, ButtonOk, ButtonOk,
        QT_TRANSLATE_NOOP("tfx::StandardWarning", "File (%1) could not be opened.  Error: %3."), nullptr, 0},
    {Warning::RecordRetrievalError, QT_TRANSLATE_NOOP("tfx::StandardWarning", "Record Retrieval Error"),
        MessageIcon::Exclamation, ButtonOk, ButtonOk,
        QT_TRANSLATE_NOOP("tfx::StandardWarning",
            "Error: (%3) attempting to access a record from the %1 file.  Returning to previous window."),
        nullptr, 0},
    {Warning::ViewOpenError, QT_TRANSLATE_NOOP("tfx::StandardWarning", "View Open Error"),
        MessageIcon::Exclamation, ButtonOk, ButtonOk,
        QT_TRANSLATE_NOOP("tfx::StandardWarning",
            "Error: (%3) attempting to open the current VIEW. Filter and Range Limits ignored."),
        nullptr, 0},
}};

QString translated(const char *text)
{
    return QCoreApplication::translate("tfx::StandardWarning", text);
}

// The text with %1, %2 and %3 replaced in one pass, so that an inserted text that holds "%2" stays as
// it is.
QString filledIn(const QString &text, const std::array<QString, 3> &inserts)
{
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'3') {
            filled += inserts[std::size_t(text[i + 1].unicode() - u'1')];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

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
    const QString text = filledIn(translated(warning->text), {t1, t2, error});

    const int answer = ui.messageBox(
        translated(warning->caption), text, warning->icon, warning->buttons, warning->defaultButton);
    if (warning->haltText && !(answer & warning->goesOnWith))
        ui.halt(translated(warning->haltText));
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
