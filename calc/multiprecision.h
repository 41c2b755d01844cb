#pragma once

// Multiple-precision binary floating point for the power's slow path (power.cpp): a number is a sign, a mantissa of
// any length and a binary exponent; sums, products and quotients are truncated to a given number of bits (toward
// zero), log and exp are series, and a number is rounded to the nearest double at the end. Simple and slow, for the
// few powers in a million that the fast path cannot round with certainty; exact where the precision is `exact`.

#include <cstdint>
#include <vector>

namespace calc::multiprecision {

using Limbs = std::vector<std::uint32_t>; // least significant first, no leading zero limbs; empty is 0

struct Big {
    bool negative = false;
    Limbs mantissa;
    std::int64_t exponent = 0; // value = (-1)^negative * mantissa * 2^exponent

    bool zero() const { return mantissa.empty(); }
};

constexpr std::int64_t exact = std::int64_t(1) << 40; // a precision no result reaches: nothing is dropped

Limbs limbsOf(std::uint64_t value);
Big bigOf(std::int64_t value);
Big bigOf(double value); // finite
Big multiply(const Big &a, const Big &b, std::int64_t precision);
Big add(Big a, Big b, std::int64_t precision);
Big negated(Big x);
// log x for a finite x > 0, and exp t for |t| < 2^10, to `precision` bits and a little error (power.cpp bounds it).
Big logarithm(double x, std::int64_t precision);
Big exponential(const Big &t, std::int64_t precision);
// The double nearest to x >= 0 (ties to even), subnormals and overflow included.
double nearestDouble(const Big &x);
// base^n for n >= 1, nothing dropped.
Big exactPower(Big base, std::uint64_t n);

} // namespace calc::multiprecision
