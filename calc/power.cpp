#include "power.h"

// A correctly rounded pow made of the basic IEEE operations alone (+ - * /, and a fused multiply-add where the
// processor has one).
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
// Error bound of the fast path (relative; every constant is within 2^-106 of its value, power_tables.inc):
// - log x = e log 2 - log r1 - log r2 + log1p(z2), with m = x 2^-e in [sqrt(1/2), sqrt(2)], r1 the table's double
//   nearest to 128/j for j = round(128 m), z1 = m r1 - 1 exactly (|z1| < 2^-7.49), r2 the double nearest to
//   1/(1 + i/16384) for i = round(16384 z1), z2 = (1 + z1) r2 - 1 (|z2| < 2^-14.99, within 2^-113; exact when
//   r2 = 1). log1p(z2) = z2 - z2^2/2 + z2^3 (1/3 - ... + z2^4/7): z2^2 exact (Dekker), the series' truncation
//   below 2^-104 |z2|, the cube's term in doubles below 2^-82 |z2|. The large parts are added with exact sums
//   (e log 2 is exact to 2^-150: the high part of log 2 has 42 bits), their rounding errors and the small parts
//   in one double sum, within 2^-104 of the largest part. The parts cancel at most when e = 0 and j != 128
//   (|log x| >= 2^-8.2, |log r1| <= 0.35) or j = 128 and i != 0 (|log x| >= 2^-15.1, |log r2| <= 2^-7.4):
//   log x is within 2^-82 + 2^-96 < 2^-81.9 relatively.
// - t = y log x: Dekker's exact product of the high parts plus y times the low part: within 2^-81.9 + 2^-104,
//   so within |t| 2^-81.8 absolutely.
// - exp t = 2^(k/16384) exp(r), r = t - k log(2)/16384 (log(2)/16384 in three parts, the first of 28 bits, so k
//   times it is exact for |k| < 2^25): |r| < 2^-15.5, within 2^-96 + |t| 2^-104 absolutely. exp(r) - 1 = r + r^2/2
//   + r^3 (1/6 + r/24 + r^2/120): r^2 exact, truncation below 2^-102, the cube's term in doubles within 2^-100: in all
//   within 2^-95.5; 2^(k/16384) from two tables and one double-double product (2^-103), and the last product (2^-103).
// So the fast path's approximation is within |t| 2^-81.8 + 2^-95 of x^y relatively. The rounding test assumes
// (|t| + 1) 2^-78, at least 8 times more, to leave room for what an estimate like this one may overlook; the mpmath
// check (tests/power) measures the largest error actually met. With |t| <= 745.2 (beyond, the result is 0 or inf
// for certain), about one power in 2^20 of the loans' kind goes on to the slow path.
//
// The slow path's working precision is W = P + 40 bits; every operation truncates to W bits (relative error below
// 2^(1-W)); log and exp are series whose terms fall geometrically and the error grows by at most 2^28 over them (the
// terms' count, the 2^12 that exp's 12 squarings multiply by, |t| < 2^10), so its approximation is within 2^-P of
// x^y, and the rounding is certain when x^y (1 - 2^-P) and x^y (1 + 2^-P) round to the same double.
//
// The exact products (a * b = p + e) are Dekker's, or one fused multiply-add in the copy of the fast path compiled
// for x86-64 processors that have it (chosen at run time): e is the same double either way, so both copies compute
// the same approximation and the same result. Otherwise the compiler must neither fuse a multiplication and an
// addition into one fma nor reorder the operations: the library is built with -ffp-contract=off and without
// -ffast-math (calc/CMakeLists.txt).

#include "doublebits.h"
#include "multiprecision.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>

// GCC and clang on x86-64 can compile a copy of a function for processors with fused multiply-add and tell at run
// time whether this one has it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CALC_POWER_FMA 1
#else
#define CALC_POWER_FMA 0
#endif

namespace calc {

namespace {

std::atomic<unsigned long long> slowPathCount{0};

using namespace doublebits;
namespace mp = multiprecision;
using mp::Big;

// ---------------------------------------------------------------------------------------------------------------
// Double-double arithmetic.

struct DoubleDouble {
    double hi, lo;
};

#include "power_tables.inc"

// a + b = s + e exactly (Knuth).
[[gnu::always_inline]] inline DoubleDouble twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    const double e = (a - (s - bb)) + (b - bb);
    return {s, e};
}
// a + b = s + e exactly when |a| >= |b| or a = 0 (Dekker).
[[gnu::always_inline]] inline DoubleDouble fastTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}
// a = hi + lo with hi and lo of 26 bits at most (Veltkamp), for |a| < 2^995.
[[gnu::always_inline]] inline DoubleDouble split(double a)
{
    const double t = 134217729.0 * a; // 2^27 + 1
    const double hi = t - (t - a);
    return {hi, a - hi};
}
// a * b = p + e exactly: with one fused multiply-add where the processor has it (the fast path's copy compiled for
// it, below), else by Dekker's product, when nothing overflows and the product is far from the subnormals.
template <bool Fma> [[gnu::always_inline]] inline DoubleDouble twoProduct(double a, double b)
{
    const double p = a * b;
#if CALC_POWER_FMA
    if constexpr (Fma)
        return {p, __builtin_fma(a, b, -p)};
#endif
    const DoubleDouble as = split(a), bs = split(b);
    const double e = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
    return {p, e};
}
// Within 2^-104 of a * b, relatively.
template <bool Fma> [[gnu::always_inline]] inline DoubleDouble multiply(DoubleDouble a, DoubleDouble b)
{
    DoubleDouble p = twoProduct<Fma>(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return fastTwoSum(p.hi, p.lo);
}

// log x for a finite x > 0, within 2^-80 relatively (see the top of the file).
template <bool Fma> [[gnu::always_inline]] inline DoubleDouble logarithm(double x)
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
    // First reduction: z1 = m r1 - 1 exactly, |z1| < 2^-7.49.
    const int j = static_cast<int>(m * 128 + 0.5); // 91 .. 181
    const double r1 = logTableReciprocal[j - logTableFirst];
    const DoubleDouble p1 = twoProduct<Fma>(m, r1);
    const DoubleDouble z1 = twoSum(p1.hi - 1, p1.lo); // p1.hi - 1 exact (Sterbenz)
    // Second reduction: z2 = (1 + z1) r2 - 1 = z1 r2 + (r2 - 1), |z2| < 2^-14.99, within 2^-113 absolutely (exact
    // when r2 = 1).
    const double scaled = z1.hi * 16384;
    const int i = static_cast<int>(scaled >= 0 ? scaled + 0.5 : scaled - 0.5); // -91 .. 91
    const double r2 = logTable2Reciprocal[i - logTable2First];
    const DoubleDouble p2 = twoProduct<Fma>(z1.hi, r2);
    const DoubleDouble s2 = twoSum(r2 - 1, p2.hi); // r2 - 1 exact (Sterbenz)
    const DoubleDouble z2 = fastTwoSum(s2.hi, s2.lo + (p2.lo + z1.lo * r2));
    // log1p(z2) = z2 - z2^2/2 + z2^3 (1/3 - z2/4 + ... + z2^4/7), the cube's factor in doubles (within 2^-82 |z2|),
    // z2^2 exactly as a double-double.
    const DoubleDouble square = twoProduct<Fma>(z2.hi, z2.hi);
    double tail = log1pTail[4];
    for (int k = 3; k >= 0; --k)
        tail = tail * z2.hi + log1pTail[k];
    tail *= square.hi * z2.hi;
    // The sum of e log 2, -log r1, -log r2, z2.hi and -square.hi/2, with every rounding error kept.
    const double ed = e;
    const DoubleDouble mid = twoProduct<Fma>(ed, ln2Mid);
    const DoubleDouble t1 = logTableMinusLogReciprocal[j - logTableFirst];
    const DoubleDouble t2 = logTable2MinusLogReciprocal[i - logTable2First];
    const DoubleDouble a1 = twoSum(ed * ln2Hi, mid.hi); // ed * ln2Hi exact
    const DoubleDouble a2 = twoSum(a1.hi, t1.hi);
    const DoubleDouble a3 = twoSum(a2.hi, t2.hi);
    const DoubleDouble a4 = twoSum(a3.hi, z2.hi);
    const DoubleDouble a5 = twoSum(a4.hi, -0.5 * square.hi);
    const double low = (a1.lo + a2.lo) + (a3.lo + a4.lo) + a5.lo + (mid.lo + ed * ln2Lo) + (t1.lo + t2.lo) +
                       ((z2.lo - 0.5 * square.lo - z2.hi * z2.lo) + tail);
    return fastTwoSum(a5.hi, low);
}

// exp t = 2^exponent * (hi + lo) for |t| <= 746, within 2^-95 relatively plus t's own error.
struct ScaledDoubleDouble {
    DoubleDouble value;
    int exponent;
};
template <bool Fma> [[gnu::always_inline]] inline ScaledDoubleDouble exponential(DoubleDouble t)
{
    // t = k log(2)/16384 + r, |k| < 2^25, |r| < 2^-15.5; k log(2)/16384 in three parts, the first exact.
    const double kd = t.hi * inverseLn2By16384;
    const std::int64_t k = kd >= 0 ? static_cast<std::int64_t>(kd + 0.5) : -static_cast<std::int64_t>(0.5 - kd);
    const double kf = static_cast<double>(k);
    const double a = t.hi - kf * ln2By16384Hi; // both exact: kf * ln2By16384Hi has 53 bits at most, then Sterbenz
    const DoubleDouble mid = twoProduct<Fma>(kf, ln2By16384Mid);
    const DoubleDouble s = twoSum(a, -mid.hi);
    const DoubleDouble r = fastTwoSum(s.hi, (s.lo - mid.lo) + (t.lo - kf * ln2By16384Lo));
    // exp(r) - 1 = r + r^2/2 + r^3 (1/6 + r/24 + r^2/120), r^2 exactly as a double-double.
    const DoubleDouble square = twoProduct<Fma>(r.hi, r.hi);
    const double tail = ((expTail[2] * r.hi + expTail[1]) * r.hi + expTail[0]) * (square.hi * r.hi);
    const DoubleDouble p1 = fastTwoSum(r.hi, 0.5 * square.hi);
    const DoubleDouble expM1 = fastTwoSum(p1.hi, p1.lo + ((r.lo + 0.5 * square.lo + r.hi * r.lo) + tail));
    // 2^(k/16384) = 2^(k >> 14) 2^(j1/128) 2^(j2/16384), times 1 + expM1.
    const DoubleDouble scale = multiply<Fma>(expTable1[(k >> 7) & 127], expTable2[k & 127]);
    const DoubleDouble u = twoProduct<Fma>(scale.hi, expM1.hi);
    const DoubleDouble v = twoSum(scale.hi, u.hi);
    const double low = v.lo + (scale.lo + (u.lo + (scale.hi * expM1.lo + scale.lo * expM1.hi)));
    return {fastTwoSum(v.hi, low), static_cast<int>(k >> 14)};
}

// The relative error bound that the fast path's rounding test assumes for a given t (see the top of the file).
double fastPathErrorBound(double t)
{
    return (absolute(t) + 1) * 0x1p-78;
}

// The double nearest to an approximation 2^exponent (hi + lo) that lies within `bound` of the true value
// relatively, when the true value certainly rounds to the same double; nothing when it may not, or when the result
// is a subnormal or overflows (the slow path rounds those).
std::optional<double> certainRounding(const ScaledDoubleDouble &e, double bound)
{
    const double hi = e.value.hi, lo = e.value.lo;
    // The double nearest to hi + lo, and how far hi + lo lies from it; the true value rounds to the same double when
    // that distance plus the error bound stays below half the gap to the neighbour on either side.
    const double c = hi + lo;
    const double d = (hi - c) + lo; // hi - c exact
    const std::uint64_t cBits = bitsOf(c);
    const int cExponent = static_cast<int>(cBits >> 52) - 1023; // c is near 1: normal
    const bool powerOfTwo = (cBits & ((std::uint64_t(1) << 52) - 1)) == 0;
    const double halfGap = twoTo(cExponent - 53 - (powerOfTwo ? 1 : 0));
    if ((absolute(d) + bound * absolute(hi)) * (1 + 0x1p-40) >= halfGap)
        return std::nullopt;
    const int resultExponent = cExponent + e.exponent;
    if (resultExponent < -1022 || resultExponent > 1023)
        return std::nullopt;
    return fromBits(cBits + (static_cast<std::uint64_t>(static_cast<std::int64_t>(e.exponent)) << 52));
}

// x^y for x > 0 finite, x != 1, y finite and not 0, when the fast path can round it with certainty.
struct FastPathOutcome {
    bool decided;
    double result;
    ScaledDoubleDouble approximation; // for the tests
    double logHi;
};
template <bool Fma> [[gnu::always_inline]] inline FastPathOutcome fastPathWith(double x, double y)
{
    const DoubleDouble logX = logarithm<Fma>(x);
    const double roughT = y * logX.hi;
    // log(2^1024) = 709.78, log(2^-1075) = -745.13: beyond these with room to spare, inf and 0 are certain.
    if (roughT > 709.8)
        return {true, infinity, {}, logX.hi};
    if (roughT < -745.2)
        return {true, 0.0, {}, logX.hi};
    // |t| < 2^-60: x^y within 2^-59 of 1, nearer to 1 than to either neighbour.
    if (absolute(roughT) < 0x1p-60)
        return {true, 1.0, {}, logX.hi};
    DoubleDouble t = twoProduct<Fma>(y, logX.hi);
    t.lo += y * logX.lo;
    t = fastTwoSum(t.hi, t.lo);
    const ScaledDoubleDouble e = exponential<Fma>(t);
    const std::optional<double> rounded = certainRounding(e, fastPathErrorBound(t.hi));
    return {rounded.has_value(), rounded.value_or(0), e, logX.hi};
}

// e^x for x within [-745.2, 709.8] and |x| >= 2^-60, when the fast path can round it with certainty: the exponential
// of the powers, on an exact argument, whose error the same bound covers with room to spare.
template <bool Fma> [[gnu::always_inline]] inline std::optional<double> fastExponentialWith(double x)
{
    return certainRounding(exponential<Fma>({x, 0}), fastPathErrorBound(x));
}

// The fast path for this processor: on x86-64 with fused multiply-add (Haswell and later), a copy compiled for it,
// whose exact products take one instruction each instead of Dekker's seventeen operations. Both copies give the same
// results: each is rounded correctly or handed to the slow path.
#if CALC_POWER_FMA
[[gnu::target("fma")]] FastPathOutcome fastPathFma(double x, double y)
{
    return fastPathWith<true>(x, y);
}
#endif
FastPathOutcome fastPathPlain(double x, double y)
{
    return fastPathWith<false>(x, y);
}
#if CALC_POWER_FMA
[[gnu::target("fma")]] std::optional<double> fastExponentialFma(double x)
{
    return fastExponentialWith<true>(x);
}
#endif
std::optional<double> fastExponentialPlain(double x)
{
    return fastExponentialWith<false>(x);
}

std::atomic<bool> useFma{[] {
#if CALC_POWER_FMA
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma") != 0;
#else
    return false;
#endif
}()};

FastPathOutcome fastPath(double x, double y)
{
#if CALC_POWER_FMA
    if (useFma.load(std::memory_order_relaxed))
        return fastPathFma(x, y);
#endif
    return fastPathPlain(x, y);
}

std::optional<double> fastExponential(double x)
{
#if CALC_POWER_FMA
    if (useFma.load(std::memory_order_relaxed))
        return fastExponentialFma(x);
#endif
    return fastExponentialPlain(x);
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
        Big r = mp::bigOf(std::int64_t(1));
        r.exponent = exponent;
        return mp::nearestDouble(r);
    }
    if (yNegative)
        return std::nullopt;
    Big base;
    std::uint64_t n;
    if (yd.exponent >= 0) {
        if (yd.exponent > 6 || (yd.mantissa << yd.exponent) > 64)
            return std::nullopt;
        base = mp::bigOf(x);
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
        base.mantissa = mp::limbsOf(root);
        base.exponent = xd.exponent / (1 << f);
        n = yd.mantissa;
    }
    return mp::nearestDouble(mp::exactPower(base, n));
}

// The double nearest to the value that approximate(precision) gives within 2^-bits relatively, for bits = 128, 256,
// 512, ... (precision = bits + 40), as soon as both ends of that interval round to the same double. Ends for every
// value that is not itself on a rounding boundary.
template <typename Approximate> double zivRounding(Approximate approximate)
{
    double best = 0;
    for (std::int64_t bits = 128; bits <= 16384; bits *= 2) {
        const Big approximation = approximate(bits + 40);
        Big margin = approximation;
        margin.exponent -= bits;
        const double low = mp::nearestDouble(mp::add(approximation, mp::negated(margin), mp::exact));
        const double high = mp::nearestDouble(mp::add(approximation, margin, mp::exact));
        if (low == high)
            return low;
        best = mp::nearestDouble(approximation);
    }
    return best; // not reached: a value that is not on a boundary is decided long before
}

double slowPath(double x, double y)
{
    slowPathCount.fetch_add(1, std::memory_order_relaxed);
    if (const std::optional<double> r = boundaryPower(x, y))
        return *r;
    return zivRounding([x, y](std::int64_t precision) {
        return mp::exponential(mp::multiply(mp::bigOf(y), mp::logarithm(x, precision), precision), precision);
    });
}

// e^x for x within [-745.2, 709.8], x != 0, rounded with certainty. e^x is never a double nor halfway between two
// for a double x other than 0 (it is transcendental), so the approximations always decide it.
double slowExponential(double x)
{
    slowPathCount.fetch_add(1, std::memory_order_relaxed);
    return zivRounding([x](std::int64_t precision) { return mp::exponential(mp::bigOf(x), precision); });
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

double exponential(double x)
{
    if (isNaN(x))
        return x;
    // e^709.8 overflows and e^-745.2 is below half the least subnormal, with room to spare.
    if (x > 709.8)
        return infinity;
    if (x < -745.2)
        return 0.0;
    // |x| < 2^-60: e^x within 2^-59 of 1, nearer to 1 than to either neighbour.
    if (absolute(x) < 0x1p-60)
        return 1.0;
    const std::optional<double> fast = fastExponential(x);
    return fast ? *fast : slowExponential(x);
}

namespace testhooks {

unsigned long long powerSlowPathCount()
{
    return slowPathCount.load(std::memory_order_relaxed);
}

bool powerUsesFma()
{
    return useFma.load(std::memory_order_relaxed);
}

void setPowerUsesFma(bool use)
{
#if CALC_POWER_FMA
    __builtin_cpu_init();
    useFma.store(use && __builtin_cpu_supports("fma"), std::memory_order_relaxed);
#else
    (void)use;
#endif
}

PowerApproximation powerFastPathApproximation(double x, double y)
{
    if (!(x > 0) || isInfinite(x) || x == 1 || isNaN(y) || isInfinite(y) || y == 0)
        return {};
    const FastPathOutcome fast = fastPath(x, y);
    if (fast.approximation.value.hi == 0)
        return {};
    return {true, fast.approximation.value.hi, fast.approximation.value.lo, fast.approximation.exponent,
            fastPathErrorBound(y * fast.logHi)};
}

} // namespace testhooks

} // namespace calc
