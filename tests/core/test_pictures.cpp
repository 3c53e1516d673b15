// Display pictures: formatting for the sheet and the report, and reading what a user types.
#include "budget/Pictures.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace tfx;

namespace {

// Checks the text of the sheet and the report in both directions: values laid out in pictures of
// fixed width, and typed text read back as amounts, whole incomes and rates. Most tests walk a
// table and trace the row, so a failure names its input. A number that does not fit its picture
// shows as a row of #, and an entry that is refused has no value but a reason. The later tests
// repeat both directions under other locales by passing a NumberFormat, and end by reading back
// what was shown.
Money cents(std::int64_t c)
{
    return Money::fromCents(c);
}

} // namespace

TEST(Pictures, MoneyTable)
{
    const struct
    {
        Picture picture;
        std::int64_t cents;
        // The sign takes part in the width. Money15 sets negatives in brackets, so -999999999
        // fills all 15 positions as $(9,999,999.99) and one cent more overflows, while positive
        // amounts reach $999,999,999.99. The report pictures use a leading minus:
        // 9,999,999,999,999.99 just fits 21 positions with its $, and its negative does not.
        const char *shown;
    } table[] = {
        {Picture::Money15, 250000, "      $2,500.00"},
        {Picture::Money15, -25000, "      $(250.00)"},
        {Picture::Money15, 0, "          $0.00"},
        {Picture::Money15, 5, "          $0.05"},
        {Picture::Money15, -5, "        $(0.05)"},
        {Picture::Money15, 123456789, "  $1,234,567.89"},
        {Picture::Money15, 99999999999, "$999,999,999.99"},
        {Picture::Money15, 100000000000, "###############"},
        {Picture::Money15, -999999999, "$(9,999,999.99)"},
        {Picture::Money15, -1000000000, "###############"},
        {Picture::Money17, 623456, "        $6,234.56"},
        {Picture::Money17, 9999999999999, "#################"}, // "$99,999,999,999.99" is 18 wide
        {Picture::Money17, 999999999999, "$9,999,999,999.99"},
        {Picture::ReportMoney21, 174049, "            $1,740.49"},
        {Picture::ReportMoney21, -24049, "             -$240.49"},
        {Picture::ReportMoney21, 999999999999999, "$9,999,999,999,999.99"},
        {Picture::ReportMoney21, -999999999999999, "#####################"},
        {Picture::ReportMoney14, -500, "        -$5.00"},
        {Picture::ReportMoney14, 0, "         $0.00"},
        {Picture::ReportMoney14, 99999999999, "##############"},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.cents);
        EXPECT_EQ(formatMoney(row.picture, cents(row.cents)), QString::fromLatin1(row.shown));
        // Columns line up only if the text is as wide as the picture in every case, the row of #
        // included.
        EXPECT_EQ(formatMoney(row.picture, cents(row.cents)).size(), pictureWidth(row.picture));
    }
}

TEST(Pictures, WholeTable)
{
    const struct
    {
        Picture picture;
        // Whole units, not cents. A money picture still adds the decimals: 2147483647 would need
        // the 17 positions of $2,147,483,647.00 and overflows Money15, while ReportCount14 shows
        // the same number in 13 positions and one blank. PageNumber has room for four digits and
        // none for a sign, so it takes 0 to 9999.
        std::int64_t value;
        const char *shown;
    } table[] = {
        {Picture::Money15, 2500, "      $2,500.00"},
        {Picture::Money15, -250, "      $(250.00)"},
        {Picture::Money15, 2147483647, "###############"},
        {Picture::Count10, 4, "         4"},
        {Picture::Count10, -12, "      (12)"},
        {Picture::Count10, 0, "         0"},
        {Picture::Count10, 1234567, " 1,234,567"},
        {Picture::Count10, 999999999, "##########"}, // "999,999,999" is 11 wide
        {Picture::Count10, 99999999, "99,999,999"},
        {Picture::Count10, -9999999, "##########"}, // "(9,999,999)" is 11 wide
        {Picture::Count10, -999999, " (999,999)"},
        {Picture::ReportCount14, -25, "           -25"},
        {Picture::ReportCount14, 29, "            29"},
        {Picture::ReportCount14, 2147483647, " 2,147,483,647"},
        {Picture::ReportCount14, -2147483648LL, "-2,147,483,648"},
        {Picture::ReportCount14, 99999999999LL, "99,999,999,999"},
        {Picture::ReportCount14, 999999999999LL, "##############"},
        {Picture::ReportMoney14, -5, "        -$5.00"},
        {Picture::ReportMoney14, 1259, "     $1,259.00"},
        {Picture::PageNumber, 1, "Page    1"},
        {Picture::PageNumber, 12, "Page   12"},
        {Picture::PageNumber, 9999, "Page 9999"},
        {Picture::PageNumber, 10000, "#########"},
        {Picture::PageNumber, -1, "#########"},
        {Picture::PageNumber, 0, "Page    0"},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(formatWhole(row.picture, row.value), QString::fromLatin1(row.shown));
    }
}

TEST(Pictures, RateAndTextTable)
{
    const struct
    {
        // A rate is a Money of 100 units to the percent, and a unit is 100 cents: 18.00% is 1800
        // units or 180000 cents. The picture has two digits on each side of the point, so 1000000,
        // which is 100%, overflows. The half unit in 180050 is dropped; rounding it would show
        // 18.01%.
        std::int64_t cents;
        const char *shown;
    } rates[] = {
        {180000, "18.00%"}, {199900, "19.99%"}, {0, "00.00%"}, {50000, "05.00%"}, {999900, "99.99%"},
        {1000000, "######"}, {-100, "######"},
        {180050, "18.00%"}, // a fraction from elsewhere has no digit position
    };
    for (const auto &row : rates)
        EXPECT_EQ(formatRate(cents(row.cents)), QString::fromLatin1(row.shown)) << row.cents;

    // Text is filled with blanks on the right and cut at the width without any #, unlike numbers:
    // the 9 characters of Mortgage: gain one blank, and the 14 of Entertainment: lose four.
    EXPECT_EQ(formatText(Picture::Text10, QStringLiteral("Mortgage:")), QStringLiteral("Mortgage: "));
    EXPECT_EQ(formatText(Picture::Text10, QStringLiteral("Entertainment:")), QStringLiteral("Entertainm"));
    EXPECT_EQ(formatText(Picture::Text10, QString()), QString(10, QLatin1Char(' ')));
}

TEST(Pictures, ResultsThatDoNotFitShowHashes)
{
    // The false in the result is enough to bring the hashes, since $150,000.00 by itself would fit
    // in 15 positions.
    EXPECT_EQ(
        formatResult(Picture::Money15, MoneyResult {cents(15000000), false}), QString(15, QLatin1Char('#')));
    EXPECT_EQ(
        formatResult(Picture::Money15, MoneyResult {cents(7500), true}), QStringLiteral("         $75.00"));
    // Here the number is too wide as well: 4,294,967,296 needs 13 positions and Count10 has ten.
    EXPECT_EQ(formatResult(Picture::Count10, WholeResult {1LL << 32, false}), QString(10, QLatin1Char('#')));
    EXPECT_EQ(formatResult(Picture::Count10, WholeResult {-12, true}), QStringLiteral("      (12)"));
}

TEST(Entries, MoneyTable)
{
    const struct
    {
        const char *typed;
        // The most digits the amount may have, cents included: with 7, 99999.99 is the last to
        // pass and 100000 is refused. The width of the sheet's picture is a second limit.
        // 999999999.995 rounds to 12 digits, within the 13 allowed, but $1,000,000,000.00 would
        // not show in 15 positions.
        int digits;
        // Unset means the entry has to be refused. More than two decimals are rounded, halves away
        // from zero, so 0.125 gives 13 cents, -0.125 gives -13 and 0.124999 gives 12. Commas may
        // be left out, but where they stand they have to part groups of three.
        std::optional<std::int64_t> cents;
    } table[] = {
        {"1200", 13, 120000}, {"1,200.50", 13, 120050}, {"$1,200.50", 13, 120050}, {"(250.00)", 13, -25000},
        {"$(250.00)", 13, -25000}, {"-250", 13, -25000}, {"-$250", 13, -25000}, {"$-250", 13, -25000},
        {"  450.50  ", 13, 45050}, {".5", 13, 50}, {"5.", 13, 500}, {"0.125", 13, 13}, {"-0.125", 13, -13},
        {"0.124999", 13, 12}, {"-0", 13, 0}, {"", 13, 0}, {"   ", 13, 0}, {"999,999,999.99", 13, 99999999999},
        {"999999999.995", 13, std::nullopt}, // rounds to 1,000,000,000.00: too wide to show
        {"1,000,000,000", 15, std::nullopt}, {"-9,999,999.99", 15, -999999999},
        {"-10,000,000", 15, std::nullopt}, {"99999.99", 7, 9999999}, {"100000", 7, std::nullopt},
        {"12,00", 13, std::nullopt}, {"1,2000", 13, std::nullopt}, {",100", 13, std::nullopt},
        {"abc", 13, std::nullopt}, {"12a", 13, std::nullopt}, {"1.2.3", 13, std::nullopt},
        {"--5", 13, std::nullopt}, {"-(5)", 13, std::nullopt}, {"(5", 13, std::nullopt},
        {"5)", 13, std::nullopt}, {"$", 13, std::nullopt}, {".", 13, std::nullopt}, {"18%", 13, std::nullopt},
        {"1e5", 13, std::nullopt}, {"99999999999999999999999999999999999999999999", 15, std::nullopt},
        {"\xd9\xa3", 13, std::nullopt}, // a non-ASCII digit
        {"###############", 13, std::nullopt}, // what a value too wide for the picture shows
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.typed);
        // Read as UTF-8 because one row is a digit outside ASCII, which has to arrive as a single
        // character to be refused as one.
        const Parsed<Money> parsed = parseMoneyEntry(QString::fromUtf8(row.typed), row.digits);
        if (row.cents) {
            // Stops the test before the next line reads a value that is not there.
            ASSERT_TRUE(parsed.value.has_value()) << parsed.reason.toStdString();
            EXPECT_EQ(parsed.value->cents(), *row.cents);
            EXPECT_TRUE(parsed.reason.isEmpty());
        } else {
            // The message reads the value only if the check fails, which is just when there is
            // one.
            EXPECT_FALSE(parsed.value.has_value()) << parsed.value->cents();
            EXPECT_FALSE(parsed.reason.isEmpty());
        }
    }
}

TEST(Entries, IncomeTable)
{
    const struct
    {
        const char *typed;
        // The fraction is cut towards zero and not rounded: 1200.99 gives 1200 and -0.49 gives 0.
        // The picture limits the range before the type does, as 1,000,000,000 fits in 32 bits but
        // not in 15 positions with its decimals. 4294967296 is 2^32, whose low 32 bits are all
        // zero, so a careless narrowing would turn it into an income of 0.
        std::optional<std::int32_t> units;
    } table[] = {
        {"3000", 3000},
        {"$2,500.00", 2500},
        {"1200.99", 1200}, // the fraction is dropped
        {"-240.49", -240},
        {"-0.49", 0},
        {"(5)", -5},
        {"", 0},
        {"999,999,999", 999999999},
        {"1,000,000,000", std::nullopt}, // does not show in "N$(15.2)"
        {"-9,999,999", -9999999},
        {"-10,000,000", std::nullopt},
        {"4294967296", std::nullopt},
        {"income", std::nullopt},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.typed);
        const Parsed<std::int32_t> parsed = parseIncomeEntry(QString::fromUtf8(row.typed));
        // Compares the optionals themselves, so one line covers both a wrong value and a wrong
        // refusal.
        EXPECT_EQ(parsed.value, row.units);
        EXPECT_EQ(parsed.reason.isEmpty(), row.units.has_value());
    }
}

TEST(Entries, RateTable)
{
    const struct
    {
        const char *typed;
        // In hundredths of a percent, the units a rate is stored in. 18.125 rounds to 1813, and
        // 99.995 is refused because it would round to 100.00%. Leading zeros do not count towards
        // the length of bare digits: 0725 is read like 725, as 7.25%, and 0018 like 18, as 18.00%.
        // A percent sign, a comma or a point turns the reading by position off, so 1800% is
        // refused.
        std::optional<std::int64_t> rate;
    } table[] = {
        {"18", 1800},
        {"18.00", 1800},
        {"18.00%", 1800},
        {"18%", 1800},
        {" 18.00 % ", 1800},
        {"19.99", 1999},
        {"5", 500},
        {"05.00%", 500},
        {"0.5", 50},
        {"18.125", 1813},
        {"99.99", 9999},
        {"99.995", std::nullopt},
        // Bare digits beyond two fill the pattern's four positions around its fixed point.
        {"1800", 1800},
        {"725", 725},
        {" 1800 ", 1800},
        {"0725", 725},
        {"9999", 9999},
        {"100", 100},
        {"0018", 1800}, // two digits after the zeros: whole percent, as ever
        {"10000", std::nullopt},
        {"1800%", std::nullopt}, // written as percent: 1800 % does not fit
        {"1,800", std::nullopt},
        {"1800.00", std::nullopt},
        {"-5", std::nullopt},
        {"(5)", std::nullopt},
        {"$18", std::nullopt},
        {"", 0},
        {"eighteen", std::nullopt},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.typed);
        const Parsed<Money> parsed = parseRateEntry(QString::fromUtf8(row.typed));
        if (row.rate) {
            ASSERT_TRUE(parsed.value.has_value()) << parsed.reason.toStdString();
            // The units are the hundredths themselves: 18 typed becomes Money of 1800 units, not
            // of 18.
            EXPECT_EQ(*parsed.value, Money::fromUnits(*row.rate));
            EXPECT_EQ(formatRate(*parsed.value).size(), 6);
        } else {
            EXPECT_FALSE(parsed.value.has_value());
            EXPECT_FALSE(parsed.reason.isEmpty());
        }
    }
    EXPECT_EQ(formatRate(*parseRateEntry(QStringLiteral("18")).value), QStringLiteral("18.00%"));
}

namespace {

// The locales' own blanks: U+00A0 before a trailing currency sign, U+202F between thousands in fr_FR.
QString nbsp(const char *text)
{
    // The tables write _ and ~ because the real blanks cannot be told from a plain space by eye.
    // Locale names such as de_DE contain _ as well and must not be passed through here.
    return QString::fromUtf8(text)
        .replace(QLatin1Char('_'), QChar(0x00A0))
        .replace(QLatin1Char('~'), QChar(0x202F));
}

} // namespace

TEST(NumberFormats, SettingsThatNameNoLocaleKeepUs)
{
    // Neither case nor blanks around the name matter, and a name that is not a known locale falls
    // back to US instead of failing. What setting() returns is the cleaned name, so padding does
    // not come back with it.
    for (const char *setting : {"US", "us", "", "   ", "EUR", "xx_YY", "US                  "}) {
        SCOPED_TRACE(setting);
        const NumberFormat format = NumberFormat::fromSetting(QString::fromLatin1(setting));
        EXPECT_TRUE(format.isUs());
        EXPECT_EQ(format.setting(), QStringLiteral("US"));
        // The same text that MoneyTable expects from the call without a format.
        EXPECT_EQ(formatMoney(Picture::Money15, cents(-25000), format), QStringLiteral("      $(250.00)"));
    }
    EXPECT_EQ(NumberFormat::fromSetting(QStringLiteral("de_DE")).setting(), QStringLiteral("de_DE"));
    EXPECT_EQ(
        NumberFormat::fromSetting(QStringLiteral("de_DE              ")).setting(), QStringLiteral("de_DE"));
}

TEST(NumberFormats, PicturesInALocaleTable)
{
    const struct
    {
        const char *locale;
        Picture picture;
        // Cents in every row, also for the count pictures, so that one column serves both
        // formatting functions.
        std::int64_t cents;
        const char *shown; // trimmed; "_" is U+00A0 and "~" U+202F
    } table[] = {
        {"de_DE", Picture::Money15, 123456, "1.234,56_€"},
        {"de_DE", Picture::Money15, -25000, "-250,00_€"},
        {"de_DE", Picture::Money15, 0, "0,00_€"},
        {"de_DE", Picture::Money17, 99999999999, "999.999.999,99_€"},
        {"de_DE", Picture::ReportMoney21, -24049, "-240,49_€"},
        {"de_DE", Picture::ReportMoney14, 500, "5,00_€"},
        {"de_DE", Picture::Count10, -1200, "-12"},
        {"de_DE", Picture::Count10, 123456700, "1.234.567"},
        {"de_DE", Picture::ReportCount14, 1200, "12"},
        {"de_DE", Picture::Money15, 99999999999, "999.999.999,99_€"},
        {"de_DE", Picture::Money15, 100000000000, "################"}, // as in US: one more than fits
        {"fr_FR", Picture::Money15, 123456, "1~234,56_€"},
        {"fr_FR", Picture::Money15, -25000, "(250,00_€)"}, // the negative form QLocale gives
        {"en_GB", Picture::Money15, 123456, "£1,234.56"},
        {"en_GB", Picture::Money15, -25000, "(£250.00)"},
        {"en_GB", Picture::ReportMoney21, 99999999999, "£999,999,999.99"},
        {"US", Picture::Money15, -25000, "$(250.00)"},
        {"US", Picture::ReportMoney21, -24049, "-$240.49"},
        {"US", Picture::Count10, -1200, "(12)"},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(std::string(row.locale) + " " + std::to_string(row.cents));
        const NumberFormat format = NumberFormat::fromSetting(QString::fromLatin1(row.locale));
        // The count pictures take whole units: the row with 123456700 is passed on as 1234567 and
        // shown as 1.234.567.
        const QString shown = row.picture == Picture::Count10 || row.picture == Picture::ReportCount14
            ? formatWhole(row.picture, row.cents / 100, format)
            : formatMoney(row.picture, cents(row.cents), format);
        EXPECT_EQ(shown.trimmed(), nbsp(row.shown));
        // The width depends on the locale. 999.999.999,99 with a blank and the € takes 16
        // positions where the US form takes 15, so the German Money15 is one wider and overflows
        // at the same amount as in US.
        EXPECT_EQ(shown.size(), pictureWidth(row.picture, format));
    }
    // A rate takes only the decimal mark from the locale; the percent sign follows without a
    // blank, in German too.
    EXPECT_EQ(formatRate(Money::fromUnits(1800), NumberFormat::fromSetting(QStringLiteral("de_DE"))),
        QStringLiteral("18,00%"));
    EXPECT_EQ(formatRate(Money::fromUnits(1800), NumberFormat::fromSetting(QStringLiteral("en_GB"))),
        QStringLiteral("18.00%"));
}

TEST(NumberFormats, TypedFormsPerLocaleTable)
{
    // What a household types, per locale; an empty value is refused, and the reason must name the
    // locale's own way of writing amounts (`reasonHas`).
    const struct
    {
        const char *locale;
        const char *typed; // "_" is U+00A0 and "~" U+202F
        // A mark is read by the locale's own rules and never guessed from its position. In de_DE
        // the point parts thousands, so 1.234 is 1234 euros, while 12.50 is refused for having
        // only two digits after it. Three decimals are refused in de_DE and en_GB, where they look
        // like the thousands of another country; US rounds them, so 0.125 gives 13 cents. A
        // currency sign has to be the locale's own.
        std::optional<std::int64_t> cents;
        const char *reasonHas;
    } table[] = {
        {"de_DE", "1.234,56", 123456, ""},
        {"de_DE", "12,50", 1250, ""},
        {"de_DE", "12,5", 1250, ""},
        {"de_DE", ",5", 50, ""},
        {"de_DE", "1234", 123400, ""},
        {"de_DE", "1.234", 123400, ""},
        {"de_DE", "1.234,56 €", 123456, ""},
        {"de_DE", "1.234,56_€", 123456, ""},
        {"de_DE", "€ 12,50", 1250, ""},
        {"de_DE", "-250,00 €", -25000, ""},
        {"de_DE", "(250,00)", -25000, ""},
        {"de_DE", "", 0, ""},
        {"de_DE", "12.50", std::nullopt, "1.234,56"}, // the US form: never 1.250
        {"de_DE", "1,234.56", std::nullopt, "1.234,56"},
        {"de_DE", "1,234", std::nullopt, "two decimals"}, // US thousands: never 1,23
        {"de_DE", "1.23.4", std::nullopt, "\".\""},
        {"de_DE", "$50", std::nullopt, "€"},
        {"de_DE", "50 £", std::nullopt, "€"},
        {"de_DE", "12,50 %", std::nullopt, "1.200,50"},
        {"de_DE", "zwölf", std::nullopt, "1.200,50"},
        {"fr_FR", "1 234,56", 123456, ""},
        {"fr_FR", "1~234,56_€", 123456, ""},
        {"fr_FR", "1_234,56", 123456, ""},
        {"fr_FR", "12,50 €", 1250, ""},
        {"fr_FR", "12.50", std::nullopt, "1~234,56"},
        {"fr_FR", "1.234,56", std::nullopt, ""},
        {"en_GB", "£1,234.56", 123456, ""},
        {"en_GB", "1,234.56", 123456, ""},
        {"en_GB", "-£250", -25000, ""},
        {"en_GB", "12,50", std::nullopt, "£1,234.56"},
        {"en_GB", "€50", std::nullopt, "£"},
        {"en_GB", "$50", std::nullopt, "£"},
        {"en_GB", "1.234", std::nullopt, "two decimals"},
        {"US", "$1,234.56", 123456, ""},
        {"US", "0.125", 13, ""}, // rounds, as it always has
        {"US", "€50", std::nullopt, "$"}, // never $50.00
        {"US", "50 €", std::nullopt, "$"},
        {"US", "12,50", std::nullopt, "$1,234.56"},
        {"US", "1.234,56", std::nullopt, "$1,234.56"},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(std::string(row.locale) + " \"" + row.typed + "\"");
        const NumberFormat format = NumberFormat::fromSetting(QString::fromLatin1(row.locale));
        const Parsed<Money> parsed = parseMoneyEntry(nbsp(row.typed), 13, format);
        if (row.cents) {
            ASSERT_TRUE(parsed.value.has_value()) << parsed.reason.toStdString();
            EXPECT_EQ(parsed.value->cents(), *row.cents);
        } else {
            EXPECT_FALSE(parsed.value.has_value()) << parsed.value->cents();
            EXPECT_FALSE(parsed.reason.isEmpty());
            // The expected part goes through nbsp as well, since the French example amount has
            // U+202F between its thousands.
            EXPECT_TRUE(parsed.reason.contains(nbsp(row.reasonHas))) << parsed.reason.toStdString();
        }
    }
}

TEST(NumberFormats, IncomeAndRatesInALocale)
{
    const NumberFormat de = NumberFormat::fromSetting(QStringLiteral("de_DE"));
    // The point parts thousands here. The comma in 2,500 below makes three decimals, and the entry
    // is refused although an income drops its fraction anyway: cutting it would turn a US 2,500
    // into an income of 2.
    EXPECT_EQ(parseIncomeEntry(QStringLiteral("2.500"), de).value, 2500);
    EXPECT_EQ(parseIncomeEntry(QStringLiteral("2.500,99 €"), de).value, 2500);
    EXPECT_FALSE(parseIncomeEntry(QStringLiteral("2,500"), de).value.has_value());
    EXPECT_EQ(parseRateEntry(QStringLiteral("18,5"), de).value, Money::fromUnits(1850));
    EXPECT_EQ(parseRateEntry(QStringLiteral("18,00 %"), de).value, Money::fromUnits(1800));
    // An entry in US form is refused, and the reason shows the German way of writing a rate.
    const Parsed<Money> usRate = parseRateEntry(QStringLiteral("18.5"), de);
    EXPECT_FALSE(usRate.value.has_value());
    EXPECT_TRUE(usRate.reason.contains(QStringLiteral("18,00"))) << usRate.reason.toStdString();
    EXPECT_FALSE(parseRateEntry(QStringLiteral("18 €"), de).value.has_value());
    // Bare digits contain no mark, so they are read by position as in US. A thousands mark is
    // refused in a rate, as 1,800 is there.
    EXPECT_EQ(parseRateEntry(QStringLiteral("1800"), de).value, Money::fromUnits(1800));
    EXPECT_EQ(parseRateEntry(QStringLiteral("725"), de).value, Money::fromUnits(725));
    EXPECT_FALSE(parseRateEntry(QStringLiteral("1.800"), de).value.has_value());
}

TEST(NumberFormats, WhatAnEntryShowsReadsBackToTheSameValueInEveryLocale)
{
    // An entry shows its formatted value and may be accepted again unchanged, so a locale whose
    // output its own parser refused or misread would alter figures nobody had touched.
    for (const char *locale : {"US", "de_DE", "fr_FR", "en_GB", "de_CH", "sv_SE", "ja_JP"}) {
        SCOPED_TRACE(locale);
        const NumberFormat format = NumberFormat::fromSetting(QString::fromLatin1(locale));
        // The amounts of 5 and -5 cents would come back as 0 from a format that left out the
        // decimals. The last two are the widest that Money15 shows in US on each side of zero.
        for (const std::int64_t c : {0LL, 5LL, -5LL, 123456LL, -25000LL, 99999999999LL, -999999999LL}) {
            // Only the padding is trimmed; blanks inside the amount stay and have to be understood
            // by the parser.
            const QString shown = formatMoney(Picture::Money15, cents(c), format).trimmed();
            const Parsed<Money> back = parseMoneyEntry(shown, 13, format);
            ASSERT_TRUE(back.value.has_value()) << shown.toStdString() << ": " << back.reason.toStdString();
            EXPECT_EQ(back.value->cents(), c) << shown.toStdString();
        }
        for (const std::int64_t rate : {0LL, 5LL, 1800LL, 9999LL}) {
            // The shown rate carries its percent sign and so is read as a percentage, not as bare
            // digits by position: 5 units show as 00.05% in US and have to come back as 5.
            const QString shown = formatRate(Money::fromUnits(rate), format);
            EXPECT_EQ(parseRateEntry(shown, format).value, Money::fromUnits(rate)) << shown.toStdString();
        }
        // The lowest income that IncomeTable accepts, in the negative form of each locale.
        const QString income = formatWhole(Picture::Money15, -9999999, format).trimmed();
        EXPECT_EQ(parseIncomeEntry(income, format).value, -9999999) << income.toStdString();
    }
}
