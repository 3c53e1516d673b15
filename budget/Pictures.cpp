// Display pictures: the sheet's and the report's number formats, and reading what a user types.
#include "budget/Pictures.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <variant>

namespace tfx {

namespace {

__extension__ typedef unsigned __int128 uint128;

// Output width of each picture, in the order of the enum: Money15, Money17, Count10, Rate, Text10,
// ReportMoney21, ReportMoney14, ReportCount14, PageNumber.
constexpr int kPictureWidth[] = {15, 17, 10, 6, 10, 21, 14, 14, 9};
static_assert(std::size(kPictureWidth) == std::size_t(Picture::PageNumber) + 1);

uint128 magnitude(int128 v)
{
    return v < 0 ? uint128(0) - uint128(v) : uint128(v);
}

// "1,234,567" for 1234567, with the thousands separator `group`.
QString groupedDigits(uint128 value, const QString &group = QStringLiteral(","))
{
    QString digits;
    do {
        digits.prepend(QChar(u'0' + char16_t(value % 10)));
        value /= 10;
    } while (value != 0);
    for (qsizetype pos = digits.size() - 3; pos > 0; pos -= 3)
        digits.insert(pos, group);
    return digits;
}

QString tooWide(int width)
{
    return QString(width, QLatin1Char('#'));
}

QString fitted(const QString &text, int width)
{
    return text.size() > width ? tooWide(width) : text.rightJustified(width, QLatin1Char(' '));
}

// The magnitude of `cents` with its thousands grouped and two decimals, without sign: "1,234.56".
QString unsignedAmount(int128 cents, const NumberFormat &format)
{
    const uint128 m = magnitude(cents);
    const int fraction = int(m % 100);
    return groupedDigits(m / 100, format.groupSeparator()) + format.decimalPoint()
        + QLatin1Char(char('0' + fraction / 10)) + QLatin1Char(char('0' + fraction % 10));
}

QString moneyBody(int128 cents)
{
    return QLatin1Char('$') + unsignedAmount(cents, NumberFormat());
}

// An amount in a locale's own form, from an exact value in cents.
QString localeMoney(int128 cents, const NumberFormat &format)
{
    return format.currency(unsignedAmount(cents, format), cents < 0);
}

// A whole number in a locale's own form: grouped, with the locale's minus sign.
QString localeWhole(int128 cents, const NumberFormat &format)
{
    const int128 whole = decimal::divideTruncated(cents, 100);
    return format.signedWhole(groupedDigits(magnitude(whole), format.groupSeparator()), whole < 0);
}

// Every number picture, from an exact value in cents.
QString formatCents(Picture picture, int128 cents, const NumberFormat &format)
{
    const int width = pictureWidth(picture, format);
    const bool negative = cents < 0;
    if (!format.isUs()) {
        switch (picture) {
        case Picture::Money15:
        case Picture::Money17:
        case Picture::ReportMoney21:
        case Picture::ReportMoney14:
            return fitted(localeMoney(cents, format), width);
        case Picture::Count10:
        case Picture::ReportCount14:
            return fitted(localeWhole(cents, format), width);
        case Picture::PageNumber:
        case Picture::Rate:
        case Picture::Text10:
            break;
        }
    }
    switch (picture) {
    case Picture::Money15:
    case Picture::Money17: {
        // The parentheses go after the dollar sign: $(250.00).
        const QString body = moneyBody(cents);
        return fitted(negative ? QLatin1String("$(") + body.mid(1) + QLatin1Char(')') : body, width);
    }
    case Picture::ReportMoney21:
    case Picture::ReportMoney14:
        // The minus sign goes before the dollar sign: -$250.00.
        return fitted((negative ? QStringLiteral("-") : QString()) + moneyBody(cents), width);
    case Picture::Count10: {
        const QString digits = groupedDigits(magnitude(cents) / 100);
        const int128 whole = decimal::divideTruncated(cents, 100);
        return fitted(whole < 0 ? QLatin1Char('(') + digits + QLatin1Char(')') : digits, width);
    }
    case Picture::ReportCount14: {
        const QString digits = groupedDigits(magnitude(cents) / 100);
        const int128 whole = decimal::divideTruncated(cents, 100);
        return fitted(whole < 0 ? QLatin1Char('-') + digits : digits, width);
    }
    case Picture::PageNumber: {
        const int128 page = decimal::divideTruncated(cents, 100);
        if (page < 0 || page > 9999)
            return tooWide(width);
        return QCoreApplication::translate("tfx::Pictures", "Page %1")
            .arg(QString::number(int(page)).rightJustified(4, QLatin1Char(' ')));
    }
    case Picture::Rate: {
        // Four digit positions, always shown, with a fixed point between the second and third; the
        // pattern has no sign and no fraction, so a fraction is dropped and a negative does not fit.
        const int128 whole = decimal::divideTruncated(cents, 100);
        if (whole < 0 || whole > 9999)
            return tooWide(width);
        const QString digits = QString::number(int(whole)).rightJustified(4, QLatin1Char('0'));
        return digits.left(2) + format.decimalPoint() + digits.mid(2) + QLatin1Char('%');
    }
    case Picture::Text10:
        return fitted(QString::number(std::int64_t(decimal::divideTruncated(cents, 100))), width);
    }
    return tooWide(width);
}

// What a number entry holds: a sign, integer digits and fraction digits, as typed.
struct Typed
{
    bool negative = false;
    QString integer; // without leading zeros
    QString fraction; // as typed
    bool percent = false;
    bool dollar = false;
};

bool allDigits(const QString &text)
{
    return std::all_of(
        text.begin(), text.end(), [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; });
}

// "1,200.50" or "1.200,50": the example the reasons give.
QString example(const NumberFormat &format)
{
    return groupedDigits(1200, format.groupSeparator()) + format.decimalPoint() + QStringLiteral("50");
}

QString notANumber(const NumberFormat &format)
{
    return QCoreApplication::translate("tfx::Pictures", "Type a number, for example %1.")
        .arg(example(format));
}

// How a text's number is written: US ("$", "." and ","), or a locale's sign and separators.
struct Convention
{
    QString symbol;
    QString decimal;
    QString group;
    QString minus; // besides "-"
    bool symbolAfter = false; // the sign may follow the number
    bool spaceGroups = false; // any blank separates thousands
    bool roundsDecimals = true; // more than two decimals round, instead of being refused
};

Convention conventionOf(const NumberFormat &format)
{
    Convention c;
    c.symbol = format.currencySymbol();
    c.decimal = format.decimalPoint();
    c.group = format.groupSeparator();
    if (format.isUs())
        return c;
    c.minus = format.minusSign();
    c.symbolAfter = true;
    c.spaceGroups = c.group.size() == 1 && c.group[0].isSpace();
    c.roundsDecimals = false;
    return c;
}

bool hasForeignCurrencySign(const QString &text, const QString &own)
{
    return std::any_of(text.begin(), text.end(),
        [&own](QChar c) { return c.category() == QChar::Symbol_Currency && !own.contains(c); });
}

enum class Refusal { None, NotANumber, Grouping, Decimals, Currency };

bool chopSymbolAtEnd(QString &text, const QString &symbol)
{
    if (symbol.isEmpty() || !text.endsWith(symbol))
        return false;
    text.chop(symbol.size());
    text = text.trimmed();
    return true;
}

// Reads "1200", "1,200.50", "$1,200.50", "(250.00)", "$(250.00)", "-250", "-$250", "18.00%", or the same
// in a locale's convention.
std::optional<Typed> readWith(const QString &input, const Convention &c, Refusal &refusal)
{
    QString text = input.trimmed();
    Typed typed;
    bool parenthesis = false;
    const auto refuse = [&refusal](Refusal why) {
        refusal = why;
        return std::nullopt;
    };
    if (text.endsWith(QLatin1Char('%'))) {
        typed.percent = true;
        text.chop(1);
        text = text.trimmed();
    }
    if (c.symbolAfter)
        typed.dollar = chopSymbolAtEnd(text, c.symbol);
    // Sign and currency prefix in either order, each once.
    for (;;) {
        qsizetype length = 1;
        if (text.startsWith(c.symbol) && !typed.dollar) {
            typed.dollar = true;
            length = c.symbol.size();
        } else if ((text.startsWith(QLatin1Char('-')) || (!c.minus.isEmpty() && text.startsWith(c.minus)))
            && !typed.negative && !parenthesis) {
            typed.negative = true;
            length = text.startsWith(QLatin1Char('-')) ? 1 : c.minus.size();
        } else if (text.startsWith(QLatin1Char('(')) && !typed.negative && !parenthesis) {
            parenthesis = true;
        } else {
            break;
        }
        text = text.mid(length).trimmed();
    }
    if (parenthesis) {
        if (!text.endsWith(QLatin1Char(')')))
            return refuse(Refusal::NotANumber);
        text.chop(1);
        text = text.trimmed();
        typed.negative = true;
        if (c.symbolAfter && !typed.dollar)
            typed.dollar = chopSymbolAtEnd(text, c.symbol);
    }
    if (hasForeignCurrencySign(text, c.symbol))
        return refuse(Refusal::Currency);
    if (c.spaceGroups)
        for (QChar &ch : text)
            if (ch.isSpace())
                ch = c.group[0];
    const qsizetype point = text.indexOf(c.decimal);
    QString integer = point < 0 ? text : text.left(point);
    typed.fraction = point < 0 ? QString() : text.mid(point + c.decimal.size());
    if (integer.isEmpty() && typed.fraction.isEmpty())
        return refuse(Refusal::NotANumber);
    if (!allDigits(typed.fraction))
        return refuse(Refusal::NotANumber);
    // Thousands separators: groups of three after a first group of one to three digits.
    if (integer.contains(c.group)) {
        const QStringList groups = integer.split(c.group);
        for (qsizetype i = 0; i < groups.size(); ++i) {
            const qsizetype n = groups[i].size();
            if (i == 0 ? (n < 1 || n > 3) : n != 3)
                return refuse(Refusal::Grouping);
        }
        integer.remove(c.group);
    }
    if (!allDigits(integer))
        return refuse(Refusal::NotANumber);
    if (!c.roundsDecimals && typed.fraction.size() > 2)
        return refuse(Refusal::Decimals);
    while (integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
    typed.integer = integer;
    return typed;
}

// The other convention's separators: what a text typed the other way round would need.
Convention swapped(const Convention &c)
{
    Convention other = c;
    const bool comma = c.decimal == QLatin1String(",");
    other.decimal = comma ? QStringLiteral(".") : QStringLiteral(",");
    other.group = comma ? QStringLiteral(",") : QStringLiteral(".");
    other.spaceGroups = false;
    other.roundsDecimals = true;
    return other;
}

QString currencyReason(const NumberFormat &format)
{
    return QCoreApplication::translate("tfx::Pictures",
        "Amounts here are in %1: type the number without another currency's sign, "
        "for example %2 (Customize Labels > Currency and Number Format...).")
        .arg(format.currencySymbol(), format.example());
}

QString conventionReason(const NumberFormat &format)
{
    return QCoreApplication::translate("tfx::Pictures",
        "Amounts here are written like %1: \"%2\" before the cents and \"%3\" between "
        "thousands.")
        .arg(format.example(), format.decimalPoint(), format.groupSeparator());
}

// `why` receives why the text was refused.
std::optional<Typed> readNumber(
    const QString &input, QString &reason, const NumberFormat &format, Refusal *why = nullptr)
{
    const Convention convention = conventionOf(format);
    Refusal refusal = Refusal::None;
    std::optional<Typed> typed = readWith(input, convention, refusal);
    if (typed)
        return typed;
    Refusal other = Refusal::None;
    const bool otherWay = readWith(input, swapped(convention), other).has_value();
    if (why)
        *why = refusal;
    switch (refusal) {
    case Refusal::Currency:
        reason = currencyReason(format);
        break;
    case Refusal::Decimals:
        reason = QCoreApplication::translate(
            "tfx::Pictures", "\"%1\" separates the cents here: type at most two decimals, for example %2.")
                     .arg(format.decimalPoint(), example(format));
        break;
    case Refusal::Grouping:
        reason = otherWay   ? conventionReason(format)
            : format.isUs() ? QCoreApplication::translate(
                  "tfx::Pictures", "Separate thousands with commas in groups of three, for example 1,200.50.")
                            : QCoreApplication::translate("tfx::Pictures",
                                "Separate thousands with \"%1\" in groups of three, for example %2.")
                                  .arg(format.groupSeparator(), example(format));
        break;
    case Refusal::NotANumber:
    case Refusal::None:
        reason = otherWay ? conventionReason(format) : notANumber(format);
        break;
    }
    return std::nullopt;
}

// Far beyond every field, but small enough that the arithmetic below stays exact.
constexpr int kMaxIntegerDigits = 24;

int128 integerValue(const QString &digits)
{
    int128 value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - '0');
    return value;
}

// The typed value in hundredths, rounded half away from zero (rule 3).
int128 hundredths(const Typed &typed)
{
    const QString f = (typed.fraction + QStringLiteral("000")).left(3);
    int128 value
        = integerValue(typed.integer) * 100 + int128(f[0].unicode() - '0') * 10 + (f[1].unicode() - '0');
    if (f[2].unicode() >= '5')
        value += 1;
    return typed.negative ? -value : value;
}

QString tooLarge()
{
    return QCoreApplication::translate("tfx::Pictures", "The amount is too large for this field.");
}

// A money or income entry: a number without "%" and with no more integer digits than the arithmetic
// below keeps exact.
std::optional<Typed> readAmount(const QString &text, QString &reason, const NumberFormat &format)
{
    std::optional<Typed> typed = readNumber(text, reason, format);
    if (typed && typed->percent) {
        reason = notANumber(format);
        return std::nullopt;
    }
    if (typed && typed->integer.size() > kMaxIntegerDigits) {
        reason = tooLarge();
        return std::nullopt;
    }
    return typed;
}

// What QLocale writes for 1234.56, with the number itself replaced by %1.
QString currencyPattern(const QLocale &locale, const QString &symbol, double sample)
{
    QString pattern = locale.toCurrencyString(sample, symbol, 2);
    const QString number = locale.toString(1234.56, 'f', 2);
    const qsizetype at = pattern.indexOf(number);
    if (at < 0)
        return QString();
    return pattern.replace(at, number.size(), QStringLiteral("%1"));
}

} // namespace

NumberFormat NumberFormat::fromSetting(const QString &setting)
{
    NumberFormat format;
    const QString name = setting.trimmed();
    if (name.isEmpty() || name.compare(QLatin1String("US"), Qt::CaseInsensitive) == 0)
        return format;
    // QLocale gives the C locale for a name it does not know.
    const QLocale locale(name);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return format;
    format.m_locale = locale;
    format.m_symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    format.m_decimal = locale.decimalPoint();
    format.m_group = locale.groupSeparator();
    format.m_minus = locale.negativeSign();
    format.m_positive = currencyPattern(locale, format.m_symbol, 1234.56);
    if (format.m_positive.isEmpty())
        format.m_positive = QStringLiteral("%1 ") + format.m_symbol;
    format.m_negative = currencyPattern(locale, format.m_symbol, -1234.56);
    if (format.m_negative.isEmpty())
        format.m_negative = format.m_minus + format.m_positive;
    format.m_extraWidth = std::max<int>(0, int(format.m_positive.size()) - 3);
    return format;
}

QString NumberFormat::setting() const
{
    return m_locale ? m_locale->name() : QStringLiteral("US");
}

QString NumberFormat::example() const
{
    return currency(groupedDigits(1234, m_group) + m_decimal + QStringLiteral("56"), false);
}

QString NumberFormat::currency(const QString &number, bool negative) const
{
    return (negative ? m_negative : m_positive).arg(number);
}

QString NumberFormat::signedWhole(const QString &digits, bool negative) const
{
    return negative ? m_minus + digits : digits;
}

int pictureWidth(Picture picture)
{
    return kPictureWidth[std::size_t(picture)];
}

int pictureWidth(Picture picture, const NumberFormat &format)
{
    switch (picture) {
    case Picture::Money15:
    case Picture::Money17:
    case Picture::ReportMoney21:
    case Picture::ReportMoney14:
        return pictureWidth(picture) + format.extraCurrencyWidth();
    default:
        break;
    }
    return pictureWidth(picture);
}

QString formatMoney(Picture picture, Money value, const NumberFormat &format)
{
    return formatCents(picture, value.cents(), format);
}

QString formatWhole(Picture picture, std::int64_t value, const NumberFormat &format)
{
    return formatCents(picture, int128(value) * 100, format);
}

QString formatRate(Money rate, const NumberFormat &format)
{
    return formatCents(Picture::Rate, rate.cents(), format);
}

QString formatAmount(Money value, const NumberFormat &format)
{
    if (!format.isUs())
        return localeMoney(value.cents(), format);
    return formatDecimal(value, format);
}

QString formatDecimal(Money value, const NumberFormat &format)
{
    return format.signedWhole(unsignedAmount(value.cents(), format), value < Money());
}

QString formatText(Picture picture, const QString &text)
{
    const int width = pictureWidth(picture);
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

QString formatResult(Picture picture, const MoneyResult &result, const NumberFormat &format)
{
    return result.fits ? formatMoney(picture, result.value, format) : tooWide(pictureWidth(picture, format));
}

QString formatResult(Picture picture, const WholeResult &result, const NumberFormat &format)
{
    if (result.never)
        return QCoreApplication::translate("tfx::BudgetResults", kNeverText)
            .rightJustified(pictureWidth(picture, format), QLatin1Char(' '));
    return result.fits ? formatWhole(picture, result.value, format) : tooWide(pictureWidth(picture, format));
}

QString formatResult(Picture picture, const ResultValue &result, const NumberFormat &format)
{
    return std::visit([&](const auto &value) { return formatResult(picture, value, format); }, result);
}

Parsed<Money> parseMoneyEntry(const QString &text, int digits, const NumberFormat &format)
{
    if (text.trimmed().isEmpty())
        return {Money(), {}};
    QString reason;
    const std::optional<Typed> typed = readAmount(text, reason, format);
    if (!typed)
        return {std::nullopt, reason};
    const std::optional<Money> value = Money::fromWideCents(hundredths(*typed));
    // The field's digits bound the value, and so does the entry's picture: what is accepted shows.
    if (!value || !value->fitsDigits(digits)
        || formatMoney(Picture::Money15, *value, format).startsWith(QLatin1Char('#')))
        return {std::nullopt, tooLarge()};
    return {*value, {}};
}

Parsed<std::int32_t> parseIncomeEntry(const QString &text, const NumberFormat &format)
{
    if (text.trimmed().isEmpty())
        return {std::int32_t(0), {}};
    QString reason;
    const std::optional<Typed> typed = readAmount(text, reason, format);
    if (!typed)
        return {std::nullopt, reason};
    // Whole units only: the fraction is dropped toward zero, as in every store into a whole number.
    const int128 whole = typed->negative ? -integerValue(typed->integer) : integerValue(typed->integer);
    if (whole < INT32_MIN || whole > INT32_MAX
        || formatCents(Picture::Money15, whole * 100, format).startsWith(QLatin1Char('#')))
        return {std::nullopt, tooLarge()};
    return {std::int32_t(whole), {}};
}

Parsed<Money> parseRateEntry(const QString &text, const NumberFormat &format)
{
    if (text.trimmed().isEmpty())
        return {Money(), {}};
    const QString point = format.decimalPoint();
    const QString range = QCoreApplication::translate(
        "tfx::Pictures", "Type a yearly rate in percent from 0%1%2 to 99%1%3, for example 18%1%2.")
                              .arg(point, QStringLiteral("00"), QStringLiteral("99"));
    QString reason;
    Refusal why = Refusal::None;
    const std::optional<Typed> typed = readNumber(text, reason, format, &why);
    if (!typed)
        return {std::nullopt, why == Refusal::Currency ? reason : range};
    // Three or four bare digits fill the picture's four positions around its fixed point, as they
    // would in the "##.##" pattern: "1800" is 18.00 %, "725" is 7.25 %. One or two digits are whole
    // percent, as they have always been read.
    const bool fillsPattern = allDigits(text.trimmed()) && typed->fraction.isEmpty()
        && (typed->integer.size() == 3 || typed->integer.size() == 4);
    if (typed->dollar || (typed->integer.size() > 2 && !fillsPattern))
        return {std::nullopt, range};
    // The entry reads percent; the field holds hundredths of a percent as a whole number.
    const int128 value = fillsPattern ? integerValue(typed->integer) : hundredths(*typed);
    if (value < 0 || value > 9999)
        return {std::nullopt, range};
    return {Money::fromUnits(std::int64_t(value)), {}};
}

} // namespace tfx
