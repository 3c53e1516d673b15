// Dialog units of a window's font both ways: definitions to pixels, and a window's size back to units.
#pragma once

#include <QFont>
#include <QRect>

namespace tfx {

// One horizontal unit is a quarter of the font's average character width, one vertical unit an
// eighth of its height.
class WindowUnits
{
public:
    explicit WindowUnits(const QFont &font);

    int x(int units) const;
    int y(int units) const;
    QRect rect(int x, int y, int width, int height) const;
    QRect rect(const QRect &units) const { return rect(units.x(), units.y(), units.width(), units.height()); }
    // Pixels to whole units, the fraction dropped.
    int unitsX(int pixels) const;
    int unitsY(int pixels) const;

private:
    double m_horizontal;
    double m_vertical;
};

// The font the preview and its dialogs are defined in: 10-point "MS Sans Serif".
QFont previewFont();

} // namespace tfx
