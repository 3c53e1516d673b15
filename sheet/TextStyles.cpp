// The text styles of the window definition, as one table.
#include "sheet/TextStyles.h"

#include "messages/DialogUnits.h"

namespace tfx {

namespace {

struct StyleRow
{
    TextStyle style;
    int points;
    bool bold;
    bool italic;
    const char *color;
};

const StyleRow kStyles[] = {
    {TextStyle::Title, 12, true, true, "#A58C7B"},
    {TextStyle::Header, 9, true, false, "#000080"},
    {TextStyle::IncomeLabel, 10, true, false, "#008000"},
    {TextStyle::IncomeCaption, 10, true, true, "#000080"},
    {TextStyle::IncomeValue, 10, true, false, "#000080"},
};

const StyleRow *findStyle(TextStyle style)
{
    for (const StyleRow &row : kStyles)
        if (row.style == style)
            return &row;
    return nullptr;
}

} // namespace

QFont styleFont(TextStyle style, const QFont &windowFont)
{
    const StyleRow *row = findStyle(style);
    if (!row)
        return windowFont;
    // The face is requested as the window definition names it; the font system substitutes.
    return arielFont(row->points, row->bold, row->italic);
}

QColor styleColor(TextStyle style)
{
    const StyleRow *row = findStyle(style);
    return row ? QColor(QString::fromLatin1(row->color)) : QColor();
}

QColor sectionColor(Section section)
{
    switch (section) {
    case Section::Expense:
        return QColor(0xCC, 0xE5, 0xFF);
    case Section::Income:
        return QColor(0xCE, 0xCC, 0xFF);
    case Section::Debt:
        return QColor(0xE7, 0xCC, 0xFF);
    }
    return QColor();
}

} // namespace tfx
