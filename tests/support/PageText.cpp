// A paint device whose engine keeps the text of every text item drawn on it.
#include "support/PageText.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace tfx::test {

namespace {

// Replays a page image into a paint device that produces no pixels and collects the strings drawn
// on it. QPainter asks the device for its engine, and the engine appends each text item to a list
// while dropping paths, polygons and pixmaps. The list is read once painting has ended.
class TextEngine : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating missing ones by other drawing calls,
    // which this engine would drop.
    TextEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }
    QStringList texts;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPath(const QPainterPath &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawTextItem(const QPointF &, const QTextItem &item) override { texts.append(item.text()); }
    Type type() const override { return QPaintEngine::User; }
};

class TextDevice : public QPaintDevice
{
public:
    TextEngine engine;
    QPaintEngine *paintEngine() const override { return const_cast<TextEngine *>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // 850 by 1100 dots at 100 dpi make a page of 8.5 by 11 inches, the same rectangle
        // pageTexts paints into.
        switch (metric) {
        case PdmWidth:
            return 850;
        case PdmHeight:
            return 1100;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 100;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The ratio 1 in fixed point is the scale factor itself.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1000;
        }
    }
};

} // namespace

QStringList pageTexts(const PageImages &images, const QString &name)
{
    TextDevice device;
    QPainter painter(&device);
    images.paint(painter, name, QRectF(0, 0, 850, 1100));
    painter.end();
    return device.engine.texts;
}

} // namespace tfx::test
