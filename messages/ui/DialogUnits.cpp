// Dialog units of a window font, and the fonts the small windows are defined in.
#include "messages/ui/DialogUnits.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tfx {

namespace {

// Rounds a * b / c to the nearest whole number, halves away from zero (a, b >= 0, c > 0).
int mulDiv(int a, int b, int c)
{
    // Widened before the multiplication so that a large a * b cannot overflow int.
    const long long product = static_cast<long long>(a) * b;
    // Adds half of c before dividing, with everything doubled so that an odd c loses no half: 30 /
    // 4 = 7.5 becomes (60 + 4) / 8 = 8.
    return static_cast<int>((2 * product + c) / (2LL * c));
}

// The average advance over the 52 letters, rounded as the classic definition rounds it.
int averageWidthOf(const QFontMetrics &metrics)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int total = metrics.horizontalAdvance(alphabet);
    // total / 26 is twice the average, so adding 1 and halving rounds it: a total of 338 gives 13,
    // then 7 for 6.5. The floor of 1 keeps the width usable as a divisor in unitsX().
    return std::max(1, (total / 26 + 1) / 2);
}

} // namespace

DialogUnits::DialogUnits(const QFont &font)
{
    const QFontMetrics metrics(font);
    m_avgWidth = averageWidthOf(metrics);
    m_height = std::max(1, metrics.height());
}

DialogUnits::DialogUnits(int averageCharWidth, int charHeight)
    : m_avgWidth(std::max(1, averageCharWidth))
    , m_height(std::max(1, charHeight))
{ }

// The sign is taken off first because mulDiv() rounds correctly only from zero up. With an average
// width of 6, 5 units give 8 pixels and -5 give -8.
int DialogUnits::x(int units) const
{
    return units < 0 ? -mulDiv(-units, m_avgWidth, 4) : mulDiv(units, m_avgWidth, 4);
}

int DialogUnits::y(int units) const
{
    return units < 0 ? -mulDiv(-units, m_height, 8) : mulDiv(units, m_height, 8);
}

// Not an exact inverse of x(): with an average width of 5, 1 unit is 1 pixel, and 1 pixel comes
// back as 0 units.
int DialogUnits::unitsX(int pixels) const
{
    return static_cast<int>(static_cast<long long>(pixels) * 4 / m_avgWidth);
}

int DialogUnits::unitsY(int pixels) const
{
    return static_cast<int>(static_cast<long long>(pixels) * 8 / m_height);
}

// Catches an excess that unitsX() drops: at an average width of 6, 8 pixels are wider than 5 units
// (32 > 30), though unitsX(8) is 5.
bool DialogUnits::isWiderThan(int pixels, int units) const
{
    // pixels / (average / 4) > units, kept in whole numbers.
    return static_cast<long long>(pixels) * 4 > static_cast<long long>(units) * m_avgWidth;
}

QFont windowFont(int points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont definitionFont(const char *face, int points, bool bold, bool italic)
{
    QFont font(QString::fromLatin1(face));
    font.setPointSize(points);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont headingFont(int points, bool bold, bool italic)
{
    return definitionFont("Arial", points, bold, italic);
}

QFont arielFont(int points, bool bold, bool italic)
{
    return definitionFont(kArielFace, points, bold, italic);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Labels draw their text with WindowText and push buttons with ButtonText, so setting both
    // lets one function serve either.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QLabel *placeText(QWidget *parent, const char *name, const QString &content, const QFont &font, QPoint at)
{
    auto *label = new QLabel(content, parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    // Must follow setFont(), since the size is worked out from the label's current font.
    label->adjustSize();
    label->move(at);
    return label;
}

void centreOnScreen(QWidget &window)
{
    // Falls back to the primary screen; with no screen at all the window stays where it is.
    if (const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
        // The frame, title bar included, is what gets centred, and move() also places the frame's
        // corner, so the two agree.
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

} // namespace tfx
