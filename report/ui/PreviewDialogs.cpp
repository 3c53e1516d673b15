// The jump and display dialogs, laid out in dialog units of 10-point "MS Sans Serif".
#include "report/ui/PreviewDialogs.h"

#include "messages/ui/DialogUnits.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

#include <algorithm>

namespace tfx {

namespace {

// The range limits the digits too: 5 for a page number, 2 for a grid size.
QSpinBox *spinBox(QWidget *parent, const char *useName, int maximum)
{
    // Both dialogs count from 1, so the range itself refuses zero and negative entries.
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(useName));
    spin->setRange(1, maximum);
    spin->setSingleStep(1);
    return spin;
}

} // namespace

// The controls take the top 26 dialog units and the status bar the 12 below them. Across the 181
// units, OK spans 89 to 129 and Cancel 134 to 174, so a longer caption or a wider button needs the
// total width changed with it.
JumpToPageDialog::JumpToPageDialog(int currentPage, int totalPages, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PREVIEW:JUMPTOPAGE"));
    setWindowTitle(tr("Jump to a Report Page"));
    setFont(windowFont(10));
    // Has to follow setFont(): the units are measured from the dialog's font, and the positions
    // below are converted with them.
    const DialogUnits units(font());
    const int statusHeight = units.y(12);
    setFixedSize(units.x(181), units.y(26) + statusHeight);

    auto *prompt = new QLabel(tr("&Page:"), this);
    prompt->setObjectName(QStringLiteral("?JUMPPROMPT"));
    prompt->move(units.x(5), units.y(8));
    prompt->adjustSize();

    m_page = spinBox(this, "?JUMPPAGE", 99999);
    m_page->setGeometry(units.rect(30, 7, 50, 12));
    m_page->setStatusTip(tr("Select a page of the report"));
    // The range is set once the window is open: 1 to the number of pages.
    m_page->setRange(1, std::max(1, totalPages));
    // Set after the range, because QSpinBox clamps to the range in force: page 9 of a 5-page
    // report shows as 5. A report without pages gets the range 1 to 1, so the box still holds a
    // valid number.
    m_page->setValue(currentPage);
    prompt->setBuddy(m_page);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("?OKBUTTON"));
    ok->setGeometry(units.rect(89, 7, 40, 12));
    ok->setStatusTip(tr("Jump to the selected page"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("?CANCELBUTTON"));
    cancel->setGeometry(units.rect(134, 7, 40, 12));
    cancel->setStatusTip(tr("Cancel this selection"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);
    m_status->setGeometry(0, units.y(26), width(), statusHeight);
    // The filter goes in once m_status exists, since eventFilter() writes to it without a check.
    for (QWidget *control :
        {static_cast<QWidget *>(m_page), static_cast<QWidget *>(ok), static_cast<QWidget *>(cancel)})
        control->installEventFilter(this);
    m_page->setFocus();
    // Focus given before the dialog is shown raises no focus event yet, so the first message is
    // put up by hand.
    m_status->showMessage(m_page->statusTip());
}

// Reads the box as it stands, whether the dialog was accepted or not, so a caller has to check the
// result of exec() first.
int JumpToPageDialog::page() const
{
    return m_page->value();
}

// Observes without consuming: the event goes on to QDialog's filter afterwards, so the control
// still receives its focus.
bool JumpToPageDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The one status zone shows the message of the control with the focus.
    if (event->type() == QEvent::FocusIn)
        if (auto *widget = qobject_cast<QWidget *>(watched))
            m_status->showMessage(widget->statusTip());
    return QDialog::eventFilter(watched, event);
}

// Holds references to both variables while it lives, so they must outlive it. There is no Cancel
// button, and leaving by Escape or the title bar does not restore the earlier values.
SelectDisplayDialog::SelectDisplayDialog(int &pagesAcross, int &pagesDown, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PREVIEW:SELECTDISPLAY"));
    setWindowTitle(tr("Change the Report Display"));
    setFont(windowFont(10));
    const DialogUnits units(font());
    setFixedSize(units.x(141), units.y(64));

    auto *group = new QGroupBox(tr("Pages Displayed"), this);
    group->setObjectName(QStringLiteral("?GROUP1"));
    group->setGeometry(units.rect(3, 2, 135, 43));
    // Positions inside the group are given in the window's coordinates.
    auto *acrossBox = new QGroupBox(tr("Across"), group);
    // A child is placed from its parent's corner, so the group's origin (3, 2) is taken off the
    // window position (7, 10), giving (4, 8). The spin boxes do the same within their own box:
    // (13, 22) less (7, 10) gives (6, 12).
    acrossBox->setGeometry(units.rect(7 - 3, 10 - 2, 62, 32));
    auto *downBox = new QGroupBox(tr("Down"), group);
    downBox->setGeometry(units.rect(72 - 3, 10 - 2, 62, 32));

    m_across = spinBox(acrossBox, "?INPUT:PAGESACROSS", 10);
    m_across->setGeometry(units.rect(13 - 7, 22 - 10, 50, 12));
    m_down = spinBox(downBox, "?INPUT:PAGESDOWN", 10);
    m_down->setGeometry(units.rect(79 - 72, 22 - 10, 50, 12));
    m_across->setValue(std::clamp(pagesAcross, 1, 10));
    m_down->setValue(std::clamp(pagesDown, 1, 10));
    // The spin boxes work on the caller's variables: what they accept is stored at once.
    m_across->setKeyboardTracking(false);
    // Typing 10 thus reports one change when the entry is finished, and the caller's variable does
    // not pass through 1 on the way.
    m_down->setKeyboardTracking(false);
    // Connected after the starting values are set, so merely opening the dialog writes nothing to
    // the caller's variables.
    connect(m_across, &QSpinBox::valueChanged, this, [&pagesAcross](int value) { pagesAcross = value; });
    connect(m_down, &QSpinBox::valueChanged, this, [&pagesDown](int value) { pagesDown = value; });

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("?OK"));
    ok->setGeometry(units.rect(98, 47, 40, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    m_across->setFocus();
}

namespace preview {

int askJumpPage(int currentPage, int totalPages, QWidget *parent)
{
    int returnPage = currentPage;
    JumpToPageDialog window(currentPage, totalPages, parent);
    centreOnScreen(window);
    if (window.exec() == QDialog::Accepted)
        returnPage = window.page();
    return returnPage;
}

void askDisplaySize(int &pagesAcross, int &pagesDown, QWidget *parent)
{
    SelectDisplayDialog window(pagesAcross, pagesDown, parent);
    // The result is not needed: the connected lambdas store the changes while exec() runs.
    window.exec();
}

} // namespace preview

} // namespace tfx
