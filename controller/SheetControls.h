// The budget sheet's controls in window order: number, use name, kind, binding, picture and style.
#pragma once

#include "budget/Pictures.h"
#include "budget/ResultTable.h"

#include <QString>

#include <span>

namespace tfx {

struct FieldDef;

enum class ControlKind {
    Caption, // fixed text
    Value, // a variable shown through a picture, not editable
    Entry, // an editable field bound to a record field
    NeedBox, // a check box without text bound to a need flag
    Picture, // a section picture
};

enum class TextStyle { Title, Header, IncomeLabel, IncomeCaption, IncomeValue, Plain };

enum class Section { Expense, Income, Debt };

// What a control shows or edits.
enum class Binding {
    None, // captions and pictures
    Result, // one of the calculation results (resultName)
    LineCaption, // caption FE.. / FD.. of label `label`
    Money, // a DECIMAL record field (`field`) of `digits` digits
    Income, // the whole-number INCOME field
    Rate, // a rate field DR..
    Need, // a need flag C..
    MonthsWord, // the word after a month count (resultName): hidden while the count reads "Never"
};

struct ControlDef
{
    int number = 0;
    QString useName; // becomes the widget's object name
    ControlKind kind = ControlKind::Caption;
    QString text; // caption text, or the picture's resource path
    Binding binding = Binding::None;
    ResultName result = ResultName::None;
    QString field; // record field name for entries and need boxes ("E21", "DT3")
    const FieldDef *recordField = nullptr; // that field, looked up once
    int digits = 0; // digits of a Money field
    int label = 0; // label number 1..40 of a line caption
    int line = 0; // debt line of ?MI..
    Picture picture = Picture::Text10;
    TextStyle style = TextStyle::Plain;
    Section section = Section::Expense;
    bool rightAligned = false;
};

inline constexpr int kFirstControlNumber = 12;
inline constexpr int kLastControlNumber = 176;

// Controls 12..176, index = number - 12.
std::span<const ControlDef> sheetControls();
const ControlDef *findControl(const QString &useName);
// The control of that number, null outside 12..176.
const ControlDef *findControl(int number);

// Expense line names as the window writes them: 1..15 for the left column, 21..215 for the right.
// Returns the label number 1..30 of such a line.
int expenseLabelNumber(int lineName);

} // namespace tfx
