// Packed decimals as the record stores them: a sign nibble, then 2·width − 1 digit nibbles, most
// significant first, two to a byte. A value is a count of the field's smallest unit (cents).
#pragma once

#include <array>
#include <cstdint>

namespace tfx::packed {

// A damaged digit nibble (0xA..0xF, never written by this program) makes the whole field read as 0:
// a field that cannot be trusted contributes nothing rather than an invented amount. The sign nibble
// cannot be damaged: any non-zero sign means negative.

// The two digits of a packed byte as 0..99, or -1 when a nibble is not a digit.
struct DigitPairs
{
    std::array<std::int8_t, 256> value {};
    constexpr DigitPairs()
    {
        for (int b = 0; b < 256; ++b)
            value[std::size_t(b)] = (b >> 4) <= 9 && (b & 0x0F) <= 9 ? std::int8_t((b >> 4) * 10 + (b & 0x0F))
                                                                     : std::int8_t(-1);
    }
};
inline constexpr DigitPairs kDigitPairs;
inline constexpr std::int64_t kPow100[8]
    = {1, 100, 10000, 1000000, 100000000, 10000000000, 1000000000000, 100000000000000};

// Widths 1..8. Independent products per byte, so that the processor can work on them side by side.
// Inline: the record's readers call it for every field, and the call would cost more than the work.
[[gnu::always_inline]] inline std::int64_t decodeWidth(const std::uint8_t *p, int width, bool &valid)
{
    const int first = p[0] & 0x0F;
    valid = first <= 9;
    std::int64_t value = first * kPow100[width - 1];
    for (int i = 1; i < width; ++i) {
        const int pair
            = kDigitPairs.value[p[i]]; // NOLINT(bugprone-signed-char-misuse): -1 marks a non-digit byte
        valid &= pair >= 0;
        value += pair * kPow100[width - 1 - i];
    }
    return (p[0] >> 4) != 0 ? -value : value;
}

// True when every digit nibble of the `width` bytes at `p` is a digit.
inline bool isValid(const std::uint8_t *p, int width)
{
    bool valid = false;
    decodeWidth(p, width, valid);
    return valid;
}

// The value of the `width` bytes at `p`; 0 when a digit nibble is damaged.
inline std::int64_t decode(const std::uint8_t *p, int width)
{
    bool valid = false;
    const std::int64_t value = decodeWidth(p, width, valid);
    return valid ? value : 0;
}

// The same with the width known at compile time, which unrolls the loop.
template<int Width> std::int64_t decodeFixed(const std::uint8_t *p)
{
    static_assert(Width >= 1 && Width <= 8);
    bool valid = false;
    const std::int64_t value = decodeWidth(p, Width, valid);
    return valid ? value : 0;
}

// Writes `value` into the `width` bytes at `p` (a width of 1..8). Refuses, leaving the bytes as they
// were, a value with more digits than the field holds.
bool encode(std::uint8_t *p, int width, std::int64_t value);

} // namespace tfx::packed
