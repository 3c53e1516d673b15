// Message boxes, the halt box and file dialogs on Qt widgets; the browser through QDesktopServices.
#include "platform/ui/QtUserInterface.h"
#include "platform/FixedText.h"
#include "platform/WebAddress.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tfx {

namespace {

struct ButtonMapping
{
    MessageButton ours;
    QMessageBox::StandardButton qt;
};

constexpr std::array<ButtonMapping, 5> kButtons = {{
    {ButtonOk, QMessageBox::Ok},
    {ButtonYes, QMessageBox::Yes},
    {ButtonNo, QMessageBox::No},
    {ButtonRetry, QMessageBox::Retry},
    {ButtonCancel, QMessageBox::Cancel},
}};

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

// What Escape and the window's close button answer: Cancel, else No, else a lone button.
int escapeButtonOf(int buttons)
{
    if (buttons & ButtonCancel)
        return ButtonCancel;
    if (buttons & ButtonNo)
        return ButtonNo;
    for (const ButtonMapping &b : kButtons)
        if (buttons == b.ours)
            return b.ours;
    return 0;
}

constexpr int kFileDialogWidth = 960; // pixels, when the screen has them
constexpr int kFileDialogHeight = 540;

// A save adds the chosen filter's extension to a name typed without one, whichever way the filter was
// chosen, because the check runs as the dialog accepts; an open takes the name as typed. Trailing
// blanks of a typed name are dropped first, so that the file the dialog checks (and asks before
// replacing) is the file the program opens, titles and remembers.
class SuffixingFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        if (auto *typed = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
            const QString name = withoutTrailingBlanks(typed->text());
            if (name != typed->text())
                typed->setText(name);
        }
        setDefaultSuffix(
            acceptMode() == AcceptSave ? QtUserInterface::defaultSuffixOf(selectedNameFilter()) : QString());
        QFileDialog::accept();
    }
};

// Makes a message box wide enough for the window manager to show its caption whole beside the window
// icon and the title bar's buttons, which Qt's own sizing leaves no room for.
void keepCaptionWhole(QMessageBox &box)
{
    const int room = QtUserInterface::captionRoom(box.windowTitle(), box.font());
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    int width = room;
    if (const QScreen *screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
        grid->columnCount());
}

// Qt's dialog opens small and splits its width evenly, so at 1366 x 768 the columns cut the names
// ("Household bu...") and the sizes and dates. The dialog takes room for them, within the screen, and
// every column is as wide as what it shows: a name is shown whole, and the list scrolls sideways if
// it must.
void showFileColumnsWhole(QFileDialog &dialog)
{
    if (const QScreen *screen = dialog.screen()) {
        const QSize room = screen->availableGeometry().size();
        dialog.resize(std::min(room.width() * 9 / 10, std::max(dialog.width(), kFileDialogWidth)),
            std::min(room.height() * 8 / 10, std::max(dialog.height(), kFileDialogHeight)));
    }
    auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView *header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
}

} // namespace

int QtUserInterface::captionRoom(const QString &caption, const QFont &font)
{
    // Title bars draw the caption in a bold face; beside it stand the window icon and up to three
    // buttons, each about as wide as the bar is high, and a margin at either end.
    QFont title = font;
    title.setBold(true);
    const QFontMetrics metrics(title);
    const int bar = metrics.height() + 6;
    return metrics.horizontalAdvance(caption) + 4 * bar + 2 * metrics.height();
}

int QtUserInterface::messageBox(
    const QString &caption, const QString &text, MessageIcon icon, int buttons, int defaultButton)
{
    QMessageBox box(qtIcon(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    // File names and error texts are shown as they are, never taken for markup.
    box.setTextFormat(Qt::PlainText);
    const int escape = escapeButtonOf(buttons);
    for (const ButtonMapping &b : kButtons) {
        if (!(buttons & b.ours))
            continue;
        QPushButton *button = box.addButton(b.qt);
        if (b.ours == defaultButton)
            box.setDefaultButton(button);
        if (b.ours == escape)
            box.setEscapeButton(button);
    }
    keepCaptionWhole(box);
    const int pressed = box.exec();
    for (const ButtonMapping &b : kButtons)
        if (pressed == b.qt && (buttons & b.ours))
            return b.ours;
    return escape ? escape : defaultButton;
}

int QtUserInterface::choiceBox(const QString &caption, const QString &text, MessageIcon icon,
    const QStringList &choices, int defaultChoice)
{
    QMessageBox box(qtIcon(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton *> buttons;
    for (const QString &choice : choices)
        buttons.push_back(box.addButton(choice, QMessageBox::ActionRole));
    if (defaultChoice >= 0 && defaultChoice < int(buttons.size())) {
        box.setDefaultButton(buttons[std::size_t(defaultChoice)]);
        box.setEscapeButton(buttons[std::size_t(defaultChoice)]);
    }
    keepCaptionWhole(box);
    box.exec();
    const auto pressed = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return pressed == buttons.end() ? defaultChoice : int(pressed - buttons.begin());
}

bool QtUserInterface::fileDialog(
    FileDialogKind kind, const QString &title, const QString &filter, QString &path)
{
    SuffixingFileDialog dialog(QApplication::activeWindow(), title);
    // Qt's own dialog everywhere, so that the extension rule below holds on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (kind == FileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    const QStringList filters = nameFilters(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (kind == FileDialogKind::Save) {
        dialog.setDefaultSuffix(defaultSuffixOf(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString &nameFilter) { dialog.setDefaultSuffix(defaultSuffixOf(nameFilter)); });
    }
    const QString start = withoutTrailingBlanks(path);
    if (!start.isEmpty())
        dialog.selectFile(start);
    showFileColumnsWhole(dialog);

    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return false;
    path = chosen.first();
    return true;
}

void QtUserInterface::halt(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("tfx::QtUserInterface", "Halt"), text,
        QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    keepCaptionWhole(box);
    box.exec();
    // Ends at once: no window gets a close event, so nothing is saved; what the document store
    // committed is already on disk. A flush that fails has no one left to tell.
    (void)std::fflush(nullptr);
    std::_Exit(0);
}

void QtUserInterface::beep()
{
    QApplication::beep();
}

void QtUserInterface::openUrl(const QString &url)
{
    if (isWebAddress(url))
        QDesktopServices::openUrl(QUrl(url.trimmed(), QUrl::StrictMode));
}

QString QtUserInterface::defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

QStringList QtUserInterface::nameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts.at(i).trimmed();
        const QString patterns = parts.at(i + 1).trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!patterns.isEmpty())
            result.append(QStringLiteral("%1 (%2)").arg(name, patterns.simplified()));
    }
    return result;
}

QString QtUserInterface::defaultSuffixOf(const QString &nameFilter)
{
    static const QRegularExpression single(QStringLiteral("\\(\\s*\\*\\.([^*?\\[\\]\\s()]+)\\s*\\)\\s*$"));
    const QRegularExpressionMatch match = single.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool QtUserInterface::isWebAddress(const QString &url)
{
    return tfx::isWebAddress(url);
}

} // namespace tfx
