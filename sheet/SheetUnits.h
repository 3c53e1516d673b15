// The sheet's dialog units: a quarter of its average character width across, an eighth of its height down.
#pragma once

#include <QFont>
#include <QRect>

namespace tfx {

class SheetUnits
{
public:
    // From a font's metrics, as the classic dialog-unit definition does.
    explicit SheetUnits(const QFont &font);
    // Explicit base units in pixels (average character width, character height).
    SheetUnits(int averageCharWidth, int charHeight);

    int averageCharWidth() const { return m_avgWidth; }
    int charHeight() const { return m_height; }

    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    QRect toPixels(int x, int y, int width, int height) const;

    // Whole dialog units a pixel width spans (fraction dropped).
    int widthInUnits(int pixels) const;
    // Whether `pixels` is wider than `units` dialog units (the exact quotient is greater than 1).
    bool isWiderThan(int pixels, int units) const;

private:
    int m_avgWidth;
    int m_height;
};

} // namespace tfx
