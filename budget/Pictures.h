// Display pictures: formatting values for the sheet and the report, and reading what a user types.
#pragma once

#include "budget/Calculations.h"
#include "budget/Money.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace tfx {

// How amounts are written and read: "US" as the program always wrote them ("$", 1,234.56), or a
// locale's own currency sign and separators (1.234,56 € for de_DE). Chosen by the setting "fcurr".
class NumberFormat
{
public:
    NumberFormat() = default; // "US"
    // "US", blank or a name no locale answers to give "US"; "de_DE", "fr_FR", "en_GB" give that locale.
    static NumberFormat fromSetting(const QString &setting);

    bool isUs() const { return !m_locale.has_value(); }
    // What the setting holds for this format: "US" or the locale's name.
    QString setting() const;
    QString currencySymbol() const { return m_symbol; }
    QString decimalPoint() const { return m_decimal; }
    QString groupSeparator() const { return m_group; }
    QString minusSign() const { return m_minus; }
    // 1234.56 with its currency sign, the way this format writes it: "$1,234.56", "1.234,56 €".
    QString example() const;

    // An amount with its currency sign, from its grouped units and two-digit cents.
    QString currency(const QString &number, bool negative) const;
    // A whole number with its sign.
    QString signedWhole(const QString &digits, bool negative) const;
    // Characters a money picture needs beyond the one of "$".
    int extraCurrencyWidth() const { return m_extraWidth; }

private:
    std::optional<QLocale> m_locale;
    QString m_symbol = QStringLiteral("$");
    QString m_decimal = QStringLiteral(".");
    QString m_group = QStringLiteral(",");
    QString m_minus = QStringLiteral("-");
    QString m_positive = QStringLiteral("$%1"); // %1: the number without sign
    QString m_negative = QStringLiteral("-$%1");
    int m_extraWidth = 0;
};

enum class Picture {
    Money15, // "N$(15.2)"
    Money17, // "N$(17.2)"
    Count10, // "N(10)"
    Rate, // "P##.##%P"
    Text10, // "s10"
    ReportMoney21, // N$-21.2
    ReportMoney14, // N$-14.2
    ReportCount14, // n-14
    PageNumber, // "Page <<<#"
};

// Width in characters of a picture's output.
int pictureWidth(Picture picture);

// Width of a picture's output in `format`: a locale's currency sign may take more than one character.
int pictureWidth(Picture picture, const NumberFormat &format);

// Money pictures (Money15, Money17, ReportMoney21, ReportMoney14). Pictures are right-aligned to
// their width; a value too wide shows as the width's worth of "#". Under a locale the amount takes
// that locale's currency sign, separators and negative form.
QString formatMoney(Picture picture, Money value, const NumberFormat &format = {});
// Whole-number pictures (Count10, ReportCount14, PageNumber) and the money pictures for whole units.
QString formatWhole(Picture picture, std::int64_t value, const NumberFormat &format = {});
// The rate pattern: a rate field of 1800 shows as "18.00%" ("18,00%" where the locale writes a comma).
QString formatRate(Money rate, const NumberFormat &format = {});
// An amount in full, never cut to a picture's width: "1,234.56" and "-563.00" under "US" (without the
// dollar sign, as the plan has always written them), "1.234,56 €" and "-563,00 €" under de_DE.
QString formatAmount(Money value, const NumberFormat &format = {});
// A number with two decimals, grouped, without currency sign: "1,234.56", "1.234,56", "-0.50".
QString formatDecimal(Money value, const NumberFormat &format = {});
// Text10: the first 10 characters, blank-padded to 10.
QString formatText(Picture picture, const QString &text);
// A calculation result through a number picture; a result that does not fit its variable shows as
// the picture's width of "#", like any value too wide for its picture.
QString formatResult(Picture picture, const MoneyResult &result, const NumberFormat &format = {});
QString formatResult(Picture picture, const WholeResult &result, const NumberFormat &format = {});
QString formatResult(Picture picture, const ResultValue &result, const NumberFormat &format = {});

// What an entry accepted, or why it refused.
template<typename T> struct Parsed
{
    std::optional<T> value; // empty when refused
    QString reason; // why, for the user, when refused
};

// Entries accept "1200", "1,200.50", "$1,200.50", "(250.00)", "$(250.00)", "-250", "-$250"; blank text
// is 0. A value must fit both its field and the entry's picture "N$(15.2)", so whatever is accepted
// can be shown. Under a locale they accept that locale's forms instead ("1.234,56", "12,50 €" for
// de_DE, the sign before or after), and at most two decimals, so that 1,234 meant as thousands is
// never read as 1,23. A number of the other convention or another currency's sign is refused, with
// a reason that says how to write it.

// A money entry bound to a DECIMAL field of `digits` digits (13 for expenses, 15 for balances). More
// than two decimals round half away from zero ("US" only).
Parsed<Money> parseMoneyEntry(const QString &text, int digits, const NumberFormat &format = {});
// The income entry: whole currency units in a signed 32-bit field; a typed fraction is dropped toward
// zero ("1200.99" gives 1200).
Parsed<std::int32_t> parseIncomeEntry(const QString &text, const NumberFormat &format = {});
// A rate entry reads percent: "18", "18.00", "18.00%" all give 1800 (Money::fromUnits(1800)). Three or
// four digits alone fill the pattern's fixed point: "1800" is 18.00 %, "725" is 7.25 %. From 0 to 99.99;
// "1800%" (written as percent), negatives and a currency sign are refused.
Parsed<Money> parseRateEntry(const QString &text, const NumberFormat &format = {});

} // namespace tfx
