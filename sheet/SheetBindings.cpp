// Bindings of the sheet's controls to the record, the results and the captions.
#include "sheet/SheetBindings.h"

#include "budget/Pictures.h"

namespace tfx {

namespace {

QString resultText(const ControlDef &c, const BudgetResults &r)
{
    switch (c.result) {
    case ResultName::WANTTOT:
        return formatResult(c.picture, r.WANTTOT);
    case ResultName::NEEDTOT:
        return formatResult(c.picture, r.NEEDTOT);
    case ResultName::EXPENSETOT:
        return formatResult(c.picture, r.EXPENSETOT);
    case ResultName::DEBTTOT:
        return formatResult(c.picture, r.DEBTTOT);
    case ResultName::MONTHLYDEBT:
        return formatResult(c.picture, r.MONTHLYDEBT);
    case ResultName::MI:
        return formatResult(c.picture, r.MI[static_cast<std::size_t>(c.line - 1)]);
    case ResultName::INCOMEEXPTOT:
        return formatResult(c.picture, r.INCOMEEXPTOT);
    case ResultName::INCOMENEEDS:
        return formatResult(c.picture, r.INCOMENEEDS);
    case ResultName::TIMEALL:
        return formatResult(c.picture, r.TIMEALL);
    case ResultName::TIMENEEDS:
        return formatResult(c.picture, r.TIMENEEDS);
    case ResultName::None:
        break;
    }
    return QString();
}

} // namespace

QString displayText(const ControlDef &c, const ProgramState &state)
{
    switch (c.binding) {
    case Binding::None:
        return c.text;
    case Binding::Result:
        return resultText(c, state.results);
    case Binding::LineCaption:
        return formatText(Picture::Text10, state.labels.caption[static_cast<std::size_t>(c.label)]);
    case Binding::Money:
        return formatMoney(c.picture, state.record.decimal(*c.recordField)).trimmed();
    case Binding::Income:
        return formatWhole(c.picture, state.record.income()).trimmed();
    case Binding::Rate:
        return formatRate(state.record.decimal(*c.recordField)).trimmed();
    case Binding::Need:
        break;
    }
    return QString();
}

QString storeEntryText(const ControlDef &c, ProgramState &state, const QString &text)
{
    switch (c.binding) {
    case Binding::Money: {
        const Parsed<Money> parsed = parseMoneyEntry(text, c.digits);
        if (!parsed.value)
            return parsed.reason;
        if (!state.record.setDecimal(*c.recordField, *parsed.value))
            return QStringLiteral("The amount is too large for this field.");
        return QString();
    }
    case Binding::Income: {
        const Parsed<std::int32_t> parsed = parseIncomeEntry(text);
        if (!parsed.value)
            return parsed.reason;
        state.record.setIncome(*parsed.value);
        return QString();
    }
    case Binding::Rate: {
        const Parsed<Money> parsed = parseRateEntry(text);
        if (!parsed.value)
            return parsed.reason;
        if (!state.record.setDecimal(*c.recordField, *parsed.value))
            return QStringLiteral("The rate is too large for this field.");
        return QString();
    }
    default:
        break;
    }
    return QStringLiteral("This control cannot be edited.");
}

bool needTicked(const ControlDef &c, const ProgramState &state)
{
    return state.record.byteValue(*c.recordField) != 0;
}

void storeNeed(const ControlDef &c, ProgramState &state, bool ticked)
{
    state.record.setByte(*c.recordField, ticked ? 1 : 0);
}

} // namespace tfx
