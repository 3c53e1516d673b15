// What the window definitions are measured in: dialog units of the window font, the fonts and text colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tfx {

// One horizontal unit is a quarter of the font's average character width, one vertical unit an eighth
// of its height, so a window keeps its proportions whatever face the desktop substitutes.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont &font);

    int x(int units) const;
    int y(int units) const;
    QPoint point(int x, int y) const { return {this->x(x), this->y(y)}; }
    QSize size(int width, int height) const { return {x(width), y(height)}; }
    QRect rect(int x, int y, int width, int height) const { return {point(x, y), size(width, height)}; }

private:
    double m_horizontal;
    double m_vertical;
};

// The font the small windows and the label editors are defined in: 8-point "MS Sans Serif".
QFont windowFont();
// The face of the large headings; the definitions ask for Arial, which the desktop may substitute.
QFont headingFont(int points, bool bold, bool italic);
// Gives a text or a button's caption its own colour.
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace tfx
