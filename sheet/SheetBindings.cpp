// Bindings of the sheet's controls to the record, the results and the captions.
#include "sheet/SheetBindings.h"

#include "budget/Pictures.h"

namespace tfx {

namespace {

// Formats the result the control names with the control's own picture. The text is returned
// untrimmed; a caller that wants it without outer blanks trims it, as accessibleText does.
QString resultText(const ControlDef &c, const BudgetResults &r, const NumberFormat &f)
{
    switch (c.result) {
    case ResultName::WANTTOT:
        return formatResult(c.picture, r.WANTTOT, f);
    case ResultName::NEEDTOT:
        return formatResult(c.picture, r.NEEDTOT, f);
    case ResultName::EXPENSETOT:
        return formatResult(c.picture, r.EXPENSETOT, f);
    case ResultName::DEBTTOT:
        return formatResult(c.picture, r.DEBTTOT, f);
    case ResultName::MONTHLYDEBT:
        return formatResult(c.picture, r.MONTHLYDEBT, f);
    case ResultName::MI:
        return formatResult(c.picture, r.MI[static_cast<std::size_t>(c.line - 1)], f);
    case ResultName::INCOMEEXPTOT:
        return formatResult(c.picture, r.INCOMEEXPTOT, f);
    case ResultName::INCOMENEEDS:
        return formatResult(c.picture, r.INCOMENEEDS, f);
    case ResultName::TIMEALL:
        return formatResult(c.picture, r.TIMEALL, f);
    case ResultName::TIMENEEDS:
        return formatResult(c.picture, r.TIMENEEDS, f);
    case ResultName::None:
        break;
    }
    return QString();
}

} // namespace

// Gives the text for the control's present state, reading the record, results or captions afresh
// at each call. Money, Rate and Need controls must have a recordField, since it is dereferenced
// unchecked here and in the functions below.
QString displayText(const ControlDef &c, const ProgramState &state)
{
    switch (c.binding) {
    case Binding::None:
        // The column headers' "$" is the currency sign.
        if (!state.numbers.isUs() && c.kind == ControlKind::Caption && c.text.endsWith(QLatin1Char('$')))
            return c.text.chopped(1) + state.numbers.currencySymbol();
        return c.text;
    case Binding::Result:
        return resultText(c, state.results, state.numbers);
    case Binding::LineCaption:
        return formatText(Picture::Text10, state.labels.caption[static_cast<std::size_t>(c.label)]);
    case Binding::Money:
        return formatMoney(c.picture, state.record.decimal(*c.recordField), state.numbers).trimmed();
    case Binding::Income:
        return formatWhole(c.picture, state.record.income(), state.numbers).trimmed();
    case Binding::Rate:
        return formatRate(state.record.decimal(*c.recordField), state.numbers).trimmed();
    case Binding::MonthsWord: {
        // Any result other than TIMEALL reads TIMENEEDS. When the debt is never paid off the word
        // is left empty, so it does not stand beside a missing count.
        const WholeResult &months
            = c.result == ResultName::TIMEALL ? state.results.TIMEALL : state.results.TIMENEEDS;
        return months.never ? QString() : c.text;
    }
    // A need is shown by its tick, read through needTicked, and has no text.
    case Binding::Need:
        break;
    }
    return QString();
}

// Returns an empty string on success, otherwise the reason to show the user. Text that does not
// parse returns before the record is touched. Only the record is written: the totals in
// state.results keep their old values until they are recalculated.
QString storeEntryText(const ControlDef &c, ProgramState &state, const QString &text)
{
    switch (c.binding) {
    case Binding::Money: {
        const Parsed<Money> parsed = parseMoneyEntry(text, c.digits, state.numbers);
        if (!parsed.value)
            return parsed.reason;
        // An amount can parse and still not fit its record field; setDecimal reports that by
        // returning false.
        if (!state.record.setDecimal(*c.recordField, *parsed.value))
            return QStringLiteral("The amount is too large for this field.");
        return QString();
    }
    case Binding::Income: {
        const Parsed<std::int32_t> parsed = parseIncomeEntry(text, state.numbers);
        if (!parsed.value)
            return parsed.reason;
        state.record.setIncome(*parsed.value);
        return QString();
    }
    case Binding::Rate: {
        const Parsed<Money> parsed = parseRateEntry(text, state.numbers);
        if (!parsed.value)
            return parsed.reason;
        if (!state.record.setDecimal(*c.recordField, *parsed.value))
            return QStringLiteral("The rate is too large for this field.");
        return QString();
    }
    // Results, captions and needs take no typed text; a need is stored by storeNeed.
    default:
        break;
    }
    return QStringLiteral("This control cannot be edited.");
}

// Any nonzero byte counts as ticked, though storeNeed writes only 1 or 0.
bool needTicked(const ControlDef &c, const ProgramState &state)
{
    return state.record.byteValue(*c.recordField) != 0;
}

void storeNeed(const ControlDef &c, ProgramState &state, bool ticked)
{
    state.record.setByte(*c.recordField, ticked ? 1 : 0);
}

} // namespace tfx
