// The text styles of the window definition, as one table.
#include "sheet/ui/TextStyles.h"

#include "messages/ui/DialogUnits.h"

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

// The title's brown (#A58C7B) and the income label's green (#008000) are darkened in their own hue
// so that they, like every text of the sheet, stand at 4.5:1 or more against the section colours.
const StyleRow kStyles[] = {
    {TextStyle::Title, 12, true, true, "#66564C"},
    {TextStyle::Header, 9, true, false, "#000080"},
    {TextStyle::IncomeLabel, 10, true, false, "#006800"},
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

QPalette sheetPalette()
{
    // Light colours for the plain texts, the entries and the need boxes, whatever the desktop's
    // palette: the sections' backgrounds are fixed and pale.
    struct RoleColour
    {
        QPalette::ColorRole role;
        const char *active;
        const char *disabled;
    };
    static const RoleColour kRoles[] = {
        {QPalette::WindowText, "#000000", "#6D6D6D"},
        {QPalette::Text, "#000000", "#6D6D6D"},
        {QPalette::ButtonText, "#000000", "#6D6D6D"},
        {QPalette::PlaceholderText, "#6D6D6D", "#6D6D6D"},
        {QPalette::Base, "#FFFFFF", "#EFEFEF"},
        {QPalette::AlternateBase, "#F7F7F7", "#F7F7F7"},
        {QPalette::Window, "#EFEFEF", "#EFEFEF"},
        {QPalette::Button, "#EFEFEF", "#EFEFEF"},
        {QPalette::Light, "#FFFFFF", "#FFFFFF"},
        {QPalette::Midlight, "#CACACA", "#CACACA"},
        {QPalette::Mid, "#B8B8B8", "#B8B8B8"},
        {QPalette::Dark, "#9F9F9F", "#BEBEBE"},
        {QPalette::Shadow, "#767676", "#B1B1B1"},
        {QPalette::Highlight, "#1E5A96", "#919191"},
        {QPalette::HighlightedText, "#FFFFFF", "#FFFFFF"},
        {QPalette::BrightText, "#FFFFFF", "#FFFFFF"},
        {QPalette::Link, "#0000FF", "#0000FF"},
        {QPalette::ToolTipBase, "#FFFFDC", "#FFFFDC"},
        {QPalette::ToolTipText, "#000000", "#000000"},
    };
    QPalette palette;
    for (const RoleColour &row : kRoles) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, row.role, QColor(QString::fromLatin1(row.active)));
        palette.setColor(QPalette::Disabled, row.role, QColor(QString::fromLatin1(row.disabled)));
    }
    return palette;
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
