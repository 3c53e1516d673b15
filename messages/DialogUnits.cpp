// Dialog units of a window font, and the fonts the small windows are defined in.
#include "messages/DialogUnits.h"

#include <QFontMetricsF>
#include <QWidget>

#include <cmath>

namespace tfx {

DialogUnits::DialogUnits(const QFont &font)
{
    const QFontMetricsF metrics(font);
    // The factors stay fractional, since a rounding error here would grow with each coordinate
    // multiplied by it.
    m_horizontal = metrics.averageCharWidth() / 4.0;
    m_vertical = metrics.height() / 8.0;
}

int DialogUnits::x(int units) const
{
    // Rounds once, after multiplying: at 1.5 pixels per unit, 35 units give 52.5, hence 53.
    return static_cast<int>(std::lround(units * m_horizontal));
}

int DialogUnits::y(int units) const
{
    return static_cast<int>(std::lround(units * m_vertical));
}

QFont windowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    // Steers font matching to another sans-serif face when the named one is not installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont headingFont(int points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Labels draw with WindowText and buttons with ButtonText, so setting both serves either;
    // other roles keep the widget's colours.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace tfx
