// The user-interaction seam on Qt widgets: message boxes, the halt box, file dialogs, sound, browser,
// printer.
#pragma once

#include "platform/UserInterface.h"

#include <QFont>
#include <QStringList>

namespace tfx {

class QtUserInterface : public UserInterface
{
public:
    int messageBox(const QString &caption, const QString &text, MessageIcon icon, int buttons,
        int defaultButton) override;
    int choiceBox(const QString &caption, const QString &text, MessageIcon icon, const QStringList &choices,
        int defaultChoice) override;
    bool fileDialog(FileDialogKind kind, const QString &title, const QString &filter, QString &path) override;
    [[noreturn]] void halt(const QString &text) override;
    void beep() override;
    void openUrl(const QString &url) override;
    QString defaultPrinterName() override;

    // "TFX|*.tfx|ALL|*.*" -> {"TFX (*.tfx)", "ALL (*.*)"}; an unpaired last name is dropped.
    static QStringList nameFilters(const QString &filter);
    // The extension a name filter adds to a name typed without one: "tfx" for "TFX (*.tfx)",
    // nothing for "ALL (*.*)" or a filter of several patterns.
    static QString defaultSuffixOf(const QString &nameFilter);
    // The width a message box needs for the window manager to show `caption` whole in its title bar.
    static int captionRoom(const QString &caption, const QFont &font);
    // Only http and https addresses with a host are handed to the browser.
    static bool isWebAddress(const QString &url);
};

} // namespace tfx
