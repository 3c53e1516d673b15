// Writing packed decimals; reading them is inline in the header.
#include "budget/PackedDecimal.h"

namespace tfx::packed {

namespace {

// A number 0..99 as a packed byte of two digit nibbles.
struct PackedPairs
{
    std::array<std::uint8_t, 100> byte {};
    constexpr PackedPairs()
    {
        for (int n = 0; n < 100; ++n)
            byte[std::size_t(n)] = std::uint8_t(((n / 10) << 4) | (n % 10));
    }
};
constexpr PackedPairs kPackedPairs;

} // namespace

bool encode(std::uint8_t *p, int width, std::int64_t value)
{
    std::uint64_t magnitude = value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    // 2·width − 1 digits: below 10 × 100^(width − 1).
    if (width < 1 || width > 8 || magnitude >= std::uint64_t(kPow100[width - 1]) * 10)
        return false;
    for (int i = width - 1; i >= 1; --i) {
        const std::uint64_t rest = magnitude / 100;
        p[i] = kPackedPairs.byte[std::size_t(magnitude - rest * 100)];
        magnitude = rest;
    }
    p[0] = std::uint8_t(((value < 0 ? 0xF : 0x0) << 4) | int(magnitude));
    return true;
}

} // namespace tfx::packed
