// Named page recordings and the one routine that replays a page into a rectangle.
#include "report/ui/PageImages.h"

#include <QPainter>

namespace tfx {

QString PageImages::add(const QPicture &page, QSize pageSize)
{
    // Names stay well inside the 80 characters of a page-list entry.
    QString name = QStringLiteral("tfxpage-%1.pic").arg(++m_serial, 6, 10, QLatin1Char('0'));
    m_pages[name] = Page {page, pageSize};
    return name;
}

const QPicture *PageImages::find(const QString &name) const
{
    const auto it = m_pages.find(name);
    return it == m_pages.end() ? nullptr : &it->second.picture;
}

QSize PageImages::pageSize(const QString &name) const
{
    const auto it = m_pages.find(name);
    return it == m_pages.end() ? QSize() : it->second.size;
}

void PageImages::remove(const QString &name)
{
    m_pages.erase(name);
}

bool PageImages::paint(QPainter &painter, const QString &name, const QRectF &target) const
{
    const auto it = m_pages.find(name);
    if (it == m_pages.end() || it->second.size.isEmpty() || target.isEmpty())
        return false;
    const Page &page = it->second;
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    // Replaying a picture scales it by the device's resolution over the picture's own; undo that so
    // one page unit maps to the share of `target` it should, on screens and printers alike.
    const QPaintDevice *device = painter.device();
    const double dpiX = device ? device->logicalDpiX() : page.picture.logicalDpiX();
    const double dpiY = device ? device->logicalDpiY() : page.picture.logicalDpiY();
    painter.scale(target.width() / page.size.width() * page.picture.logicalDpiX() / dpiX,
        target.height() / page.size.height() * page.picture.logicalDpiY() / dpiY);
    painter.drawPicture(0, 0, page.picture);
    painter.restore();
    return true;
}

} // namespace tfx
