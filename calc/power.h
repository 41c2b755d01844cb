#pragma once

namespace calc {

// x raised to the power y, correctly rounded: the double nearest to the exact value of x^y (ties to even), for every
// pair of doubles, with the special cases of C's pow (Annex F: x^0 = 1 and 1^y = 1 even for a NaN, 0^negative =
// inf, a negative x to a non-integer power is NaN, a negative x to an odd integer power is negative, an overflow
// gives inf and an underflow 0 or the correctly rounded subnormal, a NaN in gives a NaN out).
//
// Computed with the basic IEEE operations alone (+ - * / and sqrt, never fma, never the C library's pow, log or
// exp), so that every platform gives the same double: a double-double fast path whose error is bounded
// (power.cpp), and, for the rare results it cannot round with certainty, exact or ever more precise arithmetic.
double power(double x, double y);

namespace testhooks {
// How many calls have needed the slow path since the program started (for the tests and the benchmark).
unsigned long long powerSlowPathCount();
} // namespace testhooks

} // namespace calc
