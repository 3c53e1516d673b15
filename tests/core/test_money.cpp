// Exact money: cents, digit capacity, and the division and storing rules on exact integers.
#include "budget/Money.h"

#include <gtest/gtest.h>

using namespace tfx;

// Holds money to exact integer arithmetic, counted in cents. Division comes first, rounded and
// truncated, in 64 and then 128 bits; next the digit capacity of an amount, the narrowing from 128
// bits and plain sums. The death tests cover the far end of the range, where a result outside 64
// bits must end the process and never come back wrapped.
TEST(Money, DivisionRulesTable)
{
    const struct
    {
        std::int64_t n, d, rounded, truncated;
    } table[] = {
        {125, 1000, 0, 0}, // 0.125 → 0 whole
        {1250, 100, 13, 12}, // 12.50
        {-1250, 100, -13, -12}, // half away from zero, both signs
        {1249, 100, 12, 12}, {-1249, 100, -12, -12}, {1250, -100, -13, -12}, // a negative divisor
        {-1250, -100, 13, 12}, {-49, 100, 0, 0}, // −0.49 → 0
        {-24049, 100, -240, -240}, {134950, 100, 1350, 1349}, {7, 0, 0, 0}, // a zero divisor gives 0
        {0, 5, 0, 0}, {623456, 125900, 5, 4}, // 6,234.56 / 1259
    };
    for (const auto &row : table) {
        SCOPED_TRACE(std::to_string(row.n) + " / " + std::to_string(row.d));
        EXPECT_EQ(decimal::divideRounded(row.n, row.d), row.rounded);
        EXPECT_EQ(decimal::divideTruncated(row.n, row.d), row.truncated);
    }
    // Beyond 64 bits the same rules hold.
    const int128 big = int128(999999999999999) * 9999999; // largest balance × largest rate, in cents²
    // The product is near 1.0e22, past the 9.2e18 that 64 bits reach. The quotient is
    // 833333249999999.17, so rounding goes down, and for the negative towards zero.
    EXPECT_EQ(decimal::divideRounded(big, int128(12000000)), int128(833333249999999));
    EXPECT_EQ(decimal::divideRounded(-big, int128(12000000)), -int128(833333249999999));
    // The quotient is 2^63, one more than INT64_MAX, so the operands are widened before dividing.
    EXPECT_EQ(decimal::divideTruncated(int128(INT64_MIN), int128(-1)), -int128(INT64_MIN));
}

TEST(Money, CapacityAndWideValues)
{
    EXPECT_TRUE(Money::fromCents(9999999).fitsDigits(7));
    EXPECT_FALSE(Money::fromCents(10000000).fitsDigits(7));
    EXPECT_TRUE(Money::fromCents(-9999999).fitsDigits(7));
    EXPECT_FALSE(Money::fromCents(-10000000).fitsDigits(7));
    EXPECT_TRUE(Money::fromCents(999999999999999).fitsDigits(15));
    EXPECT_FALSE(Money::fromCents(1000000000000000).fitsDigits(15));
    // The magnitude 9223372036854775808 has 19 digits and no positive 64-bit counterpart, so plain
    // negation cannot measure it.
    EXPECT_FALSE(Money::fromCents(INT64_MIN).fitsDigits(18));
    EXPECT_TRUE(Money::fromCents(INT64_MIN).fitsDigits(19));
    EXPECT_FALSE(Money().fitsDigits(0));

    EXPECT_EQ(Money::fromWideCents(int128(INT64_MAX)), Money::fromCents(INT64_MAX));
    EXPECT_FALSE(Money::fromWideCents(int128(INT64_MAX) + 1).has_value());
    EXPECT_FALSE(Money::fromWideCents(int128(INT64_MIN) - 1).has_value());

    EXPECT_EQ(Money::fromUnits(3000).cents(), 300000);
    EXPECT_EQ((Money::fromCents(45050) + Money::fromCents(128999)).cents(), 174049);
    EXPECT_EQ((Money::fromCents(1) - Money::fromCents(3)).cents(), -2);
    EXPECT_EQ((-Money::fromCents(5)).cents(), -5);
}

TEST(MoneyDeathTest, OverflowStopsInsteadOfWrapping)
{
    // Runs each death test in a freshly started process; the empty pattern accepts whatever
    // message it dies with.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((void)(Money::fromCents(INT64_MAX) + Money::fromCents(1)), "");
    EXPECT_DEATH((void)(Money::fromCents(INT64_MIN) - Money::fromCents(1)), "");
    // A tenth of the range times 100 cents is ten times too large.
    EXPECT_DEATH((void)Money::fromUnits(INT64_MAX / 10), "");
}
