#pragma once

namespace calc {

// x raised to the power y, correctly rounded: the double nearest to the exact value of x^y (ties to even), for every
// pair of doubles, with the special cases of C's pow (Annex F: x^0 = 1 and 1^y = 1 even for a NaN, 0^negative =
// inf, a negative x to a non-integer power is NaN, a negative x to an odd integer power is negative, an overflow
// gives inf and an underflow 0 or the correctly rounded subnormal, a NaN in gives a NaN out).
//
// Computed with the basic IEEE operations alone (+ - * /, and the processor's fused multiply-add where it has one;
// never the C library's pow, log, exp or fma), so that every platform gives the same double: a double-double fast
// path whose error is bounded (power.cpp), and, for the rare results it cannot round with certainty, exact or ever
// more precise arithmetic.
double power(double x, double y);

// e raised to the power x, correctly rounded: the double nearest to the exact value of e^x (never a tie: for a double
// x other than 0 it is no double and no midpoint), made by the same means as power, so that every platform gives the
// same double. Gives 1 for 0, inf for x > 709.78 (the overflow) and +inf, 0 or the correctly rounded subnormal far
// below 1, and a NaN for a NaN.
double exponential(double x);

namespace testhooks {
// How many calls of power and exponential have needed the slow path since the program started (for the tests and
// the benchmark).
unsigned long long powerSlowPathCount();
// Whether the fast path uses the processor's fused multiply-add (on x86-64 processors that have it); the tests turn
// it off to check the other copy too (both give the same results).
bool powerUsesFma();
void setPowerUsesFma(bool use);
// The fast path's approximation of x^y = 2^exponent (hi + lo) and the relative error bound its rounding test assumes,
// for x > 0 finite, x != 1 and y finite, not 0, when it gets that far (not for a certain overflow, underflow or 1).
struct PowerApproximation {
    bool available = false;
    double hi = 0, lo = 0;
    int exponent = 0;
    double errorBound = 0;
};
PowerApproximation powerFastPathApproximation(double x, double y);
} // namespace testhooks

} // namespace calc
