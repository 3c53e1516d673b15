// Named page recordings and the one routine that replays a page into a rectangle.
#include "report/PageImages.h"

#include <QPainter>

namespace tfx {

QString PageImages::add(const QPicture &page, QSize pageSize)
{
    // Names stay well inside the 80 characters of a page-list entry.
    const QString name = QStringLiteral("tfxpage-%1.pic").arg(++m_serial, 6, 10, QLatin1Char('0'));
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
    painter.scale(target.width() / page.size.width(), target.height() / page.size.height());
    painter.drawPicture(0, 0, page.picture);
    painter.restore();
    return true;
}

} // namespace tfx
