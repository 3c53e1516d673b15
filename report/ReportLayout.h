// A report's band layout: page geometry, bands and their controls, in thousandths of an inch.
#pragma once

#include "budget/Money.h"
#include "budget/Pictures.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <variant>
#include <vector>

namespace tfx {

// A value field's variable, read at the moment its band is printed; a text stands in for a number
// that has none (a month count that is never reached).
using ReportValue = std::variant<Money, std::int64_t, QString>;

struct ReportFont
{
    QString family = QStringLiteral("Arial");
    int points = 10;
    bool bold = false;
};

struct ReportControl
{
    enum class Kind { Text, Value, Line, PageNumber };
    enum class Align { Left, Centre, Right };

    Kind kind = Kind::Text;
    QString useName; // "?STRING3", "?EXPENSETOT"
    // Position within the band; a width or height of 0 means the natural size of the contents.
    QRect box;
    QString text; // Text
    std::function<QString()> textValue; // Text: when set, read at the moment the band is printed
    Picture picture = Picture::Count10; // Value, PageNumber
    std::function<ReportValue()> value; // Value
    std::function<bool()> shown; // asked when the band is printed; empty: always printed
    Align align = Align::Left; // Text inside a box of given width
    ReportFont font;
    int lineWidth = 10; // Line: pen width
};

struct ReportBand
{
    QPoint position; // header and footer: on the page; detail bands flow through the page body
    QSize size; // a width of 0 takes the page body's width
    std::vector<ReportControl> controls;
};

inline constexpr QSize kLetterPage {8500, 11000};

struct ReportLayout
{
    QSize page = kLetterPage;
    QRect body {1000, 1000, 6000, 8000}; // where detail bands go: from the first band's top to the footer
    ReportBand header;
    ReportBand footer;
    ReportBand detail;
    NumberFormat numbers; // how the value fields write amounts
};

// The smallest paper, from its corner, that holds the layout's body, header and footer.
inline QSize layoutExtent(const ReportLayout &layout)
{
    QRect extent(layout.body);
    for (const ReportBand *band : {&layout.header, &layout.footer})
        extent |= QRect(band->position, band->size);
    return QSize(extent.right() + 1, extent.bottom() + 1);
}

} // namespace tfx
