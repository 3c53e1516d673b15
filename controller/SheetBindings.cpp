// Bindings of the sheet's controls to the record, the results and the captions.
#include "controller/SheetBindings.h"

#include "budget/Pictures.h"
#include "budget/ResultTable.h"

#include <QCoreApplication>

#include <variant>

namespace tfx {

namespace {

QString resultText(const ControlDef &c, const BudgetResults &r, const NumberFormat &f)
{
    if (c.result == ResultName::None)
        return QString();
    return formatResult(c.picture, readResult(r, c.result, c.line), f);
}

} // namespace

// The context name must be the one the control table marks its texts with, or the lookup finds no
// translation and gives the English text back. The other kinds hold a resource path or no text at
// all, which has to pass through unchanged.
QString captionText(const ControlDef &c)
{
    return c.kind == ControlKind::Caption ? QCoreApplication::translate("tfx::SheetControls", c.text.toUtf8())
                                          : c.text;
}

QString displayText(const ControlDef &c, const ProgramState &state)
{
    switch (c.binding) {
    case Binding::None:
        // The column headers' "$" is the currency sign, whole ("CHF"); a longer sign takes the room
        // of the blanks before it, so that it still ends above the amounts.
        if (!state.numbers.isUs() && c.kind == ControlKind::Caption && c.text.endsWith(QLatin1Char('$'))) {
            QString head = captionText(c).chopped(1);
            const QString sign = state.numbers.currencySymbol();
            // For "CHF" the room starts at 2, so two blanks go and the three letters end where the
            // "$" did. Asking for two blanks at the end leaves one standing between the word and
            // the sign, however long the sign is.
            for (qsizetype room = sign.size() - 1; room > 0 && head.endsWith(QStringLiteral("  ")); --room)
                head.chop(1);
            return head + sign;
        }
        return captionText(c);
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
        const ResultValue months = readResult(state.results, c.result);
        const WholeResult *count = std::get_if<WholeResult>(&months);
        // A result that is not a whole count gives a null pointer here, and the word then stays.
        return count && count->never ? QString() : captionText(c);
    }
    case Binding::Need:
        break;
    }
    return QString();
}

// Each case parses the text by its own rule and passes on the parser's reason when there is no
// value. Only a parsed value reaches the record, and setDecimal can still turn it down by
// returning false.
QString storeEntryText(const ControlDef &c, ProgramState &state, const QString &text)
{
    switch (c.binding) {
    case Binding::Money: {
        // The digits come from the control table: 13 for an expense, 15 for a balance.
        const Parsed<Money> parsed = parseMoneyEntry(text, c.digits, state.numbers);
        if (!parsed.value)
            return parsed.reason;
        if (!state.record.setDecimal(*c.recordField, *parsed.value))
            return QCoreApplication::translate(
                "tfx::SheetBindings", "The amount is too large for this field.");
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
            return QCoreApplication::translate("tfx::SheetBindings", "The rate is too large for this field.");
        return QString();
    }
    default:
        break;
    }
    return QCoreApplication::translate("tfx::SheetBindings", "This control cannot be edited.");
}

// Any byte other than 0 counts as ticked. The field pointer is used unchecked, so the control must
// be a need box.
bool needTicked(const ControlDef &c, const ProgramState &state)
{
    return state.record.byteValue(*c.recordField) != 0;
}

void storeNeed(const ControlDef &c, ProgramState &state, bool ticked)
{
    state.record.setByte(*c.recordField, ticked ? 1 : 0);
}

} // namespace tfx
