// Dialog units of a font, computed from its metrics.
#include "sheet/SheetUnits.h"

#include <QFontMetrics>

#include <algorithm>

namespace tfx {

namespace {

// Rounds a * b / c to the nearest whole number, halves away from zero (a, b, c >= 0, c > 0).
int mulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    return static_cast<int>((2 * product + c) / (2 * c));
}

int averageWidthOf(const QFontMetrics &metrics)
{
    // The average over the 52 letters, rounded as the classic definition rounds it.
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int total = metrics.horizontalAdvance(alphabet);
    return std::max(1, (total / 26 + 1) / 2);
}

} // namespace

SheetUnits::SheetUnits(const QFont &font)
{
    const QFontMetrics metrics(font);
    m_avgWidth = averageWidthOf(metrics);
    m_height = std::max(1, metrics.height());
}

SheetUnits::SheetUnits(int averageCharWidth, int charHeight)
    : m_avgWidth(std::max(1, averageCharWidth))
    , m_height(std::max(1, charHeight))
{ }

int SheetUnits::toPixelsX(int units) const
{
    return units < 0 ? -mulDiv(-units, m_avgWidth, 4) : mulDiv(units, m_avgWidth, 4);
}

int SheetUnits::toPixelsY(int units) const
{
    return units < 0 ? -mulDiv(-units, m_height, 8) : mulDiv(units, m_height, 8);
}

QRect SheetUnits::toPixels(int x, int y, int width, int height) const
{
    return QRect(toPixelsX(x), toPixelsY(y), toPixelsX(width), toPixelsY(height));
}

int SheetUnits::widthInUnits(int pixels) const
{
    return pixels * 4 / m_avgWidth;
}

bool SheetUnits::isWiderThan(int pixels, int units) const
{
    // pixels / (avg / 4) > units, kept in whole numbers.
    return static_cast<long long>(pixels) * 4 > static_cast<long long>(units) * m_avgWidth;
}

} // namespace tfx
