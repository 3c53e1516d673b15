// The finished pages of a report, kept as vector recordings and found again by the name a page list holds.
#pragma once

#include <QPicture>
#include <QRectF>
#include <QSize>
#include <QString>

#include <map>

class QPainter;

namespace tfx {

// Page images are drawn in thousandths of an inch from the page's top-left corner, so the preview
// and the printer replay the same recording at their own resolution.
class PageImages
{
public:
    // Stores `page` (a recording of a page of `pageSize` thousandths) under a new name and returns it.
    QString add(const QPicture &page, QSize pageSize);
    // nullptr when no image has that name.
    const QPicture *find(const QString &name) const;
    // The page size in thousandths of an inch of the image `name`; invalid when there is none.
    QSize pageSize(const QString &name) const;
    void remove(const QString &name);
    int count() const { return static_cast<int>(m_pages.size()); }

    // Paints image `name` on white, scaled to `target` (device coordinates of `painter`). A name that
    // cannot be found paints nothing; returns whether it painted.
    bool paint(QPainter &painter, const QString &name, const QRectF &target) const;

private:
    struct Page
    {
        QPicture picture;
        QSize size;
    };
    std::map<QString, Page> m_pages;
    int m_serial = 0;
};

} // namespace tfx
