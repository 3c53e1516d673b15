// The control table of the budget sheet, expanded once from the window definition's rows.
#include "controller/SheetControls.h"

#include "budget/BudgetRecord.h"

#include <QCoreApplication>

#include <optional>
#include <vector>

namespace tfx {

namespace {

using K = ControlKind;
using S = TextStyle;
using R = ResultName;

// Controls 12 to 46, one row each, in window order.
struct FixedRow
{
    // Numbers must run on from row to row without a gap, since findControl turns a number into an
    // index.
    int number;
    const char *useName;
    ControlKind kind;
    const char *text; // caption text or picture resource
    // A value shows this result; a caption that names one becomes a month word that can be hidden.
    ResultName result;
    std::optional<Picture> picture; // none for a result's value, shown through the result's own picture
    TextStyle style;
    Section section;
    bool rightAligned;
};

constexpr auto E = Section::Expense;
constexpr auto I = Section::Income;
constexpr auto D = Section::Debt;
constexpr auto M15 = Picture::Money15;
constexpr auto T10 = Picture::Text10;
// A value takes the picture the results table gives its result, as the export does.
constexpr std::optional<Picture> Own = std::nullopt;

// The rows are copied in this order into the first 35 places of the control list, so a row's place
// must agree with its number. QT_TRANSLATE_NOOP only marks a text for translation; the table keeps
// the English, and captionText looks it up each time it is shown.
const FixedRow kFixedControls[] = {
    {12, "?EXPENSETITLE", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Monthly Expense Section"),
        R::None, T10, S::Title, E, false},
    {13, "?EXPENSE1", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Expense           $"), R::None,
        T10, S::Header, E, false},
    {14, "?EXPENSENEED1", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Need"), R::None, T10,
        S::Header, E, false},
    {15, "?EXPENSE2", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Expense           $"), R::None,
        T10, S::Header, E, false},
    {16, "?EXPENSENEED2", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Need"), R::None, T10,
        S::Header, E, false},
    {17, "?WANTSTR", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Total Monthly Wants:"), R::None,
        T10, S::Header, E, false},
    {18, "?NEEDSTR", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Total Monthly Needs:"), R::None,
        T10, S::Header, E, false},
    {19, "?TOTALSTR", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Total Monthly Expenses:"), R::None,
        T10, S::Header, E, false},
    {20, "?WANTTOT", K::Value, "", R::WANTTOT, Own, S::Header, E, true},
    {21, "?NEEDTOT", K::Value, "", R::NEEDTOT, Own, S::Header, E, true},
    {22, "?EXPENSETOT", K::Value, "", R::EXPENSETOT, Own, S::Header, E, true},
    {23, "?PANELDEBT", K::Picture, ":/paneldebt.png", R::None, T10, S::Plain, D, false},
    {24, "?PANELUSE", K::Picture, ":/paneluse.png", R::None, T10, S::Plain, E, false},
    {25, "?PANELTOT", K::Picture, ":/paneltot.png", R::None, T10, S::Plain, I, false},
    {26, "?INCOMETITLE", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Income Section"), R::None, T10,
        S::Title, I, false},
    {27, "?INCOMESTR", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Monthly Income = "), R::None, T10,
        S::IncomeLabel, I, false},
    {28, "?INCOMEEXPTOTSTR", K::Caption,
        QT_TRANSLATE_NOOP("tfx::SheetControls", "Income - Expenses (all) = "), R::None, T10, S::IncomeCaption,
        I, false},
    {29, "?INCOMENEEDSSTR", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Income - Needs = "), R::None,
        T10, S::IncomeCaption, I, false},
    {30, "?TIMEALLSTR", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Time to Pay Debt (all) = "),
        R::None, T10, S::IncomeCaption, I, false},
    {31, "?TIMENEEDSSTR", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Time to Pay Debt (needs) = "),
        R::None, T10, S::IncomeCaption, I, false},
    {32, "?MOV:INCOME", K::Entry, "", R::None, M15, S::Plain, I, false},
    {33, "?INCOMEEXPTOT", K::Value, "", R::INCOMEEXPTOT, Own, S::IncomeValue, I, true},
    {34, "?INCOMENEEDS", K::Value, "", R::INCOMENEEDS, Own, S::IncomeValue, I, true},
    {35, "?TIMEALL", K::Value, "", R::TIMEALL, Own, S::IncomeValue, I, true},
    {36, "?TIMENEEDS", K::Value, "", R::TIMENEEDS, Own, S::IncomeValue, I, true},
    // The word follows its count: a caption that names a result.
    {37, "?DAYS1", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", " Months"), R::TIMEALL, T10,
        S::IncomeCaption, I, true},
    {38, "?DAYS2", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", " Months"), R::TIMENEEDS, T10,
        S::IncomeCaption, I, true},
    {39, "?DEBTTITLE", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Debt Section"), R::None, T10,
        S::Title, D, false},
    {40, "?CREDITOR", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Creditor"), R::None, T10,
        S::Header, D, false},
    {41, "?DEBTBALANCE", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Balance"), R::None, T10,
        S::Header, D, false},
    {42, "?DEBTRATE", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Rate"), R::None, T10, S::Header, D,
        false},
    {43, "?DEBTTOTBALANCE", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Total Debt:"), R::None, T10,
        S::Header, D, false},
    {44, "?DEBTTOTRATE", K::Caption, QT_TRANSLATE_NOOP("tfx::SheetControls", "Monthly Interest Payment:"),
        R::None, T10, S::Header, D, false},
    {45, "?DEBTTOT", K::Value, "", R::DEBTTOT, Own, S::Header, D, false},
    {46, "?MONTHLYDEBT", K::Value, "", R::MONTHLYDEBT, Own, S::Header, D, false},
};

// Controls 47 to 86: four families of ten, one per debt line 1..10.
struct DebtFamily
{
    // Line n of the family has the number firstNumber + n - 1, so ?MOV:DR4 is 67 + 4 - 1 = 70.
    int firstNumber;
    const char *prefix; // use name without the line number
    ControlKind kind;
    Binding binding;
    std::optional<Picture> picture; // none for ?MI, shown through the picture of MI
    TextStyle style;
};

// The families follow one another whole, ten captions, ten balances, ten rates, ten interest
// values, so the numbers run down a column and not along a debt line.
const DebtFamily kDebtFamilies[] = {
    {47, "?FD", K::Value, Binding::LineCaption, T10, S::Plain},
    {57, "?MOV:DT", K::Entry, Binding::Money, M15, S::Plain},
    {67, "?MOV:DR", K::Entry, Binding::Rate, Picture::Rate, S::Plain},
    {77, "?MI", K::Value, Binding::Result, Own, S::Header},
};

// Controls 87 to 176: thirty triples (caption ?FE a, entry ?MOV:E a, need box ?MOV:C b).
struct ExpenseFamily
{
    const char *prefix; // use name without the line name
    ControlKind kind;
    Binding binding;
    Picture picture;
    bool needLine; // named after the triple's need line b, not its amount line a
};

// A row's place here is its place in the triple: 0 the caption, 1 the amount, 2 the box. The
// control number is worked out from it.
const ExpenseFamily kExpenseFamilies[] = {
    {"?FE", K::Value, Binding::LineCaption, T10, false},
    {"?MOV:E", K::Entry, Binding::Money, M15, false},
    {"?MOV:C", K::NeedBox, Binding::Need, T10, true},
};

constexpr int kTripleAmountLine[30] = {1, 2, 3, 6, 4, 7, 5, 8, 9, 10, 11, 14, 12, 15, 13, 21, 22, 23, 26, 24,
    27, 25, 28, 29, 210, 211, 214, 212, 215, 213};
// The box of a triple can belong to another line than its amount. Triple 3 has ?FE6 and ?MOV:E6 as
// controls 96 and 97, but ?MOV:C3 as 98, so the flag of an amount must be found by name and not by
// taking the next control.
constexpr int kTripleNeedLine[30] = {1, 15, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21, 22, 23, 24, 25,
    26, 27, 28, 29, 210, 211, 212, 213, 214, 215};

constexpr int kExpenseDigits = 13;
constexpr int kBalanceDigits = 15;

// Appends the fixed rows (12 to 46), then the debt families (47 to 86), then the expense triples
// (87 to 176). That order is what makes index = number - 12 true, so nothing may be inserted, left
// out or sorted: 35 + 40 + 90 controls fill the 165 places.
std::vector<ControlDef> buildControls()
{
    std::vector<ControlDef> controls;
    controls.reserve(kLastControlNumber - kFirstControlNumber + 1);

    for (const FixedRow &row : kFixedControls) {
        ControlDef c;
        c.number = row.number;
        c.useName = QString::fromLatin1(row.useName);
        c.kind = row.kind;
        c.text = QString::fromLatin1(row.text);
        c.result = row.result;
        // A row without a result keeps Binding::None here, which is right for plain captions and
        // pictures; the income entry is bound further down.
        if (row.result != R::None)
            c.binding = row.kind == K::Caption ? Binding::MonthsWord : Binding::Result;
        // A row without a picture of its own must name a result, because the picture is then taken
        // from that result's definition.
        c.picture = row.picture ? *row.picture : resultDef(row.result).picture;
        c.style = row.style;
        c.section = row.section;
        c.rightAligned = row.rightAligned;
        // The one entry among the fixed rows. It names no result, so neither its binding nor its
        // field has been set by the steps above.
        if (c.useName == QLatin1String("?MOV:INCOME")) {
            c.binding = Binding::Income;
            c.field = QStringLiteral("INCOME");
        }
        controls.push_back(c);
    }

    for (const DebtFamily &family : kDebtFamilies) {
        for (int line = 1; line <= 10; ++line) {
            ControlDef c;
            c.number = family.firstNumber + line - 1;
            c.useName = QString::fromLatin1(family.prefix) + QString::number(line);
            c.kind = family.kind;
            c.binding = family.binding;
            c.style = family.style;
            c.section = Section::Debt;
            c.line = line;
            // Labels 1 to 30 belong to the expense lines, so the debts take 31 to 40.
            c.label = 30 + line;
            // Has to come before the picture is chosen: ?MI brings none of its own, and the
            // fallback below asks for the definition of c.result.
            if (family.binding == Binding::Result)
                c.result = R::MI;
            c.picture = family.picture ? *family.picture : resultDef(c.result).picture;
            // Taking the name from its fifth character on drops "?MOV:". The captions and interest
            // values have no record field, and their names lack that prefix.
            if (family.kind == K::Entry)
                c.field = c.useName.mid(5); // "DT3", "DR3"
            // Set for the whole family, though only a Money entry passes it on to its parser.
            c.digits = kBalanceDigits;
            controls.push_back(c);
        }
    }

    for (int k = 0; k < 30; ++k) {
        for (int i = 0; i < 3; ++i) {
            const ExpenseFamily &family = kExpenseFamilies[i];
            const int line = family.needLine ? kTripleNeedLine[k] : kTripleAmountLine[k];
            // Style, section and text keep their defaults here: Plain, Expense and empty.
            ControlDef c;
            // Three numbers to a triple: the first is 87, 88, 89, and the last, with k = 29 and i
            // = 2, ends at 87 + 87 + 2 = 176.
            c.number = 87 + 3 * k + i;
            c.useName = QString::fromLatin1(family.prefix) + QString::number(line);
            c.kind = family.kind;
            c.binding = family.binding;
            c.picture = family.picture;
            // A need box gets the label of its own need line, not that of the amount in the same
            // triple.
            c.label = expenseLabelNumber(line);
            if (family.kind != K::Value)
                c.field = c.useName.mid(5); // "E21", "C21"
            c.digits = kExpenseDigits;
            controls.push_back(c);
        }
    }
    // Displays and stores on every Tab reach the record through these, not by name.
    for (ControlDef &c : controls)
        if (!c.field.isEmpty())
            c.recordField = findField(c.field.toStdString());
    return controls;
}

} // namespace

// Undoes the way right lines are written. The three ranges do not touch, and a name that falls
// between them, such as 20 or 30, gives 0, which is no label.
int expenseLabelNumber(int lineName)
{
    if (lineName >= 1 && lineName <= 15)
        return lineName;
    // One digit after the 2: 21 gives 15 + 1 = 16 and 29 gives 24.
    if (lineName >= 21 && lineName <= 29)
        return 15 + (lineName - 20);
    // Two digits after the 2: 210 gives 15 + 10 = 25, next after 24, and 215 gives 30.
    if (lineName >= 210 && lineName <= 215)
        return 15 + (lineName - 200);
    return 0;
}

// The list is built on the first call and kept until the program ends, so the span and the
// pointers findControl hands out stay valid. It is not changed after it is built.
std::span<const ControlDef> sheetControls()
{
    static const std::vector<ControlDef> controls = buildControls();
    return controls;
}

// Searches from the front for the exact name, upper and lower case counting, and gives null when
// no control has it.
const ControlDef *findControl(const QString &useName)
{
    for (const ControlDef &c : sheetControls())
        if (c.useName == useName)
            return &c;
    return nullptr;
}

const ControlDef *findControl(int number)
{
    if (number < kFirstControlNumber || number > kLastControlNumber)
        return nullptr;
    // The range was checked above, so the index lies between 0 and 164.
    return &sheetControls()[static_cast<std::size_t>(number - kFirstControlNumber)];
}

} // namespace tfx
