// Display pictures: formatting values for the sheet and the report, and reading what a user types.
#pragma once

#include "budget/Money.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tfx {

enum class Picture {
    Money15,       // "N$(15.2)"
    Money17,       // "N$(17.2)"
    Count10,       // "N(10)"
    Rate,          // "P##.##%P"
    Text10,        // "s10"
    ReportMoney21, // N$-21.2
    ReportMoney14, // N$-14.2
    ReportCount14, // n-14
    PageNumber,    // "Page <<<#"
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
// Text10: the first 10 characters.
QString formatText(Picture picture, const QString &text);

// What an entry accepted, or why it refused.
template<typename T> struct Parsed
{
    std::optional<T> value; // empty when refused
    QString reason;         // why, for the user, when refused
};

// A money entry bound to a DECIMAL field of `digits` digits (13 for expenses, 15 for balances).
Parsed<Money> parseMoneyEntry(const QString &text, int digits);
// The income entry: whole currency units in a signed 32-bit field.
Parsed<std::int32_t> parseIncomeEntry(const QString &text);
// A rate entry: "18", "18.00", "18.00%" all give 1800.
Parsed<Money> parseRateEntry(const QString &text);

} // namespace tfx
