// The preview window built from its definition, its event table and the routines that build and fill its
// views; where it is in the report is PreviewNavigation's.
#include "report/ui/ReportPreview.h"

#include "report/ui/PreviewDefinition.h"
#include "report/ui/PreviewDialogs.h"
#include "report/ui/PreviewWidgets.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace tfx {

using namespace preview;

// Builds the fixed parts: menus, toolbar, page area and status bar. The page views are left to
// openWindow(), which first has to measure a page. Until that sets m_opened, a resize moves the
// toolbar and page area but builds no grid.
ReportPreview::ReportPreview(const QStringList &queue, const PageImages &images, QWidget *parent)
    : QDialog(
        parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint)
    , m_queue(queue)
    , m_images(images)
    , m_units(windowFont(10))
    , m_magnifierPlus(magnifierPlusCursor())
{
    setObjectName(QStringLiteral("REPORTPREVIEW"));
    setWindowTitle(tr("Report Preview"));
    setWindowIcon(printerIcon());
    setFont(windowFont(10));
    setSizeGripEnabled(false);

    // The layout must exist before buildMenus(), which hands it the menu bar.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setAutoFillBackground(true);
    QPalette grey = m_client->palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    m_client->setPalette(grey);
    m_client->installEventFilter(this);
    // The stretch of 1 gives the client area the height that the menu and status bars leave over.
    layout->addWidget(m_client, 1);

    m_toolbar = new QWidget(m_client);
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setAutoFillBackground(true);
    // The toolbar keeps the desktop's window colour over the grey client area.
    QPalette toolbarPalette = m_toolbar->palette();
    toolbarPalette.setColor(QPalette::Window, palette().color(QPalette::Window));
    m_toolbar->setPalette(toolbarPalette);
    m_pageArea = new QWidget(m_client);
    m_pageArea->setObjectName(QStringLiteral("pageArea"));
    // The page area holds the keyboard focus, so a stray Space or Enter prints nothing: printing
    // takes a deliberate choice of Print.
    m_pageArea->setFocusPolicy(Qt::StrongFocus);
    m_pageArea->setAccessibleName(tr("Report page"));
    m_pageArea->setAccessibleDescription(
        tr("The report as it will print; the Zoom menu and the magnifier enlarge it"));
    // The buttons and spin boxes are created as children of m_toolbar, so it has to exist by now.
    buildToolbar();

    m_statusBar = new QStatusBar(this);
    m_statusBar->setSizeGripEnabled(false);
    m_zone2 = new QLabel(m_statusBar);
    m_zone3 = new QLabel(m_statusBar);
    m_zone2->setMinimumWidth(m_units.x(94));
    // The zoom texts are wider than the zone's 33 units; the zone grows so they stay readable.
    m_zone3->setMinimumWidth(m_units.x(33));
    // Permanent widgets stay visible while showMessage() changes the text on the left, which
    // serves as zone 1.
    m_statusBar->addPermanentWidget(m_zone2);
    m_statusBar->addPermanentWidget(m_zone3);
    layout->addWidget(m_statusBar);

    // Page Up and Page Down belong to the window whatever control has the focus.
    auto *pageUp = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    // The keys enter through accepted() with the menu item's number, so they take the same path as
    // the menu.
    connect(pageUp, &QShortcut::activated, this, [this] { accepted(Previous); });
    auto *pageDown = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    connect(pageDown, &QShortcut::activated, this, [this] { accepted(Next); });
}

ReportPreview::~ReportPreview() = default;

// Reads the rows in order. A row with menu 0 opens a menu, a row with number 0 is a separator, and
// the rest are items. A menu's row must come before its items, because menus.at() throws for a
// number not yet entered.
void ReportPreview::buildMenus()
{
    auto *menuBar = new QMenuBar(this);
    layout()->setMenuBar(menuBar);
    std::map<int, QMenu *> menus;
    for (const MenuRow &row : kMenuRows) {
        if (row.menu == 0) {
            QMenu *menu = menuBar->addMenu(tr(row.text));
            menu->setObjectName(QString::fromLatin1(row.useName));
            menu->menuAction()->setObjectName(QString::fromLatin1(row.useName));
            menus[row.number] = menu;
            // What is registered is the menu's action, which lets openWindow() switch off the
            // whole View menu through the same table as single items.
            m_controls[row.number] = menu->menuAction();
            continue;
        }
        QMenu *menu = menus.at(row.menu);
        if (row.number == 0) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(tr(row.text));
        action->setObjectName(QString::fromLatin1(row.useName));
        action->setStatusTip(tr(row.message));
        action->setCheckable(row.checkable);
        const int number = row.number;
        // Listens to triggered, which setChecked() does not raise, so redrawChecksAndSpins() can
        // update the check marks without starting another command.
        connect(action, &QAction::triggered, this, [this, number] { accepted(number); });
        m_controls[number] = action;
    }
    // The preview opens on page 1, where there is no previous page. The cast holds because this
    // function registers nothing but actions.
    static_cast<QAction *>(m_controls.at(Previous))->setEnabled(false);
}

void ReportPreview::buildToolbar()
{
    for (const ButtonRow &row : kButtonRows) {
        auto *button = new QToolButton(m_toolbar);
        button->setObjectName(QString::fromLatin1(row.useName));
        button->setIcon(row.icon());
        button->setToolTip(tr(row.tooltip));
        // The button shows only its picture; a screen reader says what the tooltip says.
        button->setAccessibleName(tr(row.tooltip));
        button->setAutoRaise(true);
        button->setGeometry(m_units.rect(row.x, 2, 14, 14));
        // Leaves two pixels on each side between the picture and the button's edge.
        button->setIconSize(button->size() - QSize(4, 4));
        const int number = row.number;
        connect(button, &QToolButton::clicked, this, [this, number] { accepted(number); });
        m_controls[number] = button;
    }
    for (const SpinRow &row : kSpinRows) {
        auto *prompt = new QLabel(tr(row.prompt), m_toolbar);
        prompt->move(m_units.x(row.promptX), m_units.y(4));
        prompt->adjustSize();
        // Limits 1 to 10 suit the grid boxes; openWindow() gives the page box its real upper limit
        // once the number of pages is known.
        auto *spin = new LimitSpinBox(row.digits, 1, 10, m_toolbar);
        spin->setObjectName(QString::fromLatin1(row.useName));
        spin->setGeometry(m_units.rect(row.box));
        spin->setStatusTip(tr(row.message));
        // The filter puts the box's message in the status bar when it gets the focus.
        spin->installEventFilter(this);
        prompt->setBuddy(spin);
        // Strips the shortcut mark and the colon, so a prompt such as "&Page:" is read out as
        // "Page".
        spin->setAccessibleName(tr(row.prompt).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        spin->setAccessibleDescription(tr(row.message));
        const int number = row.number;
        // A step, a typed value within the limits and one outside them are handled differently, so
        // each signal has its own handler. The number is captured by value and tells the handler
        // which box spoke.
        connect(spin, &LimitSpinBox::newSelection, this, [this, number] { newSelection(number); });
        connect(spin, &LimitSpinBox::accepted, this, [this, number] { accepted(number); });
        connect(spin, &LimitSpinBox::rejected, this, [this, number](int value) { rejected(number, value); });
        m_controls[number] = spin;
    }
    // The three boxes are also kept as typed pointers for direct use; at() throws here if the
    // table lacks one of them.
    m_currentPageSpin = static_cast<LimitSpinBox *>(m_controls.at(CurrentPageSpin));
    m_acrossSpin = static_cast<LimitSpinBox *>(m_controls.at(PagesAcrossSpin));
    m_downSpin = static_cast<LimitSpinBox *>(m_controls.at(PagesDownSpin));
}

namespace {

// Shows the pop-up built from `text` at the mouse; returns the item picked (1..7), 0 when dismissed.
int pickFromZoomPopup(const QString &text, QWidget *parent)
{
    QMenu menu(parent);
    const std::vector<PopupItem> items = popupItems(text);
    std::map<QAction *, int> numbers;
    // Counts the items but not the separators: "A|-|B" numbers A as 1 and B as 2. Before it is
    // raised it serves as the zero-based index into `items`.
    int n = 0;
    for (const QString &item : text.split(QLatin1Char('|'))) {
        if (item == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        const PopupItem &popup = items.at(static_cast<std::size_t>(n));
        QAction *action = menu.addAction(popup.text);
        // An unchecked item is not made checkable either, so it shows no empty check box.
        action->setCheckable(popup.checked);
        action->setChecked(popup.checked);
        numbers[action] = ++n;
    }
    // Blocks until the menu closes and gives null when nothing was picked, so the map is searched
    // only for a real choice.
    QAction *chosen = menu.exec(QCursor::pos());
    return chosen ? numbers[chosen] : 0;
}

} // namespace

// Looks among the fixed controls first, then among those built while the window runs; null when
// the number is in neither.
QObject *ReportPreview::control(int number) const
{
    if (const auto it = m_controls.find(number); it != m_controls.end())
        return it->second;
    return runtimeControl(number);
}

QWidget *ReportPreview::runtimeControl(int number) const
{
    const auto it = m_runtime.find(number);
    return it == m_runtime.end() ? nullptr : it->second;
}

QString ReportPreview::zoneText(int zone) const
{
    switch (zone) {
    case 1:
        return m_statusBar->currentMessage();
    case 2:
        return m_zone2->text();
    case 3:
        return m_zone3->text();
    default:
        return {};
    }
}

// The width of the whole client area in dialog units, the measure in which the grid and the zoom
// are worked out.
int ReportPreview::windowWidth() const
{
    return m_units.unitsX(m_client->width());
}
// Includes the strip under the toolbar, since m_client spans both the toolbar and the page area.
int ReportPreview::windowHeight() const
{
    return m_units.unitsY(m_client->height());
}

// Tells what the zoom asked for, not whether the page overflows; false in the grid, where there is
// no scroll area.
bool ReportPreview::horizontalScrollBarOn() const
{
    return m_zoomArea && m_zoomArea->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

// Pages count from 1 and the list from 0. A page outside the list gives an empty name instead of
// failing, which also covers an empty report.
QString ReportPreview::entry(int page) const
{
    return page >= 1 && page <= m_queue.size() ? m_queue.at(page - 1) : QString();
}

// These children are in no layout and are placed by hand. A client area lower than the toolbar
// gives a page area of height 0, not a negative one. The zoom area is a child of the page area, so
// it takes that widget's own rectangle.
void ReportPreview::layoutClient()
{
    const int toolbarHeight = m_units.y(kToolbarHeight);
    m_toolbar->setGeometry(0, 0, m_client->width(), toolbarHeight);
    m_pageArea->setGeometry(
        0, toolbarHeight, m_client->width(), std::max(0, m_client->height() - toolbarHeight));
    if (m_zoomArea)
        m_zoomArea->setGeometry(m_pageArea->rect());
}

ReportResponse ReportPreview::run()
{
    openWindow();
    // The answer comes from m_returnValue, which Print sets, and not from the result of exec().
    exec();
    // Closing: the answer the caller reads as reportResponse.
    return m_returnValue ? ReportResponse::Completed : ReportResponse::Cancelled;
}

void ReportPreview::openWindow()
{
    // The first call does the work and later ones return at once, so run() may follow an earlier
    // openWindow().
    if (m_opened)
        return;
    // The window, maximized, no narrower than 315 units.
    setMinimumWidth(m_units.x(315));
    // The screen's size as well, for desktops whose window manager does not maximize.
    if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    // Modal from the moment it shows: exec() on a window already shown would not make it modal.
    setWindowModality(Qt::ApplicationModal);
    // Chosen before show() so that activating the window does not put the focus on the first
    // control in the tab order; the call after show() settles it once the window is visible.
    m_pageArea->setFocus();
    // m_opened is still false, so resizes during show() only move the client's parts. The page has
    // not been measured, and a grid could not be laid out yet.
    show();
    m_pageArea->setFocus();
    layoutClient();

    // Image 100 measures the first page; all pages are taken to be that size.
    auto *measure = new PageImageView(m_images, m_pageArea);
    measure->hide();
    m_runtime[MeasureImage] = measure;
    measure->setImageName(entry(1));
    QSize natural = measure->naturalPixelSize();
    if (natural.isEmpty()) {
        // A first page that cannot be loaded still leaves a page shape to lay the grid out with.
        natural = QSize(8500 * logicalDpiX() / 1000, 11000 * logicalDpiY() / 1000);
    }
    // The lower bound of 1 keeps the division below from meeting a zero width. The ratio is height
    // over width: a page 8500 by 11000 gives about 1.29.
    m_imageWidth = std::max(1, m_units.unitsX(natural.width()));
    m_imageHeight = std::max(1, m_units.unitsY(natural.height()));
    m_imageAspectRatio = double(m_imageHeight) / double(m_imageWidth);
    // The control served for measuring only and was never shown.
    destroyControl(MeasureImage);

    // Page 1 in a grid of one, nothing built yet, and No Zoom chosen.
    m_navigation = PreviewNavigation(static_cast<int>(m_queue.size()));
    const int imageCount = m_navigation.imageCount();

    // With one page there is nowhere to go: the boxes and the View menu are off; otherwise the page
    // box takes 1 to the last page.
    if (imageCount <= 1) {
        m_currentPageSpin->setEnabled(false);
        m_acrossSpin->setEnabled(false);
        m_downSpin->setEnabled(false);
        static_cast<QAction *>(m_controls.at(ViewMenu))->setEnabled(false);
    } else {
        // Replaces the limits 1 to 10 from buildToolbar(); with 40 pages, a typed 41 is then
        // rejected and set to 40.
        m_currentPageSpin->setLimits(1, imageCount);
        m_currentPageSpin->setStatusTip(tr("Enter a page number from 1 to %1").arg(imageCount));
    }

    // Open: the first redisplay builds the grid.
    m_opened = true;
    // With m_opened set first, a resize from here on redraws the view as well.
    changeDisplay();
}

// Status tips travel up from the child under the cursor to this window. Returning true ends the
// journey here; an empty tip, sent when the cursor leaves, clears the zone.
bool ReportPreview::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        // Zone 1: the message of the menu item or control under the cursor.
        m_statusBar->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    // The client's parts are moved first, then the view is worked out again from the new size.
    if (watched == m_client && event->type() == QEvent::Resize) {
        layoutClient();
        if (m_opened)
            changeDisplay();
    } else if (m_zoomArea && watched == m_zoomArea->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The enlarged page's control is the whole client area, not only the page drawn in it.
        imageClicked(ZoomImage);
        // Keeps the press from the scroll area. The click has just removed that area from the
        // view, but its deletion is deferred, so the viewport is still alive when this returns.
        return true;
    } else if (event->type() == QEvent::FocusIn) {
        if (auto *widget = qobject_cast<QWidget *>(watched))
            m_statusBar->showMessage(widget->statusTip());
    }
    return QDialog::eventFilter(watched, event);
}

// The common entry for menu items, toolbar buttons, the page keys and typed spin box values. A
// command changes m_navigation first and then calls changeDisplay(), which brings the controls
// into line with it.
void ReportPreview::accepted(int number)
{
    switch (number) {
    case Print:
    case PrintButton:
        // Set before the window closes, because run() reads it as soon as exec() returns; leaving
        // through Exit does not touch it.
        m_returnValue = true;
        accept();
        return;
    case Exit:
    case ExitButton:
        reject();
        return;
    case Next:
        m_navigation.showNextPage();
        changeDisplay();
        return;
    case Previous:
        m_navigation.showPreviousPage();
        changeDisplay();
        return;
    case Jump:
        // A dismissed dialog returns the page passed in, so no separate test for Cancel is needed.
        m_navigation.setCurrentPage(
            preview::askJumpPage(m_navigation.currentPage(), m_navigation.imageCount(), this));
        changeDisplay();
        return;
    case ChangeDisplayItem: {
        // The dialog writes into these copies while it is open, and the navigation takes both
        // values together after it closes.
        int across = m_navigation.pagesAcross();
        int down = m_navigation.pagesDown();
        preview::askDisplaySize(across, down, this);
        m_navigation.setGridSize(across, down);
        changeDisplay();
        return;
    }
    case ZoomButton: {
        // The pop-up counts from 1 and the zoom choices from 0: picking the third item chooses 2,
        // and 0 for a dismissed pop-up leaves everything as it was.
        const int picked = pickFromZoomPopup(zoomPopupText(m_navigation.zoomChoices()), this);
        if (picked >= 1 && picked <= ZoomChoiceCount) {
            chooseZoom(picked - 1);
        }
        return;
    }
    case CurrentPageSpin:
        m_navigation.setCurrentPage(m_currentPageSpin->value());
        changeDisplay();
        return;
    case PagesAcrossSpin:
    case PagesDownSpin:
        // A typed grid size is only stored; the grid takes it at the next redisplay, and only a
        // size reached with the arrows switches to the grid at once.
        storeGridSize();
        return;
    default:
        // The zoom items have consecutive numbers, so the distance from the first is the choice. A
        // number outside that run is ignored.
        if (number >= ZoomNoZoomItem && number < int(ZoomNoZoomItem) + int(ZoomChoiceCount)) {
            chooseZoom(number - ZoomNoZoomItem);
        }
        return;
    }
}

// Takes both boxes although one changed; the other still shows the value that
// redrawChecksAndSpins() or the user gave it.
void ReportPreview::storeGridSize()
{
    m_navigation.setGridSize(m_acrossSpin->value(), m_downSpin->value());
}

void ReportPreview::newSelection(int number)
{
    switch (number) {
    case CurrentPageSpin:
        m_navigation.setCurrentPage(m_currentPageSpin->value());
        changeDisplay();
        return;
    case PagesAcrossSpin:
    case PagesDownSpin:
        storeGridSize();
        // Stepping a grid box in the enlarged view returns to the grid. chooseZoom() redisplays,
        // so no further call is needed.
        chooseZoom(ZOOMNOZOOM);
        return;
    default:
        return;
    }
}

// An entry above the limits becomes the upper one, any other the lower: with 1 to 10, 15 gives 10
// and 0 gives 1. showValue() raises no signal, so accepted() will not run for the corrected number
// and the navigation is told here.
void ReportPreview::rejected(int number, int value)
{
    auto *spin = static_cast<LimitSpinBox *>(m_controls.at(number));
    const int limit = value > spin->upperLimit() ? spin->upperLimit() : spin->lowerLimit();
    spin->showValue(limit);
    if (number == CurrentPageSpin)
        m_navigation.setCurrentPage(limit);
    else if (number == PagesAcrossSpin)
        m_navigation.setGridSize(limit, m_navigation.pagesDown());
    else
        m_navigation.setGridSize(m_navigation.pagesAcross(), limit);
    changeDisplay();
}

// A click on the enlarged page goes back to the grid. In the grid the control's number is turned
// into a cell counted from 1, so FirstCellImage means cell 1.
void ReportPreview::imageClicked(int number)
{
    if (number == ZoomImage) {
        chooseZoom(ZOOMNOZOOM);
        return;
    }
    m_navigation.cellClicked(number - (FirstCellImage - 1));
    changeDisplay();
}

// Carries out what the navigation decides: old views are removed, new ones built, then the current
// one filled. Removal must come first, because new controls are registered under numbers the old
// ones may hold. It is called after every command that should show, and filling an existing view
// again is harmless.
void ReportPreview::changeDisplay()
{
    const PreviewNavigation::ViewChanges changes = m_navigation.changeDisplay();
    if (changes.destroyZoomView)
        destroyZoomView();
    if (changes.destroyThumbnails)
        destroyThumbnails();
    if (changes.createThumbnails > 0)
        createThumbnails(changes.createThumbnails);
    if (changes.createZoomView)
        createZoomView();
    if (m_navigation.gridView()) {
        layOutThumbnails();
        fillThumbnails();
        m_zone3->setText(tr("No Zoom"));
    } else {
        fillZoomView();
    }
    // Comes last so that the check marks and boxes show the state the navigation ended up with.
    redrawChecksAndSpins();
}

void ReportPreview::redrawChecksAndSpins()
{
    for (int choice = 0; choice < ZoomChoiceCount; ++choice) {
        static_cast<QAction *>(m_controls.at(ZoomNoZoomItem + choice))
            ->setChecked(m_navigation.zoomChoices()[static_cast<std::size_t>(choice)]);
    }
    // showValue() blocks the box's signals; otherwise writing the number would come back as a
    // user's entry and start another redisplay.
    m_currentPageSpin->showValue(m_navigation.currentPage());
    m_acrossSpin->showValue(m_navigation.pagesAcross());
    m_downSpin->showValue(m_navigation.pagesDown());
}

void ReportPreview::chooseZoom(int choice)
{
    m_navigation.chooseZoom(choice);
    changeDisplay();
}

void ReportPreview::applyZoomRatio()
{
    // Both widths are in dialog units, so the ratio does not depend on the screen's resolution.
    // When no ratio is found, the previous modifier, scroll bar and zone text stay.
    const ZoomRatio ratio = configureZoomRatio(m_navigation.zoomChoices(), windowWidth(), m_imageWidth);
    if (!ratio.found)
        return;
    m_zoomModifier = ratio.zoomModifier;
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a zoom view exists whenever it is filled
    m_zoomArea->setHorizontalScrollBarPolicy(
        ratio.horizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_zone3->setText(ratio.zoneText);
}

void ReportPreview::createZoomView()
{
    m_zoomArea = new QScrollArea(m_pageArea);
    m_zoomArea->setObjectName(QStringLiteral("102"));
    m_zoomArea->setGeometry(m_pageArea->rect());
    m_zoomArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A starting value; applyZoomRatio() sets the horizontal bar to suit the chosen zoom when the
    // view is filled.
    m_zoomArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Leaves the page at the size fillZoomView() gives it; a resizable widget would be stretched
    // to the viewport and lose its zoom.
    m_zoomArea->setWidgetResizable(false);
    m_zoomArea->setFrameShape(QFrame::NoFrame);
    QPalette white = m_zoomArea->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_zoomArea->setPalette(white);
    m_zoomArea->setBackgroundRole(QPalette::Window);
    m_zoomArea->viewport()->setAutoFillBackground(true);
    m_zoomArea->viewport()->setPalette(white);
    // Created without a parent because setWidget() takes ownership, so the page goes when the
    // scroll area goes.
    m_zoomImage = new PageImageView(m_images);
    m_zoomImage->setObjectName(QStringLiteral("102.page"));
    m_zoomImage->setCursor(m_magnifierPlus);
    m_zoomArea->viewport()->setCursor(m_magnifierPlus);
    m_zoomArea->setWidget(m_zoomImage);
    // Catches clicks beside the page; those on the page itself arrive through its clicked signal.
    m_zoomArea->viewport()->installEventFilter(this);
    connect(m_zoomImage, &PageImageView::clicked, this, [this] { imageClicked(ZoomImage); });
    // A child made after its parent is on screen stays hidden until it is shown.
    m_zoomArea->show();
    // The page keeps the focus in the enlarged view too, where the keys scroll it.
    if (m_pageArea->hasFocus())
        m_zoomArea->setFocus();
    // The scroll area alone is registered, and destroying it takes the page with it.
    m_runtime[ZoomImage] = m_zoomArea;
}

void ReportPreview::fillZoomView()
{
    // Goes first because it sets m_zoomModifier, from which the size below is worked out.
    applyZoomRatio();
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): changeDisplay() creates it before filling it
    m_zoomImage->setImageName(entry(m_navigation.currentPage()));
    m_zone2->setText(m_navigation.pageText());
    // Scaled in dialog units and cut to whole ones, then converted to pixels: a page 401 units
    // wide at 1.5 becomes 601 units.
    const int width = static_cast<int>(m_imageWidth * m_zoomModifier);
    const int height = static_cast<int>(m_imageHeight * m_zoomModifier);
    m_zoomImage->resize(m_units.x(width), m_units.y(height));
}

void ReportPreview::destroyZoomView()
{
    destroyControl(ZoomImage);
    // Cleared at once, since the widgets themselves live until their deferred deletion;
    // layoutClient() and eventFilter() test this pointer for a zoom view.
    m_zoomArea = nullptr;
    m_zoomImage = nullptr;
}

// A cell is a frame with an image over it, both hidden until fillThumbnails() finds a page for
// them. Cells count from 1, as in layOutThumbnails() and fillThumbnails().
void ReportPreview::createThumbnails(int count)
{
    for (int i = 1; i <= count; ++i) {
        auto *frame = new CellFrame(m_pageArea);
        frame->setObjectName(QString::number(frameNumber(i)));
        frame->hide();
        m_runtime[frameNumber(i)] = frame;
        auto *image = new PageImageView(m_images, m_pageArea);
        image->setObjectName(QString::number(cellImageNumber(i)));
        // One pixel, the width of the border CellFrame draws, so the page does not cover it.
        image->setInset(1);
        image->hide();
        const int number = cellImageNumber(i);
        connect(image, &PageImageView::clicked, this, [this, number] { imageClicked(number); });
        m_runtime[number] = image;
    }
}

// Goes through the whole range of numbers; destroyControl() skips those not in use, so the size of
// the old grid need not be known.
void ReportPreview::destroyThumbnails()
{
    for (int number = FirstFrame; number <= LastRuntime; ++number)
        destroyControl(number);
}

void ReportPreview::layOutThumbnails()
{
    m_grid = positionThumbnails(windowWidth(), windowHeight(), m_navigation.pagesAcross(),
        m_navigation.pagesDown(), m_imageAspectRatio);
    const int cells = m_navigation.thumbnailsPresent();
    // Stops at the shorter of the two counts, the cells built and the positions worked out, so
    // neither lookup runs past its end.
    for (int i = 1; i <= cells && i <= static_cast<int>(m_grid.cells.size()); ++i) {
        const QRect pixels = m_units.rect(m_grid.cells.at(static_cast<std::size_t>(i - 1)));
        QWidget *frame = m_runtime.at(frameNumber(i));
        QWidget *image = m_runtime.at(cellImageNumber(i));
        // Frame and image share one rectangle; the image's inset makes the border visible.
        frame->setGeometry(pixels);
        image->setGeometry(pixels);
        image->setCursor(m_magnifierPlus);
    }
}

void ReportPreview::fillThumbnails()
{
    for (int i = 1; i <= m_navigation.thumbnailsPresent(); ++i) {
        const int page = m_navigation.pageInCell(i);
        QWidget *frame = m_runtime.at(frameNumber(i));
        auto *image = static_cast<PageImageView *>(m_runtime.at(cellImageNumber(i)));
        // Page 0 means that no page falls in this cell, and the cell is hidden but kept for later.
        if (page != 0) {
            image->setImageName(entry(page));
            // Asks for the control's own hidden state, not whether it is on screen, so the test
            // also works while the window is not visible. raise() puts the image back above its
            // frame.
            if (image->isHidden()) {
                frame->show();
                image->show();
                image->raise();
            }
        } else if (!image->isHidden()) {
            frame->hide();
            image->hide();
        }
    }
    // With one page both stay as the window was built; in the enlarged view they keep what the grid left.
    if (m_navigation.imageCount() > 1) {
        static_cast<QAction *>(m_controls.at(Previous))->setEnabled(m_navigation.previousPossible());
        static_cast<QAction *>(m_controls.at(Next))->setEnabled(m_navigation.nextPossible());
    }
    m_zone2->setText(m_navigation.pageText());
}

// A number with no control is passed over quietly, on which destroyThumbnails() relies.
void ReportPreview::destroyControl(int number)
{
    const auto it = m_runtime.find(number);
    if (it == m_runtime.end())
        return;
    // Focus leaving a hidden control would move on to the next one, the Print button among them.
    const QWidget *focus = QApplication::focusWidget();
    // The focus may sit on a widget inside the control, such as the page in the scroll area, so
    // descendants count too. It must move before hide() below.
    if (focus && (focus == it->second || it->second->isAncestorOf(focus)))
        m_pageArea->setFocus();
    // A control may be destroyed from its own click, so it goes once the event is over.
    it->second->hide();
    it->second->deleteLater();
    // The number is freed at once, so a new control can be registered under it while the old one
    // still waits for deletion.
    m_runtime.erase(it);
}

} // namespace tfx
