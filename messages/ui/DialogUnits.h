// What the window definitions are measured in: dialog units of the window font, the fonts, text colours,
// texts, the small dialogs' frame and where a small window stands.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;
class QWidget;

namespace tfx {

// One horizontal unit is a quarter of the font's average character width, one vertical unit an eighth
// of its height, as the classic dialog-unit definition has it; a window keeps its proportions whatever
// face the desktop substitutes.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont &font);
    // Explicit base units in pixels (average character width, character height).
    DialogUnits(int averageCharWidth, int charHeight);

    int averageCharWidth() const { return m_avgWidth; }
    int charHeight() const { return m_height; }

    // Units to pixels, rounded to the nearest pixel.
    int x(int units) const;
    int y(int units) const;
    QPoint point(int x, int y) const { return {this->x(x), this->y(y)}; }
    QSize size(int width, int height) const { return {x(width), y(height)}; }
    QRect rect(int x, int y, int width, int height) const { return {point(x, y), size(width, height)}; }
    QRect rect(const QRect &units) const { return rect(units.x(), units.y(), units.width(), units.height()); }

    // Pixels to whole units, the fraction dropped.
    int unitsX(int pixels) const;
    int unitsY(int pixels) const;
    // Whether `pixels` is wider than `units` dialog units (the exact quotient is greater than 1).
    bool isWiderThan(int pixels, int units) const;

private:
    int m_avgWidth;
    int m_height;
};

// The frame of the about box and the first-use notice: a title bar and a system menu whose only
// button closes the window.
inline constexpr Qt::WindowFlags kSystemMenuDialog = Qt::Dialog | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The font the windows are defined in: "MS Sans Serif", 8 points unless a window says otherwise.
QFont windowFont(int points = 8);
// The face the definitions name for the sheet's text styles and the 14-point headings of the about box
// and the first-use notice. It names no common font: the font system substitutes a sans-serif face.
inline constexpr const char *kArielFace = "Ariel";
// A font of a named face as the definitions ask for it; a face the desktop lacks is substituted.
QFont definitionFont(const char *face, int points, bool bold, bool italic);
// The headings of the splash and the label editors, whose definitions name Arial.
QFont headingFont(int points, bool bold, bool italic);
// The headings and styles that the definitions name as "Ariel".
QFont arielFont(int points, bool bold, bool italic);
// Gives a text or a button's caption its own colour.
void setTextColour(QWidget *widget, const QColor &colour);
// A text of `font` sized to its content with its top left at `at` (pixels); `name`, when given, is its
// object name.
QLabel *placeText(QWidget *parent, const char *name, const QString &content, const QFont &font, QPoint at);
// Moves a window so that it stands in the middle of its screen's free area.
void centreOnScreen(QWidget &window);

} // namespace tfx
