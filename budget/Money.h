// Exact decimal money with two places, held as whole cents; no floating point anywhere.
#pragma once

#include <compare>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace tfx {

__extension__ typedef __int128 int128;

namespace detail {
// An arithmetic overflow is a program fault, never a silently wrong figure: stop loudly.
[[noreturn]] inline void moneyOverflow()
{
    std::abort();
}
} // namespace detail

class Money
{
public:
    constexpr Money() = default;
    static constexpr Money fromCents(std::int64_t cents) { return Money(cents); }
    static constexpr Money fromUnits(std::int64_t units)
    {
        std::int64_t cents = 0;
        if (__builtin_mul_overflow(units, std::int64_t(100), &cents))
            detail::moneyOverflow();
        return Money(cents);
    }
    // The cents of an exact wider value, or nothing when it leaves 64 bits.
    static constexpr std::optional<Money> fromWideCents(int128 cents)
    {
        if (cents > INT64_MAX || cents < INT64_MIN)
            return std::nullopt;
        return Money(static_cast<std::int64_t>(cents));
    }

    constexpr std::int64_t cents() const { return m_cents; }
    constexpr bool isZero() const { return m_cents == 0; }
    // Whether the value fits a decimal of `digits` digits with two places.
    constexpr bool fitsDigits(int digits) const
    {
        constexpr std::int64_t kPow10[19] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
            1000000000, 10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000,
            1000000000000000, 10000000000000000, 100000000000000000, 1000000000000000000};
        if (digits >= 19)
            return true; // every 64-bit value has at most 19 digits
        if (digits <= 0)
            return false;
        return m_cents < kPow10[digits] && m_cents > -kPow10[digits];
    }

    // Addition and subtraction are exact; leaving 64 bits (far beyond any record value) aborts.
    constexpr Money operator+(Money other) const
    {
        std::int64_t r = 0;
        if (__builtin_add_overflow(m_cents, other.m_cents, &r))
            detail::moneyOverflow();
        return Money(r);
    }
    constexpr Money operator-(Money other) const
    {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(m_cents, other.m_cents, &r))
            detail::moneyOverflow();
        return Money(r);
    }
    constexpr Money operator-() const { return Money(0) - *this; }
    constexpr Money &operator+=(Money other)
    {
        *this = *this + other;
        return *this;
    }
    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(std::int64_t cents)
        : m_cents(cents)
    { }
    std::int64_t m_cents = 0;
};

// The decimal rules for division and storing, on exact integers.
//
// A quotient n / d is carried to 31 places (rounded half away from zero at the 32nd) and then
// stored: to 2 places rounding half away from zero, or to a whole number dropping the fraction. Here
// n / d is already in the stored unit (cents, or whole units), so a quotient that does not land on a
// boundary stays at least 1/(2|d|) of that unit away from it: for |d| below 10^29 that is more than
// the 31-place step can move it, and the stored value is computed directly from the exact quotient.
namespace decimal {

// n / d rounded half away from zero to a whole number; 0 when d is 0.
constexpr int128 divideRounded(int128 n, int128 d)
{
    if (d == 0)
        return 0;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    int128 q = 0;
    if (n >= INT64_MIN && n <= INT64_MAX && d <= INT64_MAX)
        q = std::int64_t(n) / std::int64_t(d); // a 64-bit division is many times faster
    else
        q = n / d;
    const int128 r = n - q * d; // same sign as n
    const int128 twice = (r < 0 ? -r : r) * 2;
    if (twice >= d)
        return n < 0 ? q - 1 : q + 1;
    return q;
}

// n / d with its fraction dropped toward zero; 0 when d is 0.
constexpr int128 divideTruncated(int128 n, int128 d)
{
    if (d == 0)
        return 0;
    // C++ division truncates toward zero; a 64-bit division is many times faster when it will do.
    if (n >= INT64_MIN && n <= INT64_MAX && d >= INT64_MIN && d <= INT64_MAX && !(n == INT64_MIN && d == -1))
        return std::int64_t(n) / std::int64_t(d);
    return n / d;
}

} // namespace decimal

} // namespace tfx
