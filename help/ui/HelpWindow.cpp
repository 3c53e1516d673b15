// The help window: loads the guide, shows its contents, filters its index by keyword, reports a missing file.
#include "help/ui/HelpWindow.h"

#include "messages/ui/DialogUnits.h"
#include "messages/ui/WindowIcons.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tfx {

namespace {

// The guide must define this anchor; contentsUrl() puts it on the help file's URL, and
// showContents() compares the browser's place with the result.
constexpr const char *kContentsAnchor = "contents";

} // namespace

// Builds the panes and connects them before the guide is loaded, so a missing file can end the
// constructor early and still leave a working window. The window is not shown here; showContents()
// and showSearch() do that through present().
HelpWindow::HelpWindow(const QStringList &candidates, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Tallyfox Help"));
    setWindowIcon(programIcon());
    resize(900, 640);

    auto *contents = new QPushButton(tr("&Contents"));
    auto *search = new QPushButton(tr("&Search"));
    auto *back = new QPushButton(tr("&Back"));
    auto *forward = new QPushButton(tr("&Forward"));
    auto *close = new QPushButton(tr("Close"));
    for (QPushButton *button : {contents, search, back, forward, close})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(search);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    buttons->addWidget(close);

    m_searchPane = new QWidget;
    auto *prompt = new QLabel(tr("&Type a keyword to find:"));
    m_keyword = new QLineEdit;
    m_keyword->setObjectName(QStringLiteral("helpKeyword"));
    m_keyword->setClearButtonEnabled(true);
    prompt->setBuddy(m_keyword);
    m_keywords = new QListWidget;
    m_keywords->setObjectName(QStringLiteral("helpKeywords"));
    auto *display = new QPushButton(tr("&Display"));
    display->setAutoDefault(false);
    auto *searchLayout = new QVBoxLayout(m_searchPane);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addWidget(prompt);
    searchLayout->addWidget(m_keyword);
    searchLayout->addWidget(m_keywords, 1);
    searchLayout->addWidget(display);

    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(false);

    auto *splitter = new QSplitter;
    splitter->addWidget(m_searchPane);
    splitter->addWidget(m_browser);
    // Only the browser pane has a stretch factor, so widening the window gives the room to the
    // text and not to the keyword list.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 660});

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    connect(contents, &QPushButton::clicked, this, &HelpWindow::showContents);
    connect(search, &QPushButton::clicked, this, &HelpWindow::showSearch);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes it, as it closes every other window of the program.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(m_keyword, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    connect(m_keyword, &QLineEdit::returnPressed, this, &HelpWindow::showSelectedKeyword);
    connect(m_keywords, &QListWidget::itemActivated, this, &HelpWindow::showSelectedKeyword);
    connect(display, &QPushButton::clicked, this, &HelpWindow::showSelectedKeyword);
    // The browser's signals come only when its history changes, so the starting state of both
    // buttons is set by hand.
    back->setEnabled(false);
    forward->setEnabled(false);

    m_helpFile = findHelpFile(candidates);
    QFile file(m_helpFile);
    // A file can exist and still not open. Both cases clear m_helpFile, so an empty path is the
    // one sign of "no guide" that the other methods test.
    if (m_helpFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_helpFile.clear();
        reportMissingFile(candidates);
        return;
    }
    // This read serves the index alone; the browser loads the same file again by its URL below.
    const QList<HelpIndexEntry> index = readHelpIndex(QString::fromUtf8(file.readAll()));
    for (const HelpIndexEntry &entry : index) {
        auto *item = new QListWidgetItem(entry.keyword, m_keywords);
        // The list shows the keyword, so the anchor travels with the item as user data for
        // showSelectedKeyword() to read.
        item->setData(Qt::UserRole, entry.anchor);
    }
    // With an empty index this leaves no current item, which showSelectedKeyword() allows for.
    m_keywords->setCurrentRow(0);
    // The type is given outright, so loading does not depend on what the extension .hlp suggests.
    m_browser->setSource(contentsUrl(), QTextDocument::HtmlResource);
    // Makes the contents the start of the history, so Back has nothing before it to go to.
    m_browser->clearHistory();
}

// For the anchor "debts" the URL ends in "tfx.hlp#debts". An empty m_helpFile is not checked here,
// so callers test it first.
QUrl HelpWindow::urlOf(const QString &anchor) const
{
    QUrl url = QUrl::fromLocalFile(m_helpFile);
    url.setFragment(anchor);
    return url;
}

QUrl HelpWindow::contentsUrl() const
{
    return urlOf(QString::fromLatin1(kContentsAnchor));
}

void HelpWindow::showContents()
{
    m_searchPane->hide();
    // When the browser is already at the contents, loading is skipped and the reader's scroll
    // position stays. Without a guide the message from reportMissingFile() is left in place.
    if (!m_helpFile.isEmpty() && m_browser->source() != contentsUrl())
        m_browser->setSource(contentsUrl(), QTextDocument::HtmlResource);
    present();
    m_browser->setFocus();
}

void HelpWindow::showSearch()
{
    m_searchPane->show();
    present();
    m_keyword->setFocus();
    // The last search stays in the field with its filter still applied; selecting it lets the next
    // typed letter replace it.
    m_keyword->selectAll();
}

void HelpWindow::present()
{
    // Runs on the first showing only. With 800 by 600 available, the starting 900 by 640 is cut to
    // 720 by 540, and the window is centred after that because its place depends on its size.
    if (!m_placed) {
        // Never larger than the screen it opens on, so that centring keeps its buttons in view.
        if (const QScreen *screen = this->screen())
            resize(size().boundedTo(screen->availableGeometry().size() * 9 / 10));
        centreOnScreen(*this);
        m_placed = true;
    }
    show();
    // Clears the minimized flag alone, so a window that was maximized before comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

// Rows are hidden, not removed, so clearing the field brings back the whole index with its
// anchors.
void HelpWindow::filterIndex(const QString &text)
{
    const QString wanted = text.trimmed();
    // Stays -1 when nothing matches; setCurrentRow(-1) then leaves no current item and Display
    // does nothing.
    int first = -1;
    for (int row = 0; row < m_keywords->count(); ++row) {
        QListWidgetItem *item = m_keywords->item(row);
        const bool match = wanted.isEmpty() || item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!match);
        // Prefer a keyword that starts with what was typed, as a printed index would.
        if (match
            && (first < 0
                || (item->text().startsWith(wanted, Qt::CaseInsensitive)
                    && !m_keywords->item(first)->text().startsWith(wanted, Qt::CaseInsensitive))))
            first = row;
    }
    // Typing "debt" with the rows "Car debts" and "Debts" keeps both visible but selects the
    // second, since only that one starts with the text. Among several such rows the first wins,
    // and an empty field selects row 0.
    m_keywords->setCurrentRow(first);
}

void HelpWindow::showSelectedKeyword()
{
    const QListWidgetItem *item = m_keywords->currentItem();
    // Return, Display and activating a row all end here, also when the filter matches nothing or
    // no guide was loaded.
    if (m_helpFile.isEmpty() || !item || item->isHidden())
        return;
    m_browser->setSource(urlOf(item->data(Qt::UserRole).toString()), QTextDocument::HtmlResource);
}

void HelpWindow::reportMissingFile(const QStringList &candidates)
{
    // Paths are escaped because they become part of HTML, where a folder name with "&" or "<"
    // would otherwise be read as markup.
    QString places;
    for (const QString &path : candidates)
        places += QStringLiteral("<li>%1</li>").arg(path.toHtmlEscaped());
    // Both values go into one arg() call, which fills the places in a single pass; a "%1" inside a
    // path is thus shown as it is.
    m_browser->setHtml(tr("<h2>Help is not available</h2>"
                          "<p>Sorry, the help file %1 was not found.</p>"
                          "<p>Tallyfox looked for it in these places:</p><ul>%2</ul>"
                          "<p>Everything else in Tallyfox works without it.</p>")
                           .arg(QString::fromLatin1(kHelpFileName), places));
}

namespace {

// The sheet's direct children are searched instead of keeping a pointer, so each sheet finds its
// own window and no stale pointer can remain.
HelpWindow *helpWindowOf(QWidget &sheet, QAction *exitItem)
{
    if (auto *existing = sheet.findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    // The sheet as parent makes the window findable next time and deletes it with the sheet. The
    // candidates are looked up only at this creation.
    auto *help = new HelpWindow(helpFileCandidates(), &sheet);
    // An action's key works in every window it is added to.
    help->addAction(exitItem);
    return help;
}

} // namespace

void showHelpContents(QWidget &sheet, QAction *exitItem)
{
    helpWindowOf(sheet, exitItem)->showContents();
}

void showHelpSearch(QWidget &sheet, QAction *exitItem)
{
    helpWindowOf(sheet, exitItem)->showSearch();
}

} // namespace tfx
