// The sheet's accessible names: one table of wordings by what a control shows, read by one lookup.
#include "sheet/SheetAccessibility.h"

#include "controller/SheetBindings.h"

#include <QCoreApplication>

namespace tfx {

namespace {

// %1 is the line's label; "%v" in a description is the value the control shows.
struct Wording
{
    Binding binding;
    // Compared together with the binding, so a row for an input or caption carries None and
    // matches only controls whose own result is None.
    ResultName result;
    const char *fieldPrefix; // "E", "DT": tells amounts from balances; empty: any
    const char *name;
    const char *description;
};

using B = Binding;
using R = ResultName;

// The lookup takes the first row that fits, so a row with an empty prefix placed above the two
// Money rows would hide them. QT_TRANSLATE_NOOP only marks a wording for extraction; the
// translation happens in accessibleText, whose context string must stay the same as the one here.
// Bare "%1" and "%v" hold no words and are left unmarked.
const Wording kWordings[] = {
    {B::Money, R::None, "E", QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "%1, monthly amount"),
        QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "What %1 costs a month")},
    {B::Money, R::None, "DT", QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "%1, balance"),
        QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "What is still owed on %1")},
    {B::Rate, R::None, "", QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "%1, yearly rate"),
        QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "Yearly interest rate of %1, in percent")},
    {B::Need, R::None, "", QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "%1 is a need"),
        QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "Ticked: %1 counts as a need. Cleared: it is a want")},
    {B::Income, R::None, "", QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "Monthly income"),
        QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "What the household earns a month, in whole units")},
    {B::LineCaption, R::None, "", "%1", ""},
    {B::Result, R::MI, "", QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "%1, monthly interest"), "%v"},
    {B::Result, R::WANTTOT, "", QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "Total monthly wants"), "%v"},
    {B::Result, R::NEEDTOT, "", QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "Total monthly needs"), "%v"},
    {B::Result, R::EXPENSETOT, "", QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "Total monthly expenses"),
        "%v"},
    {B::Result, R::DEBTTOT, "", QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "Total debt"), "%v"},
    {B::Result, R::MONTHLYDEBT, "", QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "Monthly interest payment"),
        "%v"},
    {B::Result, R::INCOMEEXPTOT, "",
        QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "Income minus all expenses"), "%v"},
    {B::Result, R::INCOMENEEDS, "", QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "Income minus needs"), "%v"},
    {B::Result, R::TIMEALL, "",
        QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "Months to pay the debt, all expenses"),
        QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "%v months")},
    {B::Result, R::TIMENEEDS, "",
        QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "Months to pay the debt, needs only"),
        QT_TRANSLATE_NOOP("tfx::SheetAccessibility", "%v months")},
};

// The label as the sheet's caption shows it, without its colon; a cleared label names its line.
QString lineName(const ControlDef &c, const ProgramState &state)
{
    // Indexes the captions by label number, so callers pass only controls whose label is above 0.
    QString name = state.labels.caption[static_cast<std::size_t>(c.label)].trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    // The second trim removes blanks that stood before the colon: "Rent :" becomes "Rent " and
    // then "Rent". Only one colon is dropped.
    name = name.trimmed();
    if (!name.isEmpty())
        return name;
    return c.label > 30
        ? QCoreApplication::translate("tfx::SheetAccessibility", "Debt line %1").arg(c.label - 30)
        : QCoreApplication::translate("tfx::SheetAccessibility", "Expense line %1").arg(c.label);
}

} // namespace

// Finds the control's row by binding, result and field prefix, then fills in the value and the
// line's name. The value comes from displayText, so the description follows what the sheet shows.
AccessibleText accessibleText(const ControlDef &c, const ProgramState &state)
{
    for (const Wording &w : kWordings) {
        if (w.binding != c.binding || w.result != c.result)
            continue;
        // A digit must follow the prefix, so "E12" fits "E", while a field that merely begins with
        // that letter does not.
        if (*w.fieldPrefix
            && !(c.field.startsWith(QLatin1String(w.fieldPrefix)) && c.field.size() > 1
                && c.field[qsizetype(qstrlen(w.fieldPrefix))].isDigit()))
            continue;
        // Label 0 means the control belongs to no line; the totals' wordings have no %1 to fill.
        const QString line = c.label > 0 ? lineName(c, state) : QString();
        QString description = QCoreApplication::translate("tfx::SheetAccessibility", w.description);
        // The value goes in before the label, so a label the user typed with "%v" in it is spoken
        // as typed and not replaced by the amount.
        if (description.contains(QLatin1String("%v")))
            description.replace(QLatin1String("%v"), displayText(c, state).trimmed());
        // replace() leaves a wording without %1 unchanged, which lets totals and line controls
        // share this step.
        return {
            QCoreApplication::translate("tfx::SheetAccessibility", w.name).replace(QLatin1String("%1"), line),
            description.replace(QLatin1String("%1"), line)};
    }
    // Bindings without a row, such as MonthsWord, end here with both texts empty.
    return {};
}

// The shown text becomes the start of the description, so the name stays the same while the result
// changes.
AccessibleText planLineAccessibleText(const QString &shown)
{
    return {QCoreApplication::translate("SheetAccessibility", "Time to pay the debt with interest"),
        QCoreApplication::translate("SheetAccessibility", "%1. Click to open the debt-free plan (Ctrl+L)")
            .arg(shown)};
}

} // namespace tfx
