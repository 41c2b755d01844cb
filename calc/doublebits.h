#pragma once

// The bits of a double, for the exact work of the power (power.cpp) and of the multiple-precision arithmetic
// (multiprecision.cpp): its fields, 2^k, and the odd mantissa and exponent of its value.

#include <bit>
#include <cstdint>
#include <limits>

namespace calc::doublebits {

constexpr double infinity = std::numeric_limits<double>::infinity();

inline std::uint64_t bitsOf(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}
inline double fromBits(std::uint64_t bits)
{
    return std::bit_cast<double>(bits);
}
inline double absolute(double x)
{
    return fromBits(bitsOf(x) & ~(std::uint64_t(1) << 63));
}
inline bool isNaN(double x)
{
    return x != x;
}
inline bool isInfinite(double x)
{
    return absolute(x) == infinity;
}
// 2^k for -1022 <= k <= 1023.
inline double twoTo(int k)
{
    return fromBits(std::uint64_t(k + 1023) << 52);
}

// |x| = mantissa * 2^exponent with an odd mantissa, for a finite x other than 0.
struct OddDecomposition {
    std::uint64_t mantissa;
    int exponent;
};
inline OddDecomposition decompose(double x)
{
    const std::uint64_t bits = bitsOf(x) & ~(std::uint64_t(1) << 63);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t(1) << 52;
        exponent = biased - 1075;
    }
    const int zeros = std::countr_zero(mantissa);
    return {mantissa >> zeros, exponent + zeros};
}

} // namespace calc::doublebits
