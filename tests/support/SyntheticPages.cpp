// Builds numbered letter-size page recordings without the report engine.
#include "support/SyntheticPages.h"

#include <QPainter>
#include <QPicture>

namespace tfx::test {

// Records a frame and the centred page number into a QPicture for each page, then collects the
// names that the image store returns; a count below 1 gives an empty list.
QStringList syntheticPages(PageImages &images, int count)
{
    QStringList names;
    for (int page = 1; page <= count; ++page) {
        QPicture picture;
        QPainter painter(&picture);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(800);
        painter.setFont(font);
        painter.drawRect(500, 500, 7500, 10000);
        painter.drawText(QRect(0, 3000, 8500, 2000), Qt::AlignCenter, QString::number(page));
        painter.end();
        // Set after end(), so the picture covers the full page and not just the frame.
        picture.setBoundingRect(QRect(0, 0, 8500, 11000));
        names.append(images.add(picture, QSize(8500, 11000)));
    }
    return names;
}

} // namespace tfx::test
