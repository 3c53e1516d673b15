// Lays bands out on pages and records every finished page as a page image listed by name.
#pragma once

#include "report/ReportLayout.h"
#include "report/ui/PageImages.h"

#include <QPainter>
#include <QPicture>
#include <QStringList>

#include <memory>

namespace tfx {

class ReportEngine
{
public:
    ReportEngine() = default;
    ~ReportEngine();
    ReportEngine(const ReportEngine &) = delete;
    ReportEngine &operator=(const ReportEngine &) = delete;

    // Opens `layout`; every finished page is stored in `images` and its name appended to `queue`.
    // Both must outlive the open layout.
    void open(const ReportLayout &layout, PageImages &images, QStringList &queue);
    bool isOpen() const { return m_images != nullptr; }

    // Prints the detail band, taking every value now; starts a new page when the band does not fit.
    void printDetail();
    // Finishes the page being laid out, if any.
    void endPage();
    // Closes the layout and discards the page images it listed.
    void close();

    // The number of the page being laid out, or of the last one finished; 0 before the first page
    // (PAGECOUNT).
    int pageCount() const { return m_pageCount; }

    // The pixel size in page units (thousandths of an inch) of a font given in points.
    static int fontPixels(int points) { return (points * 1000 + 36) / 72; }
    static QFont makeFont(const ReportFont &font);

private:
    void startPage();
    void finishPage();
    void drawBand(const ReportBand &band, QPoint origin);
    void drawControl(const ReportControl &control, QPoint origin, int bandWidth);
    QString valueText(const ReportControl &control) const;

    ReportLayout m_layout;
    PageImages *m_images = nullptr;
    QStringList *m_queue = nullptr;
    std::unique_ptr<QPicture> m_picture;
    std::unique_ptr<QPainter> m_painter;
    int m_pageCount = 0;
    int m_y = 0; // top of the next detail band on the current page
};

} // namespace tfx
