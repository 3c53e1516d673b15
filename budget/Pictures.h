// Display pictures: formatting values for the sheet and the report, and reading what a user types.
#pragma once

#include "budget/Calculations.h"
#include "budget/Money.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tfx {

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

// Money pictures (Money15, Money17, ReportMoney21, ReportMoney14). Pictures are right-aligned to
// their width; a value too wide shows as the width's worth of "#".
QString formatMoney(Picture picture, Money value);
// Whole-number pictures (Count10, ReportCount14, PageNumber) and the money pictures for whole units.
QString formatWhole(Picture picture, std::int64_t value);
// The rate pattern: a rate field of 1800 shows as "18.00%".
QString formatRate(Money rate);
// Text10: the first 10 characters, blank-padded to 10.
QString formatText(Picture picture, const QString &text);
// A calculation result through a number picture; a result that does not fit its variable shows as
// the picture's width of "#", like any value too wide for its picture.
QString formatResult(Picture picture, const MoneyResult &result);
QString formatResult(Picture picture, const WholeResult &result);

// What an entry accepted, or why it refused.
template<typename T> struct Parsed
{
    std::optional<T> value; // empty when refused
    QString reason; // why, for the user, when refused
};

// Entries accept "1200", "1,200.50", "$1,200.50", "(250.00)", "$(250.00)", "-250", "-$250"; blank text
// is 0. A value must fit both its field and the entry's picture "N$(15.2)", so whatever is accepted
// can be shown.

// A money entry bound to a DECIMAL field of `digits` digits (13 for expenses, 15 for balances). More
// than two decimals round half away from zero.
Parsed<Money> parseMoneyEntry(const QString &text, int digits);
// The income entry: whole currency units in a signed 32-bit field; a typed fraction is dropped toward
// zero ("1200.99" gives 1200).
Parsed<std::int32_t> parseIncomeEntry(const QString &text);
// A rate entry reads percent: "18", "18.00", "18.00%" all give 1800 (Money::fromUnits(1800)). From 0
// to 99.99; "1800" means 1800 % and is refused, as are negatives and a "$".
Parsed<Money> parseRateEntry(const QString &text);

} // namespace tfx
