// REPORTPREVIEW: the maximized window that shows a report's pages as a grid or one enlarged page.
#pragma once

#include "messages/DialogUnits.h"
#include "report/PageImages.h"
#include "report/PreviewGeometry.h"

#include <QCursor>
#include <QDialog>
#include <QStringList>

#include <functional>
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
    // Reads `PRINTPREVIEWQUEUE` and the images it names; changes neither.
    ReportPreview(const QStringList &PRINTPREVIEWQUEUE, const PageImages &images, QWidget *parent = nullptr);
    ~ReportPreview() override;

    // Opens the window maximized and runs it until it closes; returns the response: 1 after Print, else 2.
    int run();
    // The opening steps without entering the event loop (run() calls it).
    void openWindow();

    // The page dialogs and the zoom pop-up; replaceable so the window can be driven without them.
    std::function<int(int currentPage, int totalPages)> jumpToPage;
    std::function<void(int &pagesAcross, int &pagesDown)> selectDisplay;
    // Shows the pop-up built from its text at the mouse; returns the item picked (1..7) or 0.
    std::function<int(const QString &text)> zoomPopup;

    // The window's controls by number: 1..22 of the definition, 100..404 created at run time.
    QObject *control(int number) const;
    QWidget *runtimeControl(int number) const;
    QString zoneText(int zone) const; // 1..3
    const QStringList &pageList() const { return m_queue; }
    const PageImages &pageImages() const { return m_images; }

    int IMAGECOUNT() const { return m_imageCount; }
    int CURRENTPAGE() const { return m_currentPage; }
    int PAGESACROSS() const { return m_pagesAcross; }
    int PAGESDOWN() const { return m_pagesDown; }
    int THUMBNAILSPRESENT() const { return m_thumbnailsPresent; }
    bool ZOOMPRESENT() const { return m_zoomPresent; }
    const ZoomChoices &zoomChoices() const { return m_zoom; }
    double ZOOMMODIFIER() const { return m_zoomModifier; }
    int IMAGEWIDTH() const { return m_imageWidth; }
    int IMAGEHEIGHT() const { return m_imageHeight; }
    int THUMBNAILWIDTH() const { return m_grid.THUMBNAILWIDTH; }
    int THUMBNAILHEIGHT() const { return m_grid.THUMBNAILHEIGHT; }
    bool horizontalScrollBarOn() const;
    // The window's current width and height in window units (client area, toolbar included).
    int windowWidth() const;
    int windowHeight() const;
    const DialogUnits &units() const { return m_units; }

    static int defaultZoomPopup(const QString &text, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolbar();
    void layoutClient();
    void accepted(int number);
    void newSelection(int number);
    void rejected(int number, int value);
    void imageClicked(int number);

    void CHANGEDISPLAY();
    void GETNEXTPAGE();
    void GETPREVPAGE();
    void CLEARZOOMVALUES();
    void CONFIGUREZOOMRATIO();
    void CREATEZOOMCONTROL();
    void FILLZOOMCONTROL();
    void DESTROYZOOMCONTROL();
    void CREATETHUMBNAILS();
    void POSITIONTHUMBNAILS();
    void FILLTHUMBNAILS();
    void DESTROYTHUMBNAILS();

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
    int m_imageCount = 0;
    int m_currentPage = 1;
    int m_pagesAcross = 1;
    int m_pagesDown = 1;
    int m_displayedPagesAcross = 0;
    int m_displayedPagesDown = 0;
    int m_thumbnailsPresent = 0;
    bool m_zoomPresent = false;
    ZoomChoices m_zoom {};
    double m_zoomModifier = 1.0;
    bool m_horizontalScrollBar = true;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    double m_imageAspectRatio = 1.0;
    ThumbnailLayout m_grid;
    bool m_returnValue = false;
};

} // namespace tfx
