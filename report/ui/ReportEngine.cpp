// Band layout and page breaking: header and footer on every page, detail bands in the body between.
#include "report/ui/ReportEngine.h"

#include <QFontMetrics>

namespace tfx {

namespace {

// Arial's digit advance in thousandths of the em.
constexpr int kArialDigitWidth = 556;

} // namespace

ReportEngine::~ReportEngine()
{
    close();
}

QFont ReportEngine::makeFont(const ReportFont &font)
{
    QFont result;
    // Faces with Arial's widths come first when Arial itself is not installed.
    result.setFamilies({font.family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
        QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    // No ligatures: "off" stays three letters on paper and in the PDF's text.
    result.setStyleStrategy(QFont::PreferNoShaping);
    // Pixel sizes in page units keep the text the same size on every device the page is replayed on.
    result.setPixelSize(fontPixels(font.points));
    result.setBold(font.bold);
    return result;
}

void ReportEngine::open(const ReportLayout &layout, PageImages &images, QStringList &queue)
{
    close();
    m_layout = layout;
    m_images = &images;
    m_queue = &queue;
    m_pageCount = 0;
}

void ReportEngine::printDetail()
{
    if (!isOpen())
        return;
    const ReportBand &band = m_layout.detail;
    // A band taller than the whole body still gets a page of its own rather than an endless break.
    const int bodyEnd = m_layout.body.y() + m_layout.body.height();
    if (m_painter && m_y + band.size.height() > bodyEnd && m_y > m_layout.body.y())
        finishPage();
    if (!m_painter)
        startPage();
    drawBand(band, QPoint(m_layout.body.left(), m_y));
    m_y += band.size.height();
}

void ReportEngine::endPage()
{
    if (m_painter)
        finishPage();
}

void ReportEngine::close()
{
    if (!isOpen())
        return;
    m_painter.reset();
    m_picture.reset();
    for (const QString &name : *m_queue)
        m_images->remove(name);
    m_images = nullptr;
    m_queue = nullptr;
}

void ReportEngine::startPage()
{
    ++m_pageCount;
    m_picture = std::make_unique<QPicture>();
    m_painter = std::make_unique<QPainter>(m_picture.get());
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setRenderHint(QPainter::TextAntialiasing);
    m_y = m_layout.body.y();
    drawBand(m_layout.header, m_layout.header.position);
}

void ReportEngine::finishPage()
{
    drawBand(m_layout.footer, m_layout.footer.position);
    m_painter->end();
    m_painter.reset();
    m_picture->setBoundingRect(QRect(QPoint(0, 0), m_layout.page));
    m_queue->append(m_images->add(*m_picture, m_layout.page));
    m_picture.reset();
}

void ReportEngine::drawBand(const ReportBand &band, QPoint origin)
{
    const int width = band.size.width() > 0 ? band.size.width() : m_layout.body.width();
    for (const ReportControl &control : band.controls)
        if (!control.shown || control.shown())
            drawControl(control, origin, width);
}

QString ReportEngine::valueText(const ReportControl &control) const
{
    if (control.kind == ReportControl::Kind::PageNumber)
        return formatWhole(control.picture, m_pageCount);
    if (!control.value)
        return {};
    const ReportValue value = control.value();
    if (const Money *money = std::get_if<Money>(&value))
        return formatMoney(control.picture, *money, m_layout.numbers);
    if (const QString *text = std::get_if<QString>(&value))
        return *text;
    return formatWhole(control.picture, std::get<std::int64_t>(value), m_layout.numbers);
}

void ReportEngine::drawControl(const ReportControl &control, QPoint origin, int bandWidth)
{
    QPainter &painter = *m_painter;
    const QPoint topLeft = origin + control.box.topLeft();
    if (control.kind == ReportControl::Kind::Line) {
        const int length = control.box.width() > 0 ? control.box.width() : bandWidth;
        painter.setPen(QPen(Qt::black, control.lineWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(topLeft, topLeft + QPoint(length, 0));
        return;
    }

    const QFont font = makeFont(control.font);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);

    QString text = control.textValue ? control.textValue() : control.text;
    // A bound text with nothing to say this time (a column another kind of row does not use).
    if (control.kind == ReportControl::Kind::Text && control.textValue && text.isEmpty())
        return;
    int width = control.box.width();
    int flags = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    if (control.kind == ReportControl::Kind::Text) {
        if (width <= 0)
            width = metrics.horizontalAdvance(text);
        flags |= control.align == ReportControl::Align::Centre ? Qt::AlignHCenter
            : control.align == ReportControl::Align::Right     ? Qt::AlignRight
                                                               : Qt::AlignLeft;
    } else if (control.kind == ReportControl::Kind::Value) {
        // Right-aligned within the width the picture needs: one Arial digit per position, whatever
        // face prints it, so the right edges stay where the layout puts them.
        text = valueText(control).trimmed();
        if (width <= 0)
            width = pictureWidth(control.picture) * kArialDigitWidth * font.pixelSize() / 1000;
        flags |= Qt::AlignRight;
    } else {
        // The picture's own output: "Page", a blank, the number right-aligned in four positions.
        text = valueText(control);
        if (width <= 0)
            width = metrics.horizontalAdvance(text);
        flags |= Qt::AlignLeft;
    }
    const int height = control.box.height() > 0 ? control.box.height() : metrics.height();
    painter.drawText(QRect(topLeft, QSize(width, height)), flags, text);
}

} // namespace tfx
