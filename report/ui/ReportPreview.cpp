// The preview window's definition, its event table and the routines that build and fill its views.
#include "report/ui/ReportPreview.h"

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

namespace {

enum Control : int {
    FILEMENU = 1,
    PRINT = 2,
    EXIT = 3,
    VIEWMENU = 4,
    NEXT = 5,
    PREVIOUS = 6,
    JUMP = 7,
    CHANGEDISPLAYITEM = 8,
    ZOOMMENU = 9,
    ZOOMNOZOOMITEM = 10, // .. 16: ZOOMNOZOOM + choice
    PRINTBUTTON = 17,
    EXITBUTTON = 18,
    ZOOMBUTTON = 19,
    CURRENTPAGESPIN = 20,
    PAGESACROSSSPIN = 21,
    PAGESDOWNSPIN = 22,
    MEASUREIMAGE = 100,
    ZOOMIMAGE = 102,
    FIRSTFRAME = 104,
    FIRSTCELLIMAGE = 204,
    LASTRUNTIME = 404,
};

// Grid cell n (1-based) is frame 103 + n with its page image 203 + n.
constexpr int frameNumber(int cell)
{
    return FIRSTFRAME - 1 + cell;
}
constexpr int cellImageNumber(int cell)
{
    return FIRSTCELLIMAGE - 1 + cell;
}

// The menu bar in definition order; a row without a number is a separator of the menu above it.
struct MenuRow
{
    int number; // 0: separator
    int menu; // the menu it belongs to, 0 for a menu itself
    const char *useName;
    const char *text;
    const char *message;
    bool checkable;
};

constexpr MenuRow kMenuRows[] = {
    {FILEMENU, 0, "?FILEMENU", "&File", "", false},
    {PRINT, FILEMENU, "?PRINT", "&Print", "Print the report", false},
    {0, FILEMENU, "", "", "", false},
    {EXIT, FILEMENU, "?EXIT", "E&xit", "Exit without printing the report", false},
    {VIEWMENU, 0, "?VIEWMENU", "&View", "", false},
    {NEXT, VIEWMENU, "?NEXT", "&Next Page(s)", "View the next page or pages of the report", false},
    {PREVIOUS, VIEWMENU, "?PREVIOUS", "&Previous Page(s)", "View the previous page or pages of the report",
        false},
    {0, VIEWMENU, "", "", "", false},
    {JUMP, VIEWMENU, "?JUMP", "&Jump to a page", "Jump to a specific page of the report", false},
    {0, VIEWMENU, "", "", "", false},
    {CHANGEDISPLAYITEM, VIEWMENU, "?CHANGEDISPLAY", "&Change Display", "Change the number of pages displayed",
        false},
    {ZOOMMENU, 0, "?ZOOMMENU", "&Zoom", "", false},
    {10, ZOOMMENU, "?ZOOMNOZOOM", "No &Zoom", "", true},
    {0, ZOOMMENU, "", "", "", false},
    {11, ZOOMMENU, "?ZOOMPAGEWIDTH", "Page &Width", "", true},
    {0, ZOOMMENU, "", "", "", false},
    {12, ZOOMMENU, "?ZOOM50", "&50 Percent", "", true},
    {13, ZOOMMENU, "?ZOOM75", "&75 Percent", "", true},
    {14, ZOOMMENU, "?ZOOM100", "&100 Percent", "", true},
    {15, ZOOMMENU, "?ZOOM200", "&200 Percent", "", true},
    {16, ZOOMMENU, "?ZOOM300", "&300 Percent", "", true},
};

// Toolbar buttons (x, y, width, height in dialog units).
struct ButtonRow
{
    int number;
    const char *useName;
    QIcon (*icon)();
    const char *tooltip;
    int x;
};

const ButtonRow kButtonRows[] = {
    {PRINTBUTTON, "?PRINTBUTTON", &printerIcon, "Print this report", 3},
    {EXITBUTTON, "?EXITBUTTON", &exitIcon, "Exit without printing the report", 19},
    {ZOOMBUTTON, "?ZOOMBUTTON", &magnifierIcon, "Zoom in on a page of the report", 37},
};

// Prompts and spin boxes of the toolbar.
struct SpinRow
{
    int number;
    const char *useName;
    const char *prompt;
    int promptX;
    QRect box;
    int digits;
    const char *message;
};

const SpinRow kSpinRows[] = {
    {CURRENTPAGESPIN, "?CURRENTPAGE", "&Page:", 60, QRect(85, 3, 33, 12), 4, ""},
    {PAGESACROSSSPIN, "?PAGESACROSS", "&Across:", 123, QRect(152, 3, 20, 12), 2,
        "Select the number of thumbnails in a row"},
    {PAGESDOWNSPIN, "?PAGESDOWN", "&Down:", 177, QRect(202, 3, 20, 12), 2,
        "Select the number of thumbnails in a column"},
};

} // namespace

ReportPreview::ReportPreview(const QStringList &queue, const PageImages &images, QWidget *parent)
    : QDialog(
        parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint)
    , m_queue(queue)
    , m_images(images)
    , m_units(windowFont(10))
    , m_magnifierPlus(magnifierPlusCursor())
{
    setObjectName(QStringLiteral("REPORTPREVIEW"));
    setWindowTitle(QStringLiteral("Report Preview"));
    setWindowIcon(printerIcon());
    setFont(windowFont(10));
    setSizeGripEnabled(false);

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
    m_pageArea->setAccessibleName(QStringLiteral("Report page"));
    m_pageArea->setAccessibleDescription(
        QStringLiteral("The report as it will print; the Zoom menu and the magnifier enlarge it"));
    buildToolbar();

    m_statusBar = new QStatusBar(this);
    m_statusBar->setSizeGripEnabled(false);
    m_zone2 = new QLabel(m_statusBar);
    m_zone3 = new QLabel(m_statusBar);
    m_zone2->setMinimumWidth(m_units.x(94));
    // The zoom texts are wider than the zone's 33 units; the zone grows so they stay readable.
    m_zone3->setMinimumWidth(m_units.x(33));
    m_statusBar->addPermanentWidget(m_zone2);
    m_statusBar->addPermanentWidget(m_zone3);
    layout->addWidget(m_statusBar);

    // Page Up and Page Down belong to the window whatever control has the focus.
    auto *pageUp = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    connect(pageUp, &QShortcut::activated, this, [this] { accepted(PREVIOUS); });
    auto *pageDown = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    connect(pageDown, &QShortcut::activated, this, [this] { accepted(NEXT); });
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::buildMenus()
{
    auto *menuBar = new QMenuBar(this);
    layout()->setMenuBar(menuBar);
    std::map<int, QMenu *> menus;
    for (const MenuRow &row : kMenuRows) {
        if (row.menu == 0) {
            QMenu *menu = menuBar->addMenu(QString::fromLatin1(row.text));
            menu->setObjectName(QString::fromLatin1(row.useName));
            menu->menuAction()->setObjectName(QString::fromLatin1(row.useName));
            menus[row.number] = menu;
            m_controls[row.number] = menu->menuAction();
            continue;
        }
        QMenu *menu = menus.at(row.menu);
        if (row.number == 0) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromLatin1(row.text));
        action->setObjectName(QString::fromLatin1(row.useName));
        action->setStatusTip(QString::fromLatin1(row.message));
        action->setCheckable(row.checkable);
        const int number = row.number;
        connect(action, &QAction::triggered, this, [this, number] { accepted(number); });
        m_controls[number] = action;
    }
    static_cast<QAction *>(m_controls.at(PREVIOUS))->setEnabled(false);
}

void ReportPreview::buildToolbar()
{
    for (const ButtonRow &row : kButtonRows) {
        auto *button = new QToolButton(m_toolbar);
        button->setObjectName(QString::fromLatin1(row.useName));
        button->setIcon(row.icon());
        button->setToolTip(QString::fromLatin1(row.tooltip));
        // The button shows only its picture; a screen reader says what the tooltip says.
        button->setAccessibleName(QString::fromLatin1(row.tooltip));
        button->setAutoRaise(true);
        button->setGeometry(m_units.rect(row.x, 2, 14, 14));
        button->setIconSize(button->size() - QSize(4, 4));
        const int number = row.number;
        connect(button, &QToolButton::clicked, this, [this, number] { accepted(number); });
        m_controls[number] = button;
    }
    for (const SpinRow &row : kSpinRows) {
        auto *prompt = new QLabel(QString::fromLatin1(row.prompt), m_toolbar);
        prompt->move(m_units.x(row.promptX), m_units.y(4));
        prompt->adjustSize();
        auto *spin = new LimitSpinBox(row.digits, 1, 10, m_toolbar);
        spin->setObjectName(QString::fromLatin1(row.useName));
        spin->setGeometry(m_units.rect(row.box));
        spin->setStatusTip(QString::fromLatin1(row.message));
        spin->installEventFilter(this);
        prompt->setBuddy(spin);
        spin->setAccessibleName(
            QString::fromLatin1(row.prompt).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        spin->setAccessibleDescription(QString::fromLatin1(row.message));
        const int number = row.number;
        connect(spin, &LimitSpinBox::newSelection, this, [this, number] { newSelection(number); });
        connect(spin, &LimitSpinBox::accepted, this, [this, number] { accepted(number); });
        connect(spin, &LimitSpinBox::rejected, this, [this, number](int value) { rejected(number, value); });
        m_controls[number] = spin;
    }
    m_currentPageSpin = static_cast<LimitSpinBox *>(m_controls.at(CURRENTPAGESPIN));
    m_acrossSpin = static_cast<LimitSpinBox *>(m_controls.at(PAGESACROSSSPIN));
    m_downSpin = static_cast<LimitSpinBox *>(m_controls.at(PAGESDOWNSPIN));
}

namespace {

// Shows the pop-up built from `text` at the mouse; returns the item picked (1..7), 0 when dismissed.
int pickFromZoomPopup(const QString &text, QWidget *parent)
{
    QMenu menu(parent);
    const std::vector<PopupItem> items = popupItems(text);
    std::map<QAction *, int> numbers;
    int n = 0;
    for (const QString &item : text.split(QLatin1Char('|'))) {
        if (item == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        const PopupItem &popup = items.at(static_cast<std::size_t>(n));
        QAction *action = menu.addAction(popup.text);
        action->setCheckable(popup.checked);
        action->setChecked(popup.checked);
        numbers[action] = ++n;
    }
    QAction *chosen = menu.exec(QCursor::pos());
    return chosen ? numbers[chosen] : 0;
}

} // namespace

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

int ReportPreview::windowWidth() const
{
    return m_units.unitsX(m_client->width());
}
int ReportPreview::windowHeight() const
{
    return m_units.unitsY(m_client->height());
}

bool ReportPreview::horizontalScrollBarOn() const
{
    return m_zoomArea && m_zoomArea->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

QString ReportPreview::entry(int page) const
{
    return page >= 1 && page <= m_queue.size() ? m_queue.at(page - 1) : QString();
}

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
    exec();
    // Closing: the answer the caller reads as reportResponse.
    return m_returnValue ? ReportResponse::Completed : ReportResponse::Cancelled;
}

void ReportPreview::openWindow()
{
    if (m_opened)
        return;
    // 1. The window, maximized, no narrower than 315 units.
    setMinimumWidth(m_units.x(315));
    // The screen's size as well, for desktops whose window manager does not maximize.
    if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    // Modal from the moment it shows: exec() on a window already shown would not make it modal.
    setWindowModality(Qt::ApplicationModal);
    m_pageArea->setFocus();
    show();
    m_pageArea->setFocus();
    layoutClient();

    // 2. Image 100 measures the first page; all pages are taken to be that size.
    auto *measure = new PageImageView(m_images, m_pageArea);
    measure->hide();
    m_runtime[MEASUREIMAGE] = measure;
    measure->setImageName(entry(1));
    QSize natural = measure->naturalPixelSize();
    if (natural.isEmpty()) {
        // A first page that cannot be loaded still leaves a page shape to lay the grid out with.
        natural = QSize(8500 * logicalDpiX() / 1000, 11000 * logicalDpiY() / 1000);
    }
    m_imageWidth = std::max(1, m_units.unitsX(natural.width()));
    m_imageHeight = std::max(1, m_units.unitsY(natural.height()));
    m_imageAspectRatio = double(m_imageHeight) / double(m_imageWidth);
    destroyControl(MEASUREIMAGE);

    // 3.
    m_imageCount = static_cast<int>(m_queue.size());
    m_currentPage = 1;
    m_pagesAcross = m_pagesDown = 1;
    m_displayedPagesAcross = m_displayedPagesDown = 0;
    m_thumbnailsPresent = 0;
    m_zoomPresent = false;

    // 4.
    if (m_imageCount <= 1) {
        m_currentPageSpin->setEnabled(false);
        m_acrossSpin->setEnabled(false);
        m_downSpin->setEnabled(false);
        static_cast<QAction *>(m_controls.at(VIEWMENU))->setEnabled(false);
    } else {
        m_currentPageSpin->setLimits(1, m_imageCount);
        m_currentPageSpin->setStatusTip(QStringLiteral("Enter a page number from 1 to %1").arg(m_imageCount));
    }

    // 5.
    clearZoomChoices();
    m_zoom[ZOOMNOZOOM] = true;
    m_opened = true;
    changeDisplay();
}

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
    if (watched == m_client && event->type() == QEvent::Resize) {
        layoutClient();
        if (m_opened)
            changeDisplay();
    } else if (m_zoomArea && watched == m_zoomArea->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The enlarged page's control is the whole client area, not only the page drawn in it.
        imageClicked(ZOOMIMAGE);
        return true;
    } else if (event->type() == QEvent::FocusIn) {
        if (auto *widget = qobject_cast<QWidget *>(watched))
            m_statusBar->showMessage(widget->statusTip());
    }
    return QDialog::eventFilter(watched, event);
}

void ReportPreview::accepted(int number)
{
    switch (number) {
    case PRINT:
    case PRINTBUTTON:
        m_returnValue = true;
        accept();
        return;
    case EXIT:
    case EXITBUTTON:
        reject();
        return;
    case NEXT:
        showNextPage();
        changeDisplay();
        return;
    case PREVIOUS:
        showPreviousPage();
        changeDisplay();
        return;
    case JUMP:
        m_currentPage = preview::askJumpPage(m_currentPage, m_imageCount, this);
        changeDisplay();
        return;
    case CHANGEDISPLAYITEM:
        preview::askDisplaySize(m_pagesAcross, m_pagesDown, this);
        changeDisplay();
        return;
    case ZOOMBUTTON: {
        const int picked = pickFromZoomPopup(zoomPopupText(m_zoom), this);
        if (picked >= 1 && picked <= ZoomChoiceCount) {
            chooseZoom(picked - 1);
        }
        return;
    }
    case CURRENTPAGESPIN:
        m_currentPage = m_currentPageSpin->value();
        changeDisplay();
        return;
    case PAGESACROSSSPIN:
    case PAGESDOWNSPIN:
        // A typed grid size is only stored; the grid takes it at the next redisplay, and only a
        // size reached with the arrows switches to the grid at once.
        storeGridSize();
        return;
    default:
        if (number >= ZOOMNOZOOMITEM && number < int(ZOOMNOZOOMITEM) + int(ZoomChoiceCount)) {
            chooseZoom(number - ZOOMNOZOOMITEM);
        }
        return;
    }
}

void ReportPreview::storeGridSize()
{
    m_pagesAcross = m_acrossSpin->value();
    m_pagesDown = m_downSpin->value();
}

void ReportPreview::newSelection(int number)
{
    switch (number) {
    case CURRENTPAGESPIN:
        m_currentPage = m_currentPageSpin->value();
        changeDisplay();
        return;
    case PAGESACROSSSPIN:
    case PAGESDOWNSPIN:
        storeGridSize();
        chooseZoom(ZOOMNOZOOM);
        return;
    default:
        return;
    }
}

void ReportPreview::rejected(int number, int value)
{
    auto *spin = static_cast<LimitSpinBox *>(m_controls.at(number));
    const int limit = value > spin->upperLimit() ? spin->upperLimit() : spin->lowerLimit();
    spin->showValue(limit);
    if (number == CURRENTPAGESPIN)
        m_currentPage = limit;
    else if (number == PAGESACROSSSPIN)
        m_pagesAcross = limit;
    else
        m_pagesDown = limit;
    changeDisplay();
}

void ReportPreview::imageClicked(int number)
{
    if (number == ZOOMIMAGE) {
        chooseZoom(ZOOMNOZOOM);
        return;
    }
    const int cell = number - (FIRSTCELLIMAGE - 1);
    m_currentPage += cell - 1;
    m_zoom[ZOOMNOZOOM] = false;
    m_zoom[ZOOMPAGEWIDTH] = true;
    changeDisplay();
}

void ReportPreview::changeDisplay()
{
    if (m_zoom[ZOOMNOZOOM]) {
        if (m_zoomPresent)
            destroyZoomView();
        if (m_pagesDown != m_displayedPagesDown || m_pagesAcross != m_displayedPagesAcross) {
            if (m_thumbnailsPresent != 0)
                destroyThumbnails();
            createThumbnails();
            m_displayedPagesDown = m_pagesDown;
            m_displayedPagesAcross = m_pagesAcross;
        }
        layOutThumbnails();
        fillThumbnails();
        m_zone3->setText(QStringLiteral("No Zoom"));
    } else {
        if (m_thumbnailsPresent != 0)
            destroyThumbnails();
        if (!m_zoomPresent)
            createZoomView();
        fillZoomView();
        m_displayedPagesDown = m_displayedPagesAcross = 0;
    }
    redrawChecksAndSpins();
}

void ReportPreview::redrawChecksAndSpins()
{
    for (int choice = 0; choice < ZoomChoiceCount; ++choice)
        static_cast<QAction *>(m_controls.at(ZOOMNOZOOMITEM + choice))->setChecked(m_zoom[choice]);
    m_currentPageSpin->showValue(m_currentPage);
    m_acrossSpin->showValue(m_pagesAcross);
    m_downSpin->showValue(m_pagesDown);
}

void ReportPreview::showNextPage()
{
    if (m_zoom[ZOOMNOZOOM]) {
        if (m_currentPage + m_thumbnailsPresent <= m_imageCount)
            m_currentPage += m_thumbnailsPresent;
    } else if (m_currentPage != m_imageCount) {
        m_currentPage += 1;
    }
}

void ReportPreview::showPreviousPage()
{
    if (m_zoom[ZOOMNOZOOM]) {
        m_currentPage -= m_thumbnailsPresent;
        if (m_currentPage < 1)
            m_currentPage = 1;
    } else if (m_currentPage != 1) {
        m_currentPage -= 1;
    }
}

void ReportPreview::clearZoomChoices()
{
    m_zoom.fill(false);
}

void ReportPreview::chooseZoom(int choice)
{
    clearZoomChoices();
    m_zoom[choice] = true;
    changeDisplay();
}

void ReportPreview::applyZoomRatio()
{
    const ZoomRatio ratio = configureZoomRatio(m_zoom, windowWidth(), m_imageWidth);
    if (!ratio.found)
        return;
    m_zoomModifier = ratio.zoomModifier;
    m_horizontalScrollBar = ratio.horizontalScrollBar;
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
    m_zoomArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_zoomArea->setWidgetResizable(false);
    m_zoomArea->setFrameShape(QFrame::NoFrame);
    QPalette white = m_zoomArea->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_zoomArea->setPalette(white);
    m_zoomArea->setBackgroundRole(QPalette::Window);
    m_zoomArea->viewport()->setAutoFillBackground(true);
    m_zoomArea->viewport()->setPalette(white);
    m_zoomImage = new PageImageView(m_images);
    m_zoomImage->setObjectName(QStringLiteral("102.page"));
    m_zoomImage->setCursor(m_magnifierPlus);
    m_zoomArea->viewport()->setCursor(m_magnifierPlus);
    m_zoomArea->setWidget(m_zoomImage);
    m_zoomArea->viewport()->installEventFilter(this);
    connect(m_zoomImage, &PageImageView::clicked, this, [this] { imageClicked(ZOOMIMAGE); });
    m_zoomArea->show();
    // The page keeps the focus in the enlarged view too, where the keys scroll it.
    if (m_pageArea->hasFocus())
        m_zoomArea->setFocus();
    m_runtime[ZOOMIMAGE] = m_zoomArea;
    m_zoomPresent = true;
}

void ReportPreview::fillZoomView()
{
    applyZoomRatio();
    m_zoomImage->setImageName(entry(m_currentPage));
    m_zone2->setText(singlePageText(m_currentPage, m_imageCount));
    const int width = static_cast<int>(m_imageWidth * m_zoomModifier);
    const int height = static_cast<int>(m_imageHeight * m_zoomModifier);
    m_zoomImage->resize(m_units.x(width), m_units.y(height));
}

void ReportPreview::destroyZoomView()
{
    destroyControl(ZOOMIMAGE);
    m_zoomArea = nullptr;
    m_zoomImage = nullptr;
    m_zoomPresent = false;
}

void ReportPreview::createThumbnails()
{
    const int required = m_pagesAcross * m_pagesDown;
    for (int i = 1; i <= required; ++i) {
        auto *frame = new CellFrame(m_pageArea);
        frame->setObjectName(QString::number(frameNumber(i)));
        frame->hide();
        m_runtime[frameNumber(i)] = frame;
        auto *image = new PageImageView(m_images, m_pageArea);
        image->setObjectName(QString::number(cellImageNumber(i)));
        image->setInset(1);
        image->hide();
        const int number = cellImageNumber(i);
        connect(image, &PageImageView::clicked, this, [this, number] { imageClicked(number); });
        m_runtime[number] = image;
    }
    m_thumbnailsPresent = required;
}

void ReportPreview::destroyThumbnails()
{
    for (int number = FIRSTFRAME; number <= LASTRUNTIME; ++number)
        destroyControl(number);
    m_thumbnailsPresent = 0;
}

void ReportPreview::layOutThumbnails()
{
    m_grid
        = positionThumbnails(windowWidth(), windowHeight(), m_pagesAcross, m_pagesDown, m_imageAspectRatio);
    for (int i = 1; i <= m_thumbnailsPresent && i <= static_cast<int>(m_grid.cells.size()); ++i) {
        const QRect pixels = m_units.rect(m_grid.cells.at(static_cast<std::size_t>(i - 1)));
        QWidget *frame = m_runtime.at(frameNumber(i));
        QWidget *image = m_runtime.at(cellImageNumber(i));
        frame->setGeometry(pixels);
        image->setGeometry(pixels);
        image->setCursor(m_magnifierPlus);
    }
}

void ReportPreview::fillThumbnails()
{
    for (int i = 1; i <= m_thumbnailsPresent; ++i) {
        const int page = m_currentPage + i - 1;
        QWidget *frame = m_runtime.at(frameNumber(i));
        auto *image = static_cast<PageImageView *>(m_runtime.at(cellImageNumber(i)));
        if (page <= m_imageCount) {
            image->setImageName(entry(page));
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
    if (m_imageCount > 1) {
        static_cast<QAction *>(m_controls.at(PREVIOUS))->setEnabled(m_currentPage != 1);
        static_cast<QAction *>(m_controls.at(NEXT))
            ->setEnabled(m_currentPage + m_thumbnailsPresent <= m_imageCount);
    }
    m_zone2->setText(gridPageText(m_currentPage, m_thumbnailsPresent, m_imageCount));
}

void ReportPreview::destroyControl(int number)
{
    const auto it = m_runtime.find(number);
    if (it == m_runtime.end())
        return;
    // Focus leaving a hidden control would move on to the next one, the Print button among them.
    const QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == it->second || it->second->isAncestorOf(focus)))
        m_pageArea->setFocus();
    // A control may be destroyed from its own click, so it goes once the event is over.
    it->second->hide();
    it->second->deleteLater();
    m_runtime.erase(it);
}

} // namespace tfx
