// Renders the built-in SVG icons into the usual pixel sizes, so no icon-engine plugin is needed.
#include "messages/ui/WindowIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The resources live in a static library; naming their initializer makes the linker keep them.
static void initTallyfoxResources()
{
    Q_INIT_RESOURCE(tallyfox);
}

namespace tfx {

QIcon iconFromSvg(const char *resource)
{
    initTallyfoxResources();
    QSvgRenderer renderer {QString::fromLatin1(resource)};
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon programIcon()
{
    return iconFromSvg(kProgramIconResource);
}

QIcon noticeIcon()
{
    return iconFromSvg(kNoticeIconResource);
}

} // namespace tfx
