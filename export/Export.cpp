// The budget of a document as JSON or CSV, for tfx-export: typed values, labels and every result.
#include "export/Export.h"

#include "budget/Calculations.h"
#include "budget/Pictures.h"
#include "budget/ResultTable.h"
#include "platform/FixedText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>
#include <variant>
#include <vector>

namespace tfx {

namespace {

// An exact decimal of `places` places, with trailing zeros dropped down to `minPlaces`.
QByteArray decimalText(std::int64_t scaled, int places, int minPlaces)
{
    // Works on the magnitude alone and puts the sign in front at the end. With 4 places and at
    // least 2 kept, 182550 splits into 18 and 2550 and gives "18.255", while 180000 gives "18.00".
    const bool negative = scaled < 0;
    // Negated as an unsigned number, because the most negative 64-bit value has no positive
    // counterpart and negating it as signed would overflow.
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(scaled) : std::uint64_t(scaled);
    std::uint64_t divisor = 1;
    for (int i = 0; i < places; ++i)
        divisor *= 10;
    // The remainder loses its leading zeros as a number, so they are filled in again: 50 of 10000
    // must read "0050", or 18.0050 would turn into 18.50.
    QByteArray fraction = QByteArray::number(qulonglong(magnitude % divisor)).rightJustified(places, '0');
    while (fraction.size() > minPlaces && fraction.endsWith('0'))
        fraction.chop(1);
    // The sign cannot be left to the whole part: for -0.50 that part is 0 and would lose the
    // minus.
    QByteArray text = (negative ? "-" : "") + QByteArray::number(qulonglong(magnitude / divisor));
    // With minPlaces 0 the whole fraction can be dropped, and then the point goes too.
    if (!fraction.isEmpty())
        text += '.' + fraction;
    return text;
}

// A long text written in place into room made for it beforehand: a schedule of 1,200 months of ten debts
// holds 36,000 amounts, and a byte array of their own for each, joined, costs many times the plan itself.
// The room grows when the estimate was short; the text is cut to what was written when the writer ends.
class TextWriter
{
public:
    // The longest figure: a sign, 20 digits, the point.
    static constexpr qsizetype kFigure = 24;

    // Writes behind what the array already holds. While the writer lives, the array must not be
    // changed by anyone else, since m_at and m_end point into its data and its size counts room
    // that is not written yet.
    TextWriter(QByteArray &out, qsizetype expected)
        : m_out(out)
    {
        const qsizetype start = out.size();
        out.resize(start + std::max(expected, kFigure));
        // The pointers are taken after the resize, which may have moved the data.
        m_at = out.data() + start;
        m_end = out.data() + out.size();
    }
    // Cuts off the unused room. Until this has run the array ends in unwritten bytes, so a writer
    // must go out of scope before its array is read or returned.
    ~TextWriter() { m_out.truncate(m_at - m_out.constData()); }
    // A copy would write to the same array from its own position, and each of the two would cut it
    // in the end.
    TextWriter(const TextWriter &) = delete;
    TextWriter &operator=(const TextWriter &) = delete;

    // For string literals: N counts the closing zero byte, which must not get into the text.
    template<std::size_t N> void put(const char (&text)[N]) { put(text, qsizetype(N - 1)); }
    void put(const QByteArray &text) { put(text.constData(), text.size()); }
    // A 64-bit number needs at most 20 characters with its sign, so in kFigure bytes the
    // conversion cannot run out of room and its error code needs no check.
    void whole(long long value)
    {
        makeRoom(kFigure);
        m_at = std::to_chars(m_at, m_at + kFigure, value).ptr;
    }
    // An amount with its two places always.
    void money(Money value)
    {
        // The digits are made from the last to the first, backwards from the end of a local
        // buffer, and copied out in one piece. 5 cents give "5", "0", the point and "0", read
        // forwards as "0.05"; -1234 cents give "-12.34".
        const std::int64_t cents = value.cents();
        std::uint64_t magnitude = cents < 0 ? 0 - std::uint64_t(cents) : std::uint64_t(cents);
        char digits[kFigure];
        char *const end = std::end(digits);
        char *at = end;
        for (int place = 0; place < 2; ++place, magnitude /= 10)
            *--at = char('0' + magnitude % 10);
        *--at = '.';
        // Runs at least once, so an amount under one unit still has a 0 before its point.
        do {
            *--at = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (cents < 0)
            *--at = '-';
        put(at, end - at);
    }

private:
    void put(const char *text, qsizetype size)
    {
        makeRoom(size);
        std::memcpy(m_at, text, std::size_t(size));
        m_at += size;
    }
    // Ensures that `size` more bytes fit behind m_at. Every write must pass through here first, as
    // the copying itself checks nothing.
    void makeRoom(qsizetype size)
    {
        if (m_end - m_at >= size)
            return;
        // Kept as a distance, because the resize may move the data and leave both pointers behind.
        const qsizetype written = m_at - m_out.constData();
        // At least doubling keeps the number of moves small for a long text; the second figure
        // covers a single piece larger than that.
        m_out.resize(std::max(2 * m_out.size(), written + size));
        m_at = m_out.data() + written;
        m_end = m_out.data() + m_out.size();
    }

    // Not owned: the array must outlive the writer.
    QByteArray &m_out;
    // Where the next byte goes; what lies before it is written, what lies from here to m_end is
    // free room.
    char *m_at = nullptr;
    char *m_end = nullptr;
};

// The writer is a temporary that ends with its statement, so the text is already cut to its length
// when it is returned.
QByteArray moneyText(Money value)
{
    QByteArray text;
    TextWriter(text, TextWriter::kFigure).money(value);
    return text;
}
// A rate field holds hundredths of a percent with two places of its own: 1800.00 is 18.00 %.
QByteArray percentText(Money rate)
{
    // Four places, as the field's own two come on top of the hundredths: 1800.00 is held as
    // 180000, and 180000 / 10000 is 18.
    return decimalText(rate.cents(), 4, 2);
}

// Escaped as text and encoded once at the end: a character beyond 16 bits is two QChars, and
// only the whole text turns them into its one UTF-8 sequence.
QByteArray jsonString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        // One UTF-16 unit. The halves of a character beyond 16 bits are both above 0x20 and match
        // none of the escapes, so they reach the text side by side.
        const char16_t u = c.unicode();
        if (u == '"' || u == '\\') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\n') {
            out += QStringLiteral("\\n");
        } else if (u == '\t') {
            out += QStringLiteral("\\t");
        } else if (u < 0x20) {
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out.toUtf8();
}

// A text cell; one that a spreadsheet would take for a formula is kept as text by a leading quote.
QByteArray csvText(const QString &text)
{
    QString cell = text;
    // Only the first character decides. The mark is added before the test for quoting, so in a
    // cell that needs both it stands inside the quotes.
    if (!cell.isEmpty() && QStringLiteral("=+-@\t\r").contains(cell.front()))
        cell.prepend(QLatin1Char('\''));
    // A comma, a quote or a line break would end the cell early. Such a cell is put in quotes and
    // its own quotes are doubled: 5" pipe becomes "5"" pipe".
    if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\n'))
        || cell.contains(QLatin1Char('\r')))
        return '"' + cell.replace(QStringLiteral("\""), QStringLiteral("\"\"")).toUtf8() + '"';
    return cell.toUtf8();
}

// A label without the blanks that fill it out to its width.
QString label(const Labels &labels, int n)
{
    // n is the label number, 1 to 30 for expense lines and 31 to 40 for debts.
    return withoutTrailingBlanks(labels.text[std::size_t(n)]);
}

// One computed figure: its exact value and the text its sheet control shows.
struct Figure
{
    // Points into the results table and is not owned.
    const ResultDef *def;
    // Ready to be written as a JSON value without quotes: a number, or null for a count that is
    // never reached.
    QByteArray value;
    QString shown;
};

// A month count that is never reached has no number.
QByteArray valueText(const ResultValue &value)
{
    if (const auto *money = std::get_if<MoneyResult>(&value))
        return moneyText(money->value);
    const WholeResult &whole = std::get<WholeResult>(value);
    return whole.never ? QByteArray("null") : QByteArray::number(qlonglong(whole.value));
}

// The totals, in the table's order; the monthly interest goes with each debt instead.
std::vector<Figure> figures(const BudgetResults &r)
{
    std::vector<Figure> list;
    for (const ResultDef &def : resultTable()) {
        // These need a debt line to be read, which this loop does not have.
        if (def.perDebt())
            continue;
        const ResultValue value = readResult(r, def.name);
        list.push_back({&def, valueText(value), formatResult(def.picture, value).trimmed()});
    }
    return list;
}

// A name from one of the tables, which are ASCII.
QByteArray bytesOf(std::string_view text)
{
    // The length is passed along, since a string view need not end in a zero byte.
    return QByteArray(text.data(), qsizetype(text.size()));
}

struct ExpenseLine
{
    Column column;
    int line;
    int labelNumber; // 1..15 left, 16..30 right
};

std::vector<ExpenseLine> expenseLines()
{
    std::vector<ExpenseLine> lines;
    for (Column column : {Column::Left, Column::Right}) {
        for (int line = 1; line <= 15; ++line)
            lines.push_back({column, line, (column == Column::Left ? 0 : 15) + line});
    }
    return lines;
}

// The text is put together by hand, so whatever comes from the user, the path and the labels, has
// to go through jsonString. Amounts are given as numbers, and the "Shown" members repeat some of
// them as formatted text.
QByteArray json(const QString &path, const BudgetRecord &record, const Labels &labels)
{
    // Calculated once from the record, so the interest of the debts and the totals further down
    // come from the same results.
    const BudgetResults results = calculate(record);
    QByteArray out = "{\n  \"document\": " + jsonString(path) + ",\n";
    out += "  \"income\": " + QByteArray::number(record.income()) + ",\n";
    out += "  \"incomeShown\": " + jsonString(formatWhole(Picture::Money15, record.income()).trimmed())
        + ",\n";

    out += "  \"expenses\": [\n";
    const auto lines = expenseLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ExpenseLine &e = lines[i];
        const std::string_view field = BudgetRecord::expenseFieldName(e.column, e.line);
        // The last element gets no comma, which JSON would not accept; the lists below do the
        // same.
        out += "    {\"column\": \"" + QByteArray(e.column == Column::Left ? "left" : "right")
            + "\", \"line\": " + QByteArray::number(e.line) + ", \"field\": \"" + bytesOf(field)
            + "\", \"label\": " + jsonString(label(labels, e.labelNumber))
            + ", \"amount\": " + moneyText(record.expense(e.column, e.line))
            + ", \"need\": " + (record.need(e.column, e.line) != 0 ? "true" : "false") + "}"
            + (i + 1 < lines.size() ? ",\n" : "\n");
    }
    out += "  ],\n  \"debts\": [\n";
    for (int debt = 1; debt <= 10; ++debt) {
        // The monthly interest is the one result held per debt, so the debt's line has to be
        // given.
        const ResultValue mi = readResult(results, ResultName::MI, debt);
        out += "    {\"line\": " + QByteArray::number(debt) + ", \"field\": \"DT" + QByteArray::number(debt)
            + "\", \"label\": " + jsonString(label(labels, 30 + debt)) + ", \"balance\": "
            + moneyText(record.balance(debt)) + ", \"ratePercent\": " + percentText(record.rate(debt))
            + ", \"rateShown\": " + jsonString(formatRate(record.rate(debt)).trimmed())
            + ", \"monthlyInterest\": " + valueText(mi) + ", \"monthlyInterestShown\": "
            + jsonString(formatResult(resultDef(ResultName::MI).picture, mi).trimmed()) + "}"
            + (debt < 10 ? ",\n" : "\n");
    }
    out += "  ],\n  \"totals\": {\n";
    const auto list = figures(results);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The value goes in as it is, so that a number or null stays bare; only the shown text is
        // quoted and escaped.
        out += "    \"" + bytesOf(list[i].def->key) + "\": {\"value\": " + list[i].value
            + ", \"shown\": " + jsonString(list[i].shown) + "}" + (i + 1 < list.size() ? ",\n" : "\n");
    }
    out += "  }\n}\n";
    return out;
}

// Every row has the seven cells of the heading, hence six commas. The runs of commas stand for
// cells that do not apply to a kind of row, and have to change together with the heading.
QByteArray csv(const BudgetRecord &record, const Labels &labels)
{
    const BudgetResults results = calculate(record);
    QByteArray out = "kind,field,label,amount,need,rate_percent,monthly_interest\r\n";
    out += "income,INCOME," + csvText(QStringLiteral("Monthly Income")) + ','
        + QByteArray::number(record.income()) + ",,,\r\n";
    for (const ExpenseLine &e : expenseLines()) {
        const std::string_view field = BudgetRecord::expenseFieldName(e.column, e.line);
        out += "expense," + bytesOf(field) + ',' + csvText(label(labels, e.labelNumber)) + ','
            + moneyText(record.expense(e.column, e.line)) + ','
            + (record.need(e.column, e.line) != 0 ? "need" : "want") + ",,\r\n";
    }
    for (int debt = 1; debt <= 10; ++debt) {
        // The balance takes the amount cell and the need cell stays blank, then come the rate and
        // the interest.
        out += "debt,DT" + QByteArray::number(debt) + ',' + csvText(label(labels, 30 + debt)) + ','
            + moneyText(record.balance(debt)) + ",," + percentText(record.rate(debt)) + ','
            + valueText(readResult(results, ResultName::MI, debt)) + "\r\n";
    }
    for (const Figure &figure : figures(results)) {
        // A count that is never reached leaves its cell blank, where the JSON says null.
        out += "total," + bytesOf(figure.def->key) + ','
            + csvText(QString::fromLatin1(bytesOf(figure.def->caption))) + ','
            + (figure.value == "null" ? QByteArray() : figure.value) + ",,,\r\n";
    }
    return out;
}

// Plan months count from 1, so 0 or less means there is no such month.
QByteArray nullable(int value)
{
    return value > 0 ? QByteArray::number(value) : QByteArray("null");
}

// Fixed words for programs to compare, unlike the sentence planJson writes beside them, so they
// must not be translated or reworded. A new outcome needs its own case here, or it comes out as an
// empty text.
QByteArray outcomeKey(DebtPlan::Outcome outcome)
{
    switch (outcome) {
    case DebtPlan::Outcome::NoDebts:
        return "noDebts";
    case DebtPlan::Outcome::PaidOff:
        return "paidOff";
    case DebtPlan::Outcome::Never:
        return "never";
    case DebtPlan::Outcome::BeyondLimit:
        return "moreThan100Years";
    case DebtPlan::Outcome::RequiredAboveAmount:
        return "requiredAboveAmount";
    }
    return {};
}

// The start of a month's object: {"year": 2027, "month": 4 (the caller closes it).
QByteArray monthJson(YearMonth month)
{
    return "{\"year\": " + QByteArray::number(month.year) + ", \"month\": " + QByteArray::number(month.month);
}

// The field of expense line `labelNumber` (1..30), "E1".."E15" then "E21".."E215"; null for none.
QByteArray expenseFieldJson(int labelNumber)
{
    // Covers a debt that no expense line pays as well as a number out of range.
    if (labelNumber < 1 || labelNumber > 30)
        return "null";
    const std::string_view field = labelNumber <= 15
        ? BudgetRecord::expenseFieldName(Column::Left, labelNumber)
        : BudgetRecord::expenseFieldName(Column::Right, labelNumber - 15);
    return '"' + bytesOf(field) + '"';
}

// Three forms: null without a goal; the month with both amounts null when no needed amount is
// given; otherwise the amount and its difference from the present one. With 500.00 needed and
// 450.00 now, againstNow is 50.00; it is negative when less would do.
QByteArray payOffByJson(const std::optional<PlanExportDetails::PayOffBy> &by, YearMonth first)
{
    if (!by)
        return "null";
    QByteArray out
        = monthJson(by->month) + ", \"months\": " + QByteArray::number(planMonthOf(first, by->month));
    if (!by->amountNeeded)
        return out + ", \"amountNeeded\": null, \"againstNow\": null}";
    return out + ", \"amountNeeded\": " + moneyText(*by->amountNeeded)
        + ", \"againstNow\": " + moneyText(*by->amountNeeded - by->now) + "}";
}

QByteArray planJson(
    const QString &path, const DebtPlan &plan, YearMonth first, const PlanExportDetails &details)
{
    // With the other outcomes the plan's month count is not a payoff time, so "months" and "ends"
    // are written as null.
    const bool ends
        = plan.outcome == DebtPlan::Outcome::PaidOff || plan.outcome == DebtPlan::Outcome::NoDebts;
    // Worked out in any case, but used only when the plan ends after at least one month.
    const YearMonth end = planCalendarMonth(first, plan.months);
    QByteArray out = "{\n  \"months\": " + (ends ? QByteArray::number(plan.months) : QByteArray("null"));
    // A plan of 0 months has no last month to name, so "ends" is null although "months" is 0.
    out += ",\n  \"ends\": "
        + (ends && plan.months > 0 ? "{\"year\": " + QByteArray::number(end.year)
                    + ", \"month\": " + QByteArray::number(end.month) + "}"
                                   : QByteArray("null"));
    out += ",\n  \"interest\": " + moneyText(plan.totalInterest);
    out += ",\n  \"amount\": " + moneyText(plan.amount);
    out += ",\n  \"order\": " + jsonString(planOrderKey(plan.order));
    out += ",\n  \"outcome\": \"" + outcomeKey(plan.outcome) + "\"";
    out += ",\n  \"sentence\": " + jsonString(planSentence(plan, first));
    out += ",\n  \"firstMonthInterest\": " + moneyText(plan.firstMonthInterest);
    out += ",\n  \"startingDebt\": " + moneyText(plan.startingDebt);
    out += ",\n  \"stillOwed\": " + moneyText(plan.stillOwed);
    out += ",\n  \"document\": " + jsonString(path);
    out += ",\n  \"fromExpenseLines\": " + moneyText(details.fromExpenseLines);
    out += ",\n  \"firstMonthRequired\": " + moneyText(plan.firstMonthRequired);
    out += ",\n  \"payOffBy\": " + payOffByJson(details.payOffBy, first);
    out += ",\n  \"oneOffs\": [";
    for (std::size_t i = 0; i < details.oneOffs.size(); ++i) {
        const PlanExtras::OneOff &o = details.oneOffs[i];
        // A payment is given both by calendar month and by its count in the plan, where month 1 is
        // `first`.
        out += (i == 0 ? "\n    " : ",\n    ") + monthJson(planCalendarMonth(first, o.month))
            + ", \"planMonth\": " + QByteArray::number(o.month) + ", \"amount\": " + moneyText(o.amount)
            + "}";
    }
    // An empty list closes on the same line and reads [].
    out += details.oneOffs.empty() ? "]" : "\n  ]";
    // What to pay each creditor in month 1, in the plan's order.
    out += ",\n  \"thisMonth\": [";
    // Without this test schedule[0] would be read from an empty schedule. Within a month the
    // entries stand in the order of plan.debts, so d indexes both.
    if (!plan.schedule.empty()) {
        for (std::size_t d = 0; d < plan.debts.size(); ++d) {
            out += (d == 0 ? "\n    " : ",\n    ") + QByteArray("{\"line\": ")
                + QByteArray::number(plan.debts[d].debt.line)
                + ", \"label\": " + jsonString(plan.debts[d].debt.label)
                + ", \"payment\": " + moneyText(plan.schedule[0][d].payment) + "}";
        }
        out += "\n  ";
    }
    out += "]";
    out += ",\n  \"debts\": [\n";
    for (std::size_t d = 0; d < plan.debts.size(); ++d) {
        const PlanDebtResult &r = plan.debts[d];
        out += "    {\"line\": " + QByteArray::number(r.debt.line)
            + ", \"label\": " + jsonString(r.debt.label) + ", \"balance\": " + moneyText(r.debt.balance)
            + ", \"ratePercent\": " + percentText(r.debt.rate)
            + ", \"paidOffMonth\": " + nullable(r.paidOffMonth) + ", \"interest\": " + moneyText(r.interest)
            + ", \"required\": " + moneyText(r.debt.required) + ", \"paidBy\": "
            + expenseFieldJson(r.debt.paidBy) + "}" + (d + 1 < plan.debts.size() ? ",\n" : "\n");
    }
    out += "  ],\n  \"schedule\": [\n";
    // The most each month's text and its debts' can take beside their figures.
    const qsizetype debts = qsizetype(plan.debts.size());
    // An upper estimate in bytes: the fixed text of a month and of each debt, rounded up, and 24
    // for each figure. Ten debts give 64 + 72 + 10 * (56 + 96) = 1656 a month, about 2 MB for
    // 1,200 months. Raise it when members are added; too low a figure only costs a move of the
    // data.
    const qsizetype monthMost = 64 + 3 * TextWriter::kFigure + debts * (56 + 4 * TextWriter::kFigure);
    {
        // The block ends the writer, and so cuts the text, before `out` is returned. Inside it
        // everything must go through `text`, not `out`. The extra 8 bytes are for the closing
        // brackets.
        TextWriter text(out, qsizetype(plan.schedule.size()) * monthMost + 8);
        for (std::size_t m = 0; m < plan.schedule.size(); ++m) {
            // m counts from 0 but plan months from 1, here and in the number written below.
            const YearMonth when = planCalendarMonth(first, int(m) + 1);
            text.put("    {\"month\": ");
            text.whole(qsizetype(m) + 1);
            text.put(", \"year\": ");
            text.whole(when.year);
            text.put(", \"calendarMonth\": ");
            text.whole(when.month);
            text.put(", \"debts\": [");
            for (std::size_t d = 0; d < plan.debts.size(); ++d) {
                // Needs an entry for each debt in each month; the indexes are not checked.
                const PlanEntry &e = plan.schedule[m][d];
                text.put("{\"line\": ");
                text.whole(plan.debts[d].debt.line);
                text.put(", \"payment\": ");
                text.money(e.payment);
                text.put(", \"interest\": ");
                text.money(e.interest);
                text.put(", \"balance\": ");
                text.money(e.balance);
                if (d + 1 < plan.debts.size())
                    text.put("}, ");
                else
                    text.put("}");
            }
            if (m + 1 < plan.schedule.size())
                text.put("]},\n");
            else
                text.put("]}\n");
        }
        text.put("  ]\n}\n");
    }
    return out;
}

// One row for each debt in each month, the debts in the plan's order. An empty schedule gives the
// heading alone.
QByteArray planCsv(const DebtPlan &plan, YearMonth first)
{
    QByteArray out = "month,year,calendar_month,line,label,payment,interest,balance\r\n";
    // Each debt's line and label cells are the same in every month.
    std::vector<QByteArray> debtCells;
    debtCells.reserve(plan.debts.size());
    // The label is quoted and escaped once here instead of in up to 1,200 months. Each piece
    // already ends in a comma, so none follows it in the rows.
    for (const PlanDebtResult &debt : plan.debts)
        debtCells.push_back(QByteArray::number(debt.debt.line) + ',' + csvText(debt.debt.label) + ',');
    qsizetype cellsMost = 0;
    for (const QByteArray &cells : debtCells)
        cellsMost = std::max(cellsMost, cells.size());
    // Room for the longest row: five commas and the line end make 7 bytes, rounded up to 8, then
    // six figures and the widest pair of line and label cells.
    const qsizetype rowMost = 8 + 6 * TextWriter::kFigure + cellsMost;
    {
        // As in planJson, the block makes the writer cut the text before it is returned.
        TextWriter text(out, qsizetype(plan.schedule.size() * plan.debts.size()) * rowMost);
        for (std::size_t m = 0; m < plan.schedule.size(); ++m) {
            const YearMonth when = planCalendarMonth(first, int(m) + 1);
            for (std::size_t d = 0; d < plan.debts.size(); ++d) {
                const PlanEntry &e = plan.schedule[m][d];
                text.whole(qsizetype(m) + 1);
                text.put(",");
                text.whole(when.year);
                text.put(",");
                text.whole(when.month);
                text.put(",");
                text.put(debtCells[d]);
                text.money(e.payment);
                text.put(",");
                text.money(e.interest);
                text.put(",");
                text.money(e.balance);
                text.put("\r\n");
            }
        }
    }
    return out;
}

} // namespace

// The path and the details go into the JSON only; the CSV holds just the schedule.
QByteArray exportPlan(const QString &path, const DebtPlan &plan, YearMonth first, ExportFormat format,
    const PlanExportDetails &details)
{
    return format == ExportFormat::Json ? planJson(path, plan, first, details) : planCsv(plan, first);
}

// The path is written to the JSON only, as the CSV has no cell for it.
QByteArray exportBudget(
    const QString &path, const BudgetRecord &record, const Labels &labels, ExportFormat format)
{
    return format == ExportFormat::Json ? json(path, record, labels) : csv(record, labels);
}

} // namespace tfx
