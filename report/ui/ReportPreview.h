// The preview window: the maximized window that shows a report's pages as a grid or one
// enlarged page.
#pragma once

#include "controller/ReportResponse.h"
#include "messages/ui/DialogUnits.h"
#include "report/PreviewGeometry.h"
#include "report/PreviewNavigation.h"
#include "report/ui/PageImages.h"

#include <QCursor>
#include <QDialog>
#include <QStringList>

#include <map>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QStatusBar;
class QToolButton;

namespace tfx {

class LimitSpinBox;
class PageImageView;

class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    // Reads the page list `queue` and the images it names; changes neither.
    ReportPreview(const QStringList &queue, const PageImages &images, QWidget *parent = nullptr);
    ~ReportPreview() override;

    // Opens the window maximized and runs it until it closes; returns Completed after Print, else Cancelled
    // (REPORTPREVIEW).
    ReportResponse run();
    // The opening steps without entering the event loop (run() calls it).
    void openWindow();

    // The window's controls by number: 1..22 of the definition, 100..404 created at run time.
    QObject *control(int number) const;
    QWidget *runtimeControl(int number) const;
    QString zoneText(int zone) const; // 1..3
    const QStringList &pageList() const { return m_queue; }
    const PageImages &pageImages() const { return m_images; }

    // Where the preview is and what it shows; the rules that move it are PreviewNavigation's.
    int currentPage() const { return m_navigation.currentPage(); }
    int pagesAcross() const { return m_navigation.pagesAcross(); }
    int pagesDown() const { return m_navigation.pagesDown(); }
    int thumbnailsPresent() const { return m_navigation.thumbnailsPresent(); }
    bool zoomPresent() const { return m_navigation.zoomPresent(); }
    const ZoomChoices &zoomChoices() const { return m_navigation.zoomChoices(); }
    // The drawing's figures.
    double zoomModifier() const { return m_zoomModifier; }
    int imageWidth() const { return m_imageWidth; }
    int imageHeight() const { return m_imageHeight; }
    int thumbnailWidth() const { return m_grid.thumbnailWidth; }
    bool horizontalScrollBarOn() const;
    // The window's current width and height in window units (client area, toolbar included).
    int windowWidth() const;
    int windowHeight() const;
    const DialogUnits &units() const { return m_units; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolbar();
    void layoutClient();
    void accepted(int number);
    void newSelection(int number);
    void storeGridSize(); // the grid size from the two spin boxes
    void rejected(int number, int value);
    void imageClicked(int number);

    // Takes down and builds the views the navigation asks for, then lays out and fills the one shown
    // (CHANGEDISPLAY).
    void changeDisplay();
    // Makes `choice` the only zoom choice and redisplays.
    void chooseZoom(int choice);
    // The enlarged page's scale, scroll bar and zone 3 text for the zoom choice.
    void applyZoomRatio();
    // The enlarged page's view, control 102 (CREATEZOOMCONTROL).
    void createZoomView();
    // Shows the current page in it at the zoom choice's scale (FILLZOOMCONTROL).
    void fillZoomView();
    void destroyZoomView(); // (DESTROYZOOMCONTROL)
    // `count` grid cells, each a frame and its page image, hidden until filled (CREATETHUMBNAILS).
    void createThumbnails(int count);
    // Places the cells for the window's size and the grid asked for.
    void layOutThumbnails();
    // Each cell shows its page or hides past the last; Previous and Next follow (FILLTHUMBNAILS).
    void fillThumbnails();
    void destroyThumbnails(); // (DESTROYTHUMBNAILS)

    void destroyControl(int number);
    QString entry(int page) const;
    void redrawChecksAndSpins();

    const QStringList &m_queue;
    const PageImages &m_images;
    DialogUnits m_units;
    QCursor m_magnifierPlus;

    std::map<int, QObject *> m_controls; // 1..22
    std::map<int, QWidget *> m_runtime; // 100..404
    QWidget *m_client = nullptr; // toolbar and page area
    QWidget *m_toolbar = nullptr;
    QWidget *m_pageArea = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_zone2 = nullptr;
    QLabel *m_zone3 = nullptr;
    QScrollArea *m_zoomArea = nullptr; // control 102
    PageImageView *m_zoomImage = nullptr; // its page
    LimitSpinBox *m_currentPageSpin = nullptr;
    LimitSpinBox *m_acrossSpin = nullptr;
    LimitSpinBox *m_downSpin = nullptr;

    bool m_opened = false;
    PreviewNavigation m_navigation;
    double m_zoomModifier = 1.0; // (ZOOMMODIFIER)
    // The first page's natural size in window units (IMAGEWIDTH, IMAGEHEIGHT) and its height / width
    // (IMAGEASPECTRATIO).
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    double m_imageAspectRatio = 1.0;
    ThumbnailLayout m_grid;
    bool m_returnValue = false; // true once Print was chosen (RETURNVALUE)
};

} // namespace tfx
