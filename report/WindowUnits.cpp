// Conversion between dialog units and pixels for the preview's windows.
#include "report/WindowUnits.h"

#include <QFontMetricsF>

#include <cmath>

namespace tfx {

WindowUnits::WindowUnits(const QFont &font)
{
    // The factors are pixels per dialog unit, kept as fractions so that rounding happens only
    // once, in x() and y().
    const QFontMetricsF metrics(font);
    m_horizontal = metrics.averageCharWidth() / 4.0;
    m_vertical = metrics.height() / 8.0;
    // unitsX() and unitsY() divide by these factors, so a font that reports no size gets 1.5
    // instead of zero.
    if (m_horizontal <= 0)
        m_horizontal = 1.5;
    if (m_vertical <= 0)
        m_vertical = 1.5;
}

int WindowUnits::x(int units) const
{
    // Rounds to the nearest pixel, halves away from zero: at 1.5 pixels per unit, 3 units are 4.5
    // and become 5.
    return static_cast<int>(std::lround(units * m_horizontal));
}
int WindowUnits::y(int units) const
{
    return static_cast<int>(std::lround(units * m_vertical));
}

QRect WindowUnits::rect(int x, int y, int width, int height) const
{
    return QRect(this->x(x), this->y(y), this->x(width), this->y(height));
}

int WindowUnits::unitsX(int pixels) const
{
    // The cast drops the fraction: at 1.5, 5 pixels are 3.33 and become 3 units.
    return static_cast<int>(pixels / m_horizontal);
}
int WindowUnits::unitsY(int pixels) const
{
    return static_cast<int>(pixels / m_vertical);
}

QFont previewFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(10);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace tfx
