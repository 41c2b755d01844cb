#include "power.h"

// A correctly rounded pow made of the basic IEEE operations alone.
//
// The fast path works in double-double arithmetic (a value is an unevaluated sum hi + lo of two doubles, about 106
// bits). It computes log x, multiplies it by y and takes exp of that; the error of the approximation it ends with is
// bounded, and when the bound shows that the double nearest to the approximation is also the double nearest to the
// exact x^y, that double is the result. Otherwise (about once in a million random powers, and for every result that
// is a subnormal or near an overflow) the slow path decides: first the powers whose exact value is a double or lies
// halfway between two (only those can defeat an approximation of any precision) are computed exactly with
// integers; every other power is approximated to 128, 256, 512, ... bits in multiple-precision arithmetic until
// its rounding is certain (Ziv's strategy), which ends because such a power is never on a rounding boundary.
//
// Error bound of the fast path (relative, u = 2^-53 the unit roundoff of a double):
// - log x = e log 2 - log r_j + log1p(z), with m = x 2^-e in [sqrt(1/2), sqrt(2)), r_j the table's double nearest to
//   128/j for j = round(128 m), z = m r_j - 1 exactly (a double-double, |z| < 2^-7.49):
//   * the table holds -log r_j and log 2 to within 2^-106 relative (mpmath, power_tables.inc), e log 2 is exact to
//     within 2^-150 (its high part has 42 bits, so e * ln2Hi is exact for |e| < 2^11);
//   * log1p(z): the series to z^16 (truncation below |z|^16/17 < 2^-116 |z|), terms from z^8 on in doubles (their
//     rounding below 2^-108 |z|), the rest by Horner in double-double (each operation within 2^-104 relative, the
//     terms shrinking by 2^-7.49 a step), so within 2^-102 |z|;
//   * the sum: within 2^-102 of the largest term; the terms cancel at most when e = 0 and j != 128, where
//     |log x| >= 2^-8.2 while |log r_j| <= 0.35, so log x is within 2^-102 * 0.35 * 2^8.2 < 2^-95 relative (when
//     j = 128 the sum is log1p(z) alone; when e != 0, |log x| >= 0.34 and the error stays below 2^-101).
// - t = y log x (Dekker's exact product of the high parts, plus y times the low part): within 2^-95 + 2^-104
//   relative, and the fast path runs only for |t| <= 745.2 < 2^9.55, so t is within 2^-85.4 absolutely.
// - exp t = 2^(k/128) exp(r), r = t - k log(2)/128 with log(2)/128 in three parts (35-bit high part, so k times it
//   is exact for |k| < 2^18): |r| < 2^-8.49, r within 2^-104 absolutely; exp(r) by its series to r^11 (truncation
//   below 2^-130), terms from r^6 on in doubles (below 2^-112), the rest in double-double: within 2^-101; the table
//   holds 2^(j/128) within 2^-106, and one more double-double product.
// So the fast path's approximation is within 2^-85.4 + 2^-99 < 2^-85 of x^y relatively; the rounding test uses
// 2^-78, 128 times more, to leave room for what an estimate like this one may overlook. The mpmath check
// (tests/power) measures the largest error actually met, far below both.
//
// The slow path's working precision is W = P + 40 bits; every operation truncates to W bits (relative error below
// 2^(1-W)); log and exp are series whose terms fall geometrically and the error grows by at most 2^28 over them (the
// terms' count, the 2^12 that exp's 12 squarings multiply by, |t| < 2^10), so its approximation is within 2^-P of
// x^y, and the rounding is certain when x^y (1 - 2^-P) and x^y (1 + 2^-P) round to the same double.
//
// The compiler must neither fuse a multiplication and an addition into one fma nor reorder the operations: the
// library is built with -ffp-contract=off and without -ffast-math (calc/CMakeLists.txt).

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace calc {

namespace {

std::atomic<unsigned long long> slowPathCount{0};

constexpr double infinity = std::numeric_limits<double>::infinity();

std::uint64_t bitsOf(double x) { return std::bit_cast<std::uint64_t>(x); }
double fromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }
double absolute(double x) { return fromBits(bitsOf(x) & ~(std::uint64_t(1) << 63)); }
bool isNaN(double x) { return x != x; }
bool isInfinite(double x) { return absolute(x) == infinity; }
// 2^k for -1022 <= k <= 1023.
double twoTo(int k) { return fromBits(std::uint64_t(k + 1023) << 52); }

// |x| = mantissa * 2^exponent with an odd mantissa, for a finite x other than 0.
struct OddDecomposition {
    std::uint64_t mantissa;
    int exponent;
};
OddDecomposition decompose(double x)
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

// ---------------------------------------------------------------------------------------------------------------
// Double-double arithmetic.

struct DoubleDouble {
    double hi, lo;
};

#include "power_tables.inc"

// a + b = s + e exactly (Knuth).
DoubleDouble twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    const double e = (a - (s - bb)) + (b - bb);
    return {s, e};
}
// a + b = s + e exactly when |a| >= |b| or a = 0 (Dekker).
DoubleDouble fastTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}
// a = hi + lo with hi and lo of 26 bits at most (Veltkamp), for |a| < 2^995.
DoubleDouble split(double a)
{
    const double t = 134217729.0 * a; // 2^27 + 1
    const double hi = t - (t - a);
    return {hi, a - hi};
}
// a * b = p + e exactly (Dekker), when nothing overflows and the product is far from the subnormals.
DoubleDouble twoProduct(double a, double b)
{
    const double p = a * b;
    const DoubleDouble as = split(a), bs = split(b);
    const double e = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
    return {p, e};
}
// Within 2^-104 of a + b, relatively (the accurate sum, with both low parts).
DoubleDouble add(DoubleDouble a, DoubleDouble b)
{
    DoubleDouble s = twoSum(a.hi, b.hi);
    const DoubleDouble t = twoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = fastTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return fastTwoSum(s.hi, s.lo);
}
// Within 2^-104 of a * b, relatively.
DoubleDouble multiply(DoubleDouble a, DoubleDouble b)
{
    DoubleDouble p = twoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return fastTwoSum(p.hi, p.lo);
}

// log x for a finite x > 0, within 2^-95 relatively (see the top of the file).
DoubleDouble logarithm(double x)
{
    int e = 0;
    if (x < 0x1p-1022) { // a subnormal: made normal, exactly
        x *= 0x1p54;
        e = -54;
    }
    const std::uint64_t bits = bitsOf(x);
    e += static_cast<int>(bits >> 52) - 1023;
    double m = fromBits((bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1023) << 52)); // [1, 2)
    if (m > 0x1.6a09e667f3bcdp0) { // sqrt(2): m in [sqrt(1/2), sqrt(2)], so that log x near 1 does not cancel
        m *= 0.5;
        e += 1;
    }
    const int j = static_cast<int>(m * 128 + 0.5); // 91 .. 181
    const double r = logTableReciprocal[j - logTableFirst];
    const DoubleDouble p = twoProduct(m, r);
    const DoubleDouble z = twoSum(p.hi - 1, p.lo); // p.hi - 1 exact (Sterbenz); |z| < 2^-7.49

    double tail = log1pTail[8];
    for (int k = 7; k >= 0; --k)
        tail = tail * z.hi + log1pTail[k];
    DoubleDouble q{tail, 0};
    for (int k = 5; k >= 0; --k)
        q = add(multiply(q, z), log1pCoefficients[k]);
    const DoubleDouble log1pZ = add(z, multiply(multiply(z, z), q));

    const double ed = e;
    const DoubleDouble mid = twoProduct(ed, ln2Mid);
    DoubleDouble eLn2 = twoSum(ed * ln2Hi, mid.hi); // ed * ln2Hi exact
    eLn2.lo += mid.lo + ed * ln2Lo;
    eLn2 = fastTwoSum(eLn2.hi, eLn2.lo);
    return add(add(eLn2, logTableMinusLogReciprocal[j - logTableFirst]), log1pZ);
}

// exp t = 2^exponent * (hi + lo) for |t| <= 746, within 2^-100 relatively plus t's own error.
struct ScaledDoubleDouble {
    DoubleDouble value;
    int exponent;
};
ScaledDoubleDouble exponential(DoubleDouble t)
{
    const double kd = t.hi * inverseLn2By128;
    const std::int64_t k = kd >= 0 ? static_cast<std::int64_t>(kd + 0.5) : -static_cast<std::int64_t>(0.5 - kd);
    const double kf = static_cast<double>(k);
    const double r1 = t.hi - kf * ln2By128Hi; // both exact: kf * ln2By128Hi has 53 bits at most, then Sterbenz
    const DoubleDouble mid = twoProduct(kf, ln2By128Mid);
    DoubleDouble r = add(twoSum(r1, t.lo), DoubleDouble{-mid.hi, -mid.lo});
    r.lo -= kf * ln2By128Lo;
    r = fastTwoSum(r.hi, r.lo); // |r| < 2^-8.49

    double tail = expTail[5];
    for (int i = 4; i >= 0; --i)
        tail = tail * r.hi + expTail[i];
    DoubleDouble q{tail, 0};
    for (int i = 3; i >= 0; --i)
        q = add(multiply(q, r), expCoefficients[i]);
    const DoubleDouble expM1 = add(r, multiply(multiply(r, r), q));
    const DoubleDouble expR = add(DoubleDouble{1, 0}, expM1);
    const DoubleDouble value = multiply(expTable[k & 127], expR);
    return {value, static_cast<int>(k >> 7)};
}

// The relative error bound that the fast path's rounding test assumes (see the top of the file).
constexpr double fastPathErrorBound = 0x1p-78;

// x^y for x > 0 finite, x != 1, y finite and not 0, when the fast path can round it with certainty.
struct FastPathOutcome {
    bool decided;
    double result;
    ScaledDoubleDouble approximation; // for the tests
};
FastPathOutcome fastPath(double x, double y)
{
    const DoubleDouble logX = logarithm(x);
    const double roughT = y * logX.hi;
    // log(2^1024) = 709.78, log(2^-1075) = -745.13: beyond these with room to spare, inf and 0 are certain.
    if (roughT > 709.8)
        return {true, infinity, {}};
    if (roughT < -745.2)
        return {true, 0.0, {}};
    // |t| < 2^-60: x^y within 2^-59 of 1, nearer to 1 than to either neighbour.
    if (absolute(roughT) < 0x1p-60)
        return {true, 1.0, {}};
    DoubleDouble t = twoProduct(y, logX.hi);
    t.lo += y * logX.lo;
    t = fastTwoSum(t.hi, t.lo);
    const ScaledDoubleDouble e = exponential(t);
    const double hi = e.value.hi, lo = e.value.lo;

    // The double nearest to hi + lo, and how far hi + lo lies from it; the true value rounds to the same double when
    // that distance plus the error bound stays below half the gap to the neighbour on either side.
    const double c = hi + lo;
    const double d = (hi - c) + lo; // hi - c exact
    const std::uint64_t cBits = bitsOf(c);
    const int cExponent = static_cast<int>(cBits >> 52) - 1023; // c is near 1: normal
    const bool powerOfTwo = (cBits & ((std::uint64_t(1) << 52) - 1)) == 0;
    const double halfGap = twoTo(cExponent - 53 - (powerOfTwo ? 1 : 0));
    if ((absolute(d) + fastPathErrorBound * absolute(hi)) * (1 + 0x1p-40) >= halfGap)
        return {false, 0, e};
    const int resultExponent = cExponent + e.exponent;
    if (resultExponent < -1022 || resultExponent > 1023) // subnormal or overflowing: the slow path rounds it
        return {false, 0, e};
    return {true, fromBits(cBits + (static_cast<std::uint64_t>(static_cast<std::int64_t>(e.exponent)) << 52)), e};
}

// ---------------------------------------------------------------------------------------------------------------
// Multiple-precision arithmetic for the slow path: a binary floating-point number with a mantissa of any length.

using Limbs = std::vector<std::uint32_t>; // least significant first, no leading zero limbs; empty is 0

struct Big {
    bool negative = false;
    Limbs mantissa;
    std::int64_t exponent = 0; // value = (-1)^negative * mantissa * 2^exponent

    bool zero() const { return mantissa.empty(); }
};

void trim(Limbs &limbs)
{
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
}

std::int64_t bitLength(const Limbs &limbs)
{
    if (limbs.empty())
        return 0;
    return 32 * static_cast<std::int64_t>(limbs.size() - 1) + (32 - std::countl_zero(limbs.back()));
}

bool bitAt(const Limbs &limbs, std::int64_t index)
{
    if (index < 0 || index >= bitLength(limbs))
        return false;
    return (limbs[static_cast<std::size_t>(index / 32)] >> (index % 32)) & 1;
}

bool anyBitBelow(const Limbs &limbs, std::int64_t index)
{
    const std::int64_t end = std::min(index, bitLength(limbs));
    for (std::int64_t limb = 0; limb * 32 < end; ++limb) {
        const std::int64_t bitsHere = std::min<std::int64_t>(32, end - limb * 32);
        const std::uint32_t mask = bitsHere == 32 ? 0xffffffffu : ((std::uint32_t(1) << bitsHere) - 1);
        if (limbs[static_cast<std::size_t>(limb)] & mask)
            return true;
    }
    return false;
}

Limbs shiftLeft(const Limbs &limbs, std::int64_t bits)
{
    if (limbs.empty())
        return {};
    const std::size_t whole = static_cast<std::size_t>(bits / 32);
    const int part = static_cast<int>(bits % 32);
    Limbs result(whole + limbs.size() + 1, 0);
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        const std::uint64_t shifted = std::uint64_t(limbs[i]) << part;
        result[whole + i] |= static_cast<std::uint32_t>(shifted);
        result[whole + i + 1] |= static_cast<std::uint32_t>(shifted >> 32);
    }
    trim(result);
    return result;
}

Limbs shiftRight(const Limbs &limbs, std::int64_t bits) // drops the bits shifted out
{
    const std::size_t whole = static_cast<std::size_t>(bits / 32);
    if (whole >= limbs.size())
        return {};
    const int part = static_cast<int>(bits % 32);
    Limbs result(limbs.size() - whole, 0);
    for (std::size_t i = 0; i < result.size(); ++i) {
        std::uint64_t window = limbs[whole + i];
        if (whole + i + 1 < limbs.size())
            window |= std::uint64_t(limbs[whole + i + 1]) << 32;
        result[i] = static_cast<std::uint32_t>(window >> part);
    }
    trim(result);
    return result;
}

int compare(const Limbs &a, const Limbs &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

Limbs addLimbs(const Limbs &a, const Limbs &b)
{
    const Limbs &longer = a.size() >= b.size() ? a : b;
    const Limbs &shorter = a.size() >= b.size() ? b : a;
    Limbs result(longer.size() + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        carry += std::uint64_t(longer[i]) + (i < shorter.size() ? shorter[i] : 0);
        result[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    result[longer.size()] = static_cast<std::uint32_t>(carry);
    trim(result);
    return result;
}

Limbs subtractLimbs(const Limbs &a, const Limbs &b) // a >= b
{
    Limbs result(a.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t difference = std::int64_t(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
        borrow = difference < 0 ? 1 : 0;
        if (difference < 0)
            difference += std::int64_t(1) << 32;
        result[i] = static_cast<std::uint32_t>(difference);
    }
    trim(result);
    return result;
}

Limbs multiplyLimbs(const Limbs &a, const Limbs &b)
{
    if (a.empty() || b.empty())
        return {};
    Limbs result(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t t = std::uint64_t(a[i]) * b[j] + result[i + j] + carry;
            result[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        result[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    trim(result);
    return result;
}

Limbs limbsOf(std::uint64_t value)
{
    Limbs limbs{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    trim(limbs);
    return limbs;
}

// Keeps the `precision` leading bits, dropping the rest (toward zero).
void truncate(Big &x, std::int64_t precision)
{
    const std::int64_t length = bitLength(x.mantissa);
    if (length > precision) {
        x.mantissa = shiftRight(x.mantissa, length - precision);
        x.exponent += length - precision;
    }
    if (x.zero())
        x.negative = false;
}

constexpr std::int64_t exact = std::int64_t(1) << 40; // a precision no result reaches: nothing is dropped

Big bigOf(std::int64_t value)
{
    Big x;
    x.negative = value < 0;
    x.mantissa = limbsOf(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    return x;
}

Big bigOf(double value) // finite
{
    Big x;
    if (value == 0)
        return x;
    const OddDecomposition d = decompose(value);
    x.negative = value < 0;
    x.mantissa = limbsOf(d.mantissa);
    x.exponent = d.exponent;
    return x;
}

std::int64_t topBit(const Big &x) { return bitLength(x.mantissa) - 1 + x.exponent; }

Big multiply(const Big &a, const Big &b, std::int64_t precision)
{
    Big r;
    r.mantissa = multiplyLimbs(a.mantissa, b.mantissa);
    r.exponent = a.exponent + b.exponent;
    r.negative = a.negative != b.negative;
    truncate(r, precision);
    return r;
}

Big add(Big a, Big b, std::int64_t precision)
{
    truncate(a, precision);
    truncate(b, precision);
    if (a.zero())
        return b;
    if (b.zero())
        return a;
    // A term entirely below the other's precision is dropped; the sum keeps at least half the larger one.
    if (topBit(a) - topBit(b) > precision + 64)
        return a;
    if (topBit(b) - topBit(a) > precision + 64)
        return b;
    const std::int64_t e = std::min(a.exponent, b.exponent);
    const Limbs am = shiftLeft(a.mantissa, a.exponent - e), bm = shiftLeft(b.mantissa, b.exponent - e);
    Big r;
    r.exponent = e;
    if (a.negative == b.negative) {
        r.mantissa = addLimbs(am, bm);
        r.negative = a.negative;
    } else if (compare(am, bm) >= 0) {
        r.mantissa = subtractLimbs(am, bm);
        r.negative = a.negative;
    } else {
        r.mantissa = subtractLimbs(bm, am);
        r.negative = b.negative;
    }
    truncate(r, precision);
    return r;
}

Big negated(Big x)
{
    x.negative = !x.negative && !x.zero();
    return x;
}

// a / divisor to `precision` bits, toward zero.
Big divide(const Big &a, std::uint32_t divisor, std::int64_t precision)
{
    Big r = a;
    const std::int64_t shift = precision + 34 - bitLength(r.mantissa);
    if (shift > 0) {
        r.mantissa = shiftLeft(r.mantissa, shift);
        r.exponent -= shift;
    }
    std::uint64_t remainder = 0;
    for (std::size_t i = r.mantissa.size(); i-- > 0;) {
        const std::uint64_t current = (remainder << 32) | r.mantissa[i];
        r.mantissa[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    trim(r.mantissa);
    truncate(r, precision);
    return r;
}

// numerator / denominator (numerator < 2^63, 0 < denominator < 2^62) to `precision` bits, toward zero, by long
// division one bit at a time.
Big divide(std::uint64_t numerator, std::uint64_t denominator, std::int64_t precision)
{
    const std::int64_t fractionBits = precision + 128;
    Big r;
    r.exponent = -fractionBits;
    const std::int64_t totalBits = 64 + fractionBits;
    r.mantissa.assign(static_cast<std::size_t>((totalBits + 31) / 32), 0);
    std::uint64_t remainder = 0;
    for (std::int64_t i = totalBits - 1; i >= 0; --i) {
        const std::int64_t numeratorBit = i - fractionBits;
        remainder = (remainder << 1) | (numeratorBit >= 0 ? (numerator >> numeratorBit) & 1 : 0);
        if (remainder >= denominator) {
            remainder -= denominator;
            r.mantissa[static_cast<std::size_t>(i / 32)] |= std::uint32_t(1) << (i % 32);
        }
    }
    trim(r.mantissa);
    truncate(r, precision);
    return r;
}

// atanh s = s + s^3/3 + s^5/5 + ... for |s| <= 1/3.
Big atanhSeries(const Big &s, std::int64_t precision)
{
    if (s.zero())
        return s;
    const Big s2 = multiply(s, s, precision);
    Big power = s, sum = s;
    for (std::uint32_t k = 1;; ++k) {
        power = multiply(power, s2, precision);
        const Big term = divide(power, 2 * k + 1, precision);
        if (term.zero() || topBit(term) < topBit(sum) - precision - 2)
            break;
        sum = add(sum, term, precision);
    }
    return sum;
}

Big ln2(std::int64_t precision) // 2 atanh(1/3)
{
    Big r = atanhSeries(divide(1, 3, precision), precision);
    r.exponent += 1;
    return r;
}

// log x for a finite x > 0.
Big logarithm(double x, std::int64_t precision)
{
    const OddDecomposition d = decompose(x);
    // x = mantissa * 2^(e - 52) with mantissa in [2^52, 2^53)
    const int length = 64 - std::countl_zero(d.mantissa);
    const std::uint64_t mantissa = d.mantissa << (53 - length);
    std::int64_t e = d.exponent - (53 - length) + 52;
    std::uint64_t one = std::uint64_t(1) << 52;
    if (mantissa > 0x16a09e667f3bccu) { // m > sqrt(2): halved
        one <<= 1;
        e += 1;
    }
    // log m = 2 atanh((m - 1) / (m + 1)), |(m - 1) / (m + 1)| <= 0.172
    Big s = divide(mantissa >= one ? mantissa - one : one - mantissa, mantissa + one, precision);
    s.negative = mantissa < one && !s.zero();
    Big logM = atanhSeries(s, precision);
    logM.exponent += 1;
    if (e == 0)
        return logM;
    return add(multiply(bigOf(e), ln2(precision), precision), logM, precision);
}

// An approximation of x, good enough to choose a reduction.
double roughly(const Big &x)
{
    if (x.zero())
        return 0;
    const std::int64_t length = bitLength(x.mantissa);
    const std::int64_t drop = length > 64 ? length - 64 : 0;
    const Limbs top = shiftRight(x.mantissa, drop);
    std::uint64_t value = 0;
    for (std::size_t i = top.size(); i-- > 0;)
        value = (value << 32) | top[i];
    double r = static_cast<double>(value);
    std::int64_t scale = x.exponent + drop;
    while (scale > 0) {
        const int step = static_cast<int>(std::min<std::int64_t>(scale, 1000));
        r *= twoTo(step);
        scale -= step;
    }
    while (scale < 0) {
        const int step = static_cast<int>(std::min<std::int64_t>(-scale, 1000));
        r *= twoTo(-step);
        scale += step;
    }
    return x.negative ? -r : r;
}

// exp t for |t| < 2^10.
Big exponential(const Big &t, std::int64_t precision)
{
    const double kd = roughly(t) * 0x1.71547652b82fep0; // 1 / log 2
    const std::int64_t k = kd >= 0 ? static_cast<std::int64_t>(kd + 0.5) : -static_cast<std::int64_t>(0.5 - kd);
    Big r = add(t, negated(multiply(bigOf(k), ln2(precision), precision)), precision); // |r| <= 0.35
    constexpr int squarings = 12;
    r.exponent -= squarings;
    const Big one = bigOf(std::int64_t(1));
    Big sum = one, term = one;
    for (std::uint32_t n = 1;; ++n) {
        term = divide(multiply(term, r, precision), n, precision);
        if (term.zero() || topBit(term) < -precision - 4)
            break;
        sum = add(sum, term, precision);
    }
    for (int i = 0; i < squarings; ++i)
        sum = multiply(sum, sum, precision);
    sum.exponent += k;
    return sum;
}

// The double nearest to x >= 0 (ties to even), subnormals and overflow included.
double nearestDouble(const Big &x)
{
    if (x.zero())
        return 0;
    const std::int64_t top = topBit(x);
    if (top > 1023)
        return infinity;
    std::int64_t last = std::max<std::int64_t>(top - 52, -1074); // the exponent of the result's last bit
    const std::int64_t drop = last - x.exponent;
    std::uint64_t n = 0;
    bool half = false, sticky = false;
    if (drop <= 0) {
        const Limbs shifted = shiftLeft(x.mantissa, -drop);
        for (std::size_t i = shifted.size(); i-- > 0;)
            n = (n << 32) | shifted[i];
    } else {
        const Limbs kept = shiftRight(x.mantissa, drop);
        for (std::size_t i = kept.size(); i-- > 0;)
            n = (n << 32) | kept[i];
        half = bitAt(x.mantissa, drop - 1);
        sticky = anyBitBelow(x.mantissa, drop - 1);
    }
    if (half && (sticky || (n & 1)))
        ++n;
    if (n == (std::uint64_t(1) << 53)) {
        n >>= 1;
        ++last;
    }
    if (n >= (std::uint64_t(1) << 52)) {
        const std::int64_t biased = last + 52 + 1023;
        if (biased >= 2047)
            return infinity;
        return fromBits((static_cast<std::uint64_t>(biased) << 52) | (n & ((std::uint64_t(1) << 52) - 1)));
    }
    return fromBits(n); // a subnormal (last = -1074)
}

Big exactPower(Big base, std::uint64_t n) // base^n, n >= 1, nothing dropped
{
    Big result = bigOf(std::int64_t(1));
    while (true) {
        if (n & 1)
            result = multiply(result, base, exact);
        n >>= 1;
        if (n == 0)
            return result;
        base = multiply(base, base, exact);
    }
}

std::uint64_t integerSquareRoot(std::uint64_t v) // v < 2^62
{
    if (v < 2)
        return v;
    std::uint64_t x = v, y = (v >> 1) + 1;
    while (y < x) {
        x = y;
        y = (x + v / x) >> 1;
    }
    return x;
}

// x^y exactly rounded when x^y is a power that could lie on a rounding boundary (a double, a midpoint between two,
// or the overflow or underflow threshold): such a value is a binary fraction of at most 54 significant bits, and a
// power of x > 0, x != 1, is one only if x is a power of two and y log2 x an integer, or y = n / 2^f with n a
// positive integer, x a 2^f-th power of a binary fraction z and z^n of at most 54 significant bits (so n <= 34
// and f <= 5). Any other power is never on a boundary. Gives nothing for the others.
std::optional<double> boundaryPower(double x, double y)
{
    const OddDecomposition xd = decompose(x), yd = decompose(y);
    const bool yNegative = y < 0;
    if (xd.mantissa == 1) { // x = 2^e
        const std::int64_t e = xd.exponent;
        // Only |y| < 2^11 reaches here (|y log x| < 746 with |log x| >= log 2).
        std::int64_t exponent;
        if (yd.exponent >= 0) {
            exponent = e * static_cast<std::int64_t>(yd.mantissa << yd.exponent);
        } else {
            const int f = -yd.exponent;
            if (f > 11 || e % (std::int64_t(1) << f) != 0)
                return std::nullopt;
            exponent = (e >> f) * static_cast<std::int64_t>(yd.mantissa);
        }
        if (yNegative)
            exponent = -exponent;
        Big r = bigOf(std::int64_t(1));
        r.exponent = exponent;
        return nearestDouble(r);
    }
    if (yNegative)
        return std::nullopt;
    Big base;
    std::uint64_t n;
    if (yd.exponent >= 0) {
        if (yd.exponent > 6 || (yd.mantissa << yd.exponent) > 64)
            return std::nullopt;
        base = bigOf(x);
        n = yd.mantissa << yd.exponent;
    } else {
        const int f = -yd.exponent;
        if (f > 5 || yd.mantissa > 64 || xd.exponent % (1 << f) != 0)
            return std::nullopt;
        std::uint64_t root = xd.mantissa;
        for (int i = 0; i < f; ++i) {
            const std::uint64_t s = integerSquareRoot(root);
            if (s * s != root)
                return std::nullopt;
            root = s;
        }
        base.mantissa = limbsOf(root);
        base.exponent = xd.exponent / (1 << f);
        n = yd.mantissa;
    }
    return nearestDouble(exactPower(base, n));
}

double slowPath(double x, double y)
{
    slowPathCount.fetch_add(1, std::memory_order_relaxed);
    if (const std::optional<double> r = boundaryPower(x, y))
        return *r;
    double best = 0;
    for (std::int64_t bits = 128; bits <= 16384; bits *= 2) {
        const std::int64_t precision = bits + 40;
        const Big t = multiply(bigOf(y), logarithm(x, precision), precision);
        const Big approximation = exponential(t, precision);
        // Within 2^-bits of x^y: decided when both ends of that interval round to the same double.
        Big margin = approximation;
        margin.exponent -= bits;
        const double low = nearestDouble(add(approximation, negated(margin), exact));
        const double high = nearestDouble(add(approximation, margin, exact));
        if (low == high)
            return low;
        best = nearestDouble(approximation);
    }
    return best; // not reached: a power that is not on a boundary is decided long before
}

// x^y for x > 0 finite, x != 1, y finite and not 0.
double positivePower(double x, double y)
{
    const FastPathOutcome fast = fastPath(x, y);
    return fast.decided ? fast.result : slowPath(x, y);
}

struct YKind {
    bool integer, odd;
};
YKind kindOf(double y) // y finite, not 0
{
    const OddDecomposition d = decompose(y);
    return {d.exponent >= 0, d.exponent == 0};
}

} // namespace

double power(double x, double y)
{
    if (y == 0 || x == 1)
        return 1;
    if (isNaN(x) || isNaN(y))
        return x + y;
    if (isInfinite(y)) {
        const double ax = absolute(x);
        if (ax == 1)
            return 1;
        return (ax < 1) == (y < 0) ? infinity : 0.0;
    }
    const YKind yKind = kindOf(y);
    if (x == 0) {
        if (y < 0)
            return yKind.odd && (bitsOf(x) >> 63) ? -infinity : infinity;
        return yKind.odd ? x : 0.0;
    }
    if (isInfinite(x)) {
        if (x > 0)
            return y < 0 ? 0.0 : infinity;
        if (y < 0)
            return yKind.odd ? -0.0 : 0.0;
        return yKind.odd ? -infinity : infinity;
    }
    if (x < 0) {
        if (!yKind.integer)
            return std::numeric_limits<double>::quiet_NaN();
        const double r = x == -1 ? 1.0 : positivePower(-x, y);
        return yKind.odd ? -r : r;
    }
    return positivePower(x, y);
}

namespace testhooks {

unsigned long long powerSlowPathCount() { return slowPathCount.load(std::memory_order_relaxed); }

} // namespace testhooks

} // namespace calc
