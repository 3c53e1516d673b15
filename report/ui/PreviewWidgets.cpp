// Painting of page images and cell frames, the spin box range check, and the preview's icons.
#include "report/ui/PreviewWidgets.h"

#include "messages/ui/WindowIcons.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <algorithm>

namespace tfx {

// Keeps a reference to the image store, which must outlive the widget; the name is looked up in it
// again at each paint.
PageImageView::PageImageView(const PageImages &images, QWidget *parent)
    : QWidget(parent)
    , m_images(images)
{ }

void PageImageView::setImageName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    update();
}

QSize PageImageView::naturalPixelSize() const
{
    const QSize page = m_images.pageSize(m_name);
    if (page.isEmpty())
        return {};
    // Thousandths of an inch times dots per inch, over 1000: a page 8500 wide at 96 dpi gives 816
    // pixels. Fractions are cut off.
    return QSize(page.width() * logicalDpiX() / 1000, page.height() * logicalDpiY() / 1000);
}

void PageImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // An image that cannot be found leaves the control empty.
    m_images.paint(painter, m_name, QRectF(rect().adjusted(m_inset, m_inset, -m_inset, -m_inset)));
}

void PageImageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        Q_EMIT clicked();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CellFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it is
    // shrunk to keep them inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

LimitSpinBox::LimitSpinBox(int digits, int minimum, int maximum, QWidget *parent)
    : QSpinBox(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
    // Builds the largest number of that many digits: 3 digits give 9, 99, then 999.
    int widest = 9;
    for (int i = 1; i < digits; ++i)
        widest = widest * 10 + 9;
    // The range is wider than the limits on purpose: QSpinBox would otherwise refuse an outside
    // number before onValueChanged() could report it.
    setRange(0, widest);
    setKeyboardTracking(false);
    setValue(minimum);
    // Connected last, so the starting value raises no signal.
    connect(this, &QSpinBox::valueChanged, this, &LimitSpinBox::onValueChanged);
}

void LimitSpinBox::setLimits(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

// Clamps to the limits, not to the wider range: from 9 with limits 1 to 10, three steps up give
// 10. At a limit nothing is emitted. setValue() calls onValueChanged() before it returns, so
// m_stepping is still set there and marks the change as a step.
void LimitSpinBox::stepBy(int steps)
{
    const int next = std::clamp(value() + steps * singleStep(), m_minimum, m_maximum);
    if (next == value())
        return;
    m_stepping = true;
    setValue(next);
    m_stepping = false;
}

void LimitSpinBox::showValue(int value)
{
    const QSignalBlocker blocker(this);
    setValue(value);
}

void LimitSpinBox::onValueChanged(int value)
{
    if (m_stepping)
        Q_EMIT newSelection(value);
    else if (value < m_minimum || value > m_maximum)
        Q_EMIT rejected(value);
    else
        Q_EMIT accepted(value);
}

QIcon printerIcon()
{
    return iconFromSvg(":/report/printer.svg");
}

QIcon exitIcon()
{
    return iconFromSvg(":/report/exit.svg");
}

QIcon magnifierIcon()
{
    return iconFromSvg(":/report/magnifier.svg");
}

QCursor magnifierPlusCursor()
{
    const QPixmap pixmap = iconFromSvg(":/report/magnifier-plus.svg").pixmap(24, 24);
    // The hot spot is pixel (9, 9) of the 24 by 24 picture; a picture that cannot be made falls
    // back to the pointing hand.
    return pixmap.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(pixmap, 9, 9);
}

} // namespace tfx
