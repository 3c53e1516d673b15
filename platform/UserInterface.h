// The one seam through which the program's logic talks to the user; the Qt layer implements it.
#pragma once

#include <QString>
#include <QStringList>

namespace tfx {

// Button values are what a message box returns; they may be or-ed into a set.
enum MessageButton : int {
    ButtonOk = 1,
    ButtonYes = 2,
    ButtonNo = 4,
    ButtonRetry = 16,
    ButtonCancel = 64,
};

enum class MessageIcon { Exclamation, Question, Stop, Information };

enum class FileDialogKind {
    Save, // asks before replacing an existing file
    Open, // the file and its directory must exist
};

class UserInterface
{
public:
    virtual ~UserInterface() = default;

    // Shows a modal box and returns the value of the button pressed.
    virtual int messageBox(
        const QString &caption, const QString &text, MessageIcon icon, int buttons, int defaultButton)
        = 0;

    // Shows a modal box whose buttons say `choices`, in that order, and returns the index of the one
    // pressed. Escape and the window's close button answer `defaultChoice`: a box of choices has no
    // Cancel, so each of them must leave nothing lost.
    virtual int choiceBox(const QString &caption, const QString &text, MessageIcon icon,
        const QStringList &choices, int defaultChoice)
        = 0;

    // Asks for a file name. `filter` is in the "TFX|*.tfx|ALL|*.*" form. Returns true and changes
    // `path` only when the user confirmed.
    virtual bool fileDialog(FileDialogKind kind, const QString &title, const QString &filter, QString &path)
        = 0;

    // Shows `text` in a box captioned "Halt" and ends the program with exit code 0, saving nothing.
    [[noreturn]] virtual void halt(const QString &text) = 0;

    // The system's exclamation sound.
    virtual void beep() = 0;

    // Hands an http(s) address to the desktop's browser; failures are ignored.
    virtual void openUrl(const QString &url) = 0;

    // The name of the desktop's default printer, empty when none is set up (an interface without a
    // desktop knows none).
    virtual QString defaultPrinterName() { return {}; }
};

} // namespace tfx
