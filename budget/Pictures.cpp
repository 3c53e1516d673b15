// Display pictures: the sheet's and the report's number formats, and reading what a user types.
#include "budget/Pictures.h"

#include <algorithm>
#include <iterator>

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

// "1,234,567" for 1234567.
QString groupedDigits(uint128 value)
{
    QString digits;
    do {
        digits.prepend(QChar(u'0' + char16_t(value % 10)));
        value /= 10;
    } while (value != 0);
    for (qsizetype pos = digits.size() - 3; pos > 0; pos -= 3)
        digits.insert(pos, QLatin1Char(','));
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

QString moneyBody(int128 cents)
{
    const uint128 m = magnitude(cents);
    const int fraction = int(m % 100);
    return QLatin1Char('$') + groupedDigits(m / 100) + QLatin1Char('.')
        + QLatin1Char(char('0' + fraction / 10)) + QLatin1Char(char('0' + fraction % 10));
}

// Every number picture, from an exact value in cents.
QString formatCents(Picture picture, int128 cents)
{
    const int width = pictureWidth(picture);
    const bool negative = cents < 0;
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
        return QStringLiteral("Page ") + QString::number(int(page)).rightJustified(4, QLatin1Char(' '));
    }
    case Picture::Rate: {
        // Four digit positions, always shown, with a fixed point between the second and third; the
        // pattern has no sign and no fraction, so a fraction is dropped and a negative does not fit.
        const int128 whole = decimal::divideTruncated(cents, 100);
        if (whole < 0 || whole > 9999)
            return tooWide(width);
        const QString digits = QString::number(int(whole)).rightJustified(4, QLatin1Char('0'));
        return digits.left(2) + QLatin1Char('.') + digits.mid(2) + QLatin1Char('%');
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

QString notANumber()
{
    return QStringLiteral("Type a number, for example 1,200.50.");
}

// Reads "1200", "1,200.50", "$1,200.50", "(250.00)", "$(250.00)", "-250", "-$250", "18.00%".
std::optional<Typed> readNumber(const QString &input, QString &reason)
{
    QString text = input.trimmed();
    Typed typed;
    bool parenthesis = false;
    if (text.endsWith(QLatin1Char('%'))) {
        typed.percent = true;
        text.chop(1);
        text = text.trimmed();
    }
    // Sign and currency prefix in either order, each once.
    for (;;) {
        if (text.startsWith(QLatin1Char('$')) && !typed.dollar)
            typed.dollar = true;
        else if (text.startsWith(QLatin1Char('-')) && !typed.negative && !parenthesis)
            typed.negative = true;
        else if (text.startsWith(QLatin1Char('(')) && !typed.negative && !parenthesis)
            parenthesis = true;
        else
            break;
        text = text.mid(1).trimmed();
    }
    if (parenthesis) {
        if (!text.endsWith(QLatin1Char(')'))) {
            reason = notANumber();
            return std::nullopt;
        }
        text.chop(1);
        text = text.trimmed();
        typed.negative = true;
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? text : text.left(point);
    typed.fraction = point < 0 ? QString() : text.mid(point + 1);
    if (integer.isEmpty() && typed.fraction.isEmpty()) {
        reason = notANumber();
        return std::nullopt;
    }
    if (!allDigits(typed.fraction)) {
        reason = notANumber();
        return std::nullopt;
    }
    // Thousands separators: groups of three after a first group of one to three digits.
    if (integer.contains(QLatin1Char(','))) {
        const QStringList groups = integer.split(QLatin1Char(','));
        for (qsizetype i = 0; i < groups.size(); ++i) {
            const qsizetype n = groups[i].size();
            if (i == 0 ? (n < 1 || n > 3) : n != 3) {
                reason = QStringLiteral(
                    "Separate thousands with commas in groups of three, for example 1,200.50.");
                return std::nullopt;
            }
        }
        integer.remove(QLatin1Char(','));
    }
    if (!allDigits(integer)) {
        reason = notANumber();
        return std::nullopt;
    }
    while (integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
    typed.integer = integer;
    return typed;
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
    int128 value = integerValue(typed.integer) * 100 + (f[0].unicode() - '0') * 10 + (f[1].unicode() - '0');
    if (f[2].unicode() >= '5')
        value += 1;
    return typed.negative ? -value : value;
}

QString tooLarge()
{
    return QStringLiteral("The amount is too large for this field.");
}

// A money or income entry: a number without "%" and with no more integer digits than the arithmetic
// below keeps exact.
std::optional<Typed> readAmount(const QString &text, QString &reason)
{
    std::optional<Typed> typed = readNumber(text, reason);
    if (typed && typed->percent) {
        reason = notANumber();
        return std::nullopt;
    }
    if (typed && typed->integer.size() > kMaxIntegerDigits) {
        reason = tooLarge();
        return std::nullopt;
    }
    return typed;
}

} // namespace

int pictureWidth(Picture picture)
{
    return kPictureWidth[std::size_t(picture)];
}

QString formatMoney(Picture picture, Money value)
{
    return formatCents(picture, value.cents());
}

QString formatWhole(Picture picture, std::int64_t value)
{
    return formatCents(picture, int128(value) * 100);
}

QString formatRate(Money rate)
{
    return formatCents(Picture::Rate, rate.cents());
}

QString formatText(Picture picture, const QString &text)
{
    const int width = pictureWidth(picture);
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

QString formatResult(Picture picture, const MoneyResult &result)
{
    return result.fits ? formatMoney(picture, result.value) : tooWide(pictureWidth(picture));
}

QString formatResult(Picture picture, const WholeResult &result)
{
    return result.fits ? formatWhole(picture, result.value) : tooWide(pictureWidth(picture));
}

Parsed<Money> parseMoneyEntry(const QString &text, int digits)
{
    if (text.trimmed().isEmpty())
        return {Money(), {}};
    QString reason;
    const std::optional<Typed> typed = readAmount(text, reason);
    if (!typed)
        return {std::nullopt, reason};
    const std::optional<Money> value = Money::fromWideCents(hundredths(*typed));
    // The field's digits bound the value, and so does the entry's picture: what is accepted shows.
    if (!value || !value->fitsDigits(digits)
        || formatMoney(Picture::Money15, *value).startsWith(QLatin1Char('#')))
        return {std::nullopt, tooLarge()};
    return {*value, {}};
}

Parsed<std::int32_t> parseIncomeEntry(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {std::int32_t(0), {}};
    QString reason;
    const std::optional<Typed> typed = readAmount(text, reason);
    if (!typed)
        return {std::nullopt, reason};
    // Whole units only: the fraction is dropped toward zero, as in every store into a whole number.
    const int128 whole = typed->negative ? -integerValue(typed->integer) : integerValue(typed->integer);
    if (whole < INT32_MIN || whole > INT32_MAX
        || formatCents(Picture::Money15, whole * 100).startsWith(QLatin1Char('#')))
        return {std::nullopt, tooLarge()};
    return {std::int32_t(whole), {}};
}

Parsed<Money> parseRateEntry(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {Money(), {}};
    const QString range
        = QStringLiteral("Type a yearly rate in percent from 0.00 to 99.99, for example 18.00.");
    QString reason;
    const std::optional<Typed> typed = readNumber(text, reason);
    if (!typed || typed->dollar)
        return {std::nullopt, range};
    if (typed->integer.size() > 2)
        return {std::nullopt, range};
    // The entry reads percent; the field holds hundredths of a percent as a whole number.
    const int128 value = hundredths(*typed);
    if (value < 0 || value > 9999)
        return {std::nullopt, range};
    return {Money::fromUnits(std::int64_t(value)), {}};
}

} // namespace tfx
