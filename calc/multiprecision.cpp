/*
 * Implements arbitrary-length binary floating point. A Big's mantissa is a Limbs vector of 32-bit
 * words, least significant first and trimmed, so that an empty vector is zero and a longer vector
 * is always the larger magnitude. The static limb helpers do the unsigned work. The public
 * operations attach sign and exponent and truncate toward zero to the requested precision.
 * logarithm and exponential build on atanh and Taylor series, using ln 2 from atanhSeries(1/3).
 * nearestDouble is the only step that rounds to nearest, so the truncations stay below the final
 * rounding.
 */
#include "multiprecision.h"

#include "doublebits.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace calc::multiprecision {

using namespace doublebits;

// Every limb routine ends here so that the no-leading-zero invariant holds; compare and bitLength
// rely on it.
static void trim(Limbs &limbs)
{
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
}

static std::int64_t bitLength(const Limbs &limbs)
{
    if (limbs.empty())
        return 0;
    // For example, limbs {5} give 0 + (32 - 29) = 3 bits.
    return 32 * static_cast<std::int64_t>(limbs.size() - 1) + (32 - std::countl_zero(limbs.back()));
}

static bool bitAt(const Limbs &limbs, std::int64_t index)
{
    if (index < 0 || index >= bitLength(limbs))
        return false;
    return (limbs[static_cast<std::size_t>(index / 32)] >> (index % 32)) & 1;
}

static bool anyBitBelow(const Limbs &limbs, std::int64_t index)
{
    const std::int64_t end = std::min(index, bitLength(limbs));
    // Scans the limbs below bit `end`; the last limb it touches is masked to the bits under the
    // boundary.
    for (std::int64_t limb = 0; limb * 32 < end; ++limb) {
        const std::int64_t bitsHere = std::min<std::int64_t>(32, end - limb * 32);
        const std::uint32_t mask = bitsHere == 32 ? 0xffffffffu : ((std::uint32_t(1) << bitsHere) - 1);
        if (limbs[static_cast<std::size_t>(limb)] & mask)
            return true;
    }
    return false;
}

static Limbs shiftLeft(const Limbs &limbs, std::int64_t bits)
{
    if (limbs.empty())
        return {};
    const std::size_t whole = static_cast<std::size_t>(bits / 32);
    const int part = static_cast<int>(bits % 32);
    // The extra limb receives the bits that the partial shift pushes past the top limb; trim
    // removes it when it stays zero.
    Limbs result(whole + limbs.size() + 1, 0);
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        const std::uint64_t shifted = std::uint64_t(limbs[i]) << part;
        result[whole + i] |= static_cast<std::uint32_t>(shifted);
        result[whole + i + 1] |= static_cast<std::uint32_t>(shifted >> 32);
    }
    trim(result);
    return result;
}

static Limbs shiftRight(const Limbs &limbs, std::int64_t bits) // drops the bits shifted out
{
    const std::size_t whole = static_cast<std::size_t>(bits / 32);
    if (whole >= limbs.size())
        return {};
    const int part = static_cast<int>(bits % 32);
    Limbs result(limbs.size() - whole, 0);
    for (std::size_t i = 0; i < result.size(); ++i) {
        // Joins two neighbouring limbs so that the bits crossing a limb boundary survive the right
        // shift.
        std::uint64_t window = limbs[whole + i];
        if (whole + i + 1 < limbs.size())
            window |= std::uint64_t(limbs[whole + i + 1]) << 32;
        result[i] = static_cast<std::uint32_t>(window >> part);
    }
    trim(result);
    return result;
}

static int compare(const Limbs &a, const Limbs &b)
{
    // Since both vectors are trimmed, the longer one is always the larger.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

static Limbs addLimbs(const Limbs &a, const Limbs &b)
{
    const Limbs &longer = a.size() >= b.size() ? a : b;
    const Limbs &shorter = a.size() >= b.size() ? b : a;
    Limbs result(longer.size() + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        // The sum of two limbs and a carry is below 2^33, so the 64-bit carry cannot overflow.
        carry += std::uint64_t(longer[i]) + (i < shorter.size() ? shorter[i] : 0);
        result[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    result[longer.size()] = static_cast<std::uint32_t>(carry);
    trim(result);
    return result;
}

static Limbs subtractLimbs(const Limbs &a, const Limbs &b) // a >= b
{
    Limbs result(a.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // When b is the shorter vector, its missing high limbs count as zero. The caller
        // guarantees a >= b, so no borrow is left after the last limb.
        std::int64_t difference = std::int64_t(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
        borrow = difference < 0 ? 1 : 0;
        if (difference < 0)
            difference += std::int64_t(1) << 32;
        result[i] = static_cast<std::uint32_t>(difference);
    }
    trim(result);
    return result;
}

static Limbs multiplyLimbs(const Limbs &a, const Limbs &b)
{
    if (a.empty() || b.empty())
        return {};
    Limbs result(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Even at its largest, (2^32-1)^2 + 2(2^32-1) = 2^64-1, so the product t fits in 64
            // bits.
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
    // A value of zero trims to the empty vector, which is the representation of 0.
    Limbs limbs{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    trim(limbs);
    return limbs;
}

// Keeps the `precision` leading bits, dropping the rest (toward zero).
static void truncate(Big &x, std::int64_t precision)
{
    const std::int64_t length = bitLength(x.mantissa);
    if (length > precision) {
        x.mantissa = shiftRight(x.mantissa, length - precision);
        x.exponent += length - precision;
    }
    if (x.zero())
        x.negative = false;
}

Big bigOf(std::int64_t value)
{
    Big x;
    x.negative = value < 0;
    // Subtracting in unsigned arithmetic gives the magnitude even of INT64_MIN, which cannot be
    // negated as a signed value.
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

static std::int64_t topBit(const Big &x)
{
    // The exponent of the highest set bit: mantissa 1 with exponent 0 gives 0, and mantissa 5 with
    // exponent -2 (1.25) also gives 0.
    return bitLength(x.mantissa) - 1 + x.exponent;
}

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
    // An input that is zero after truncation contributes nothing, so the other input is returned
    // unaligned.
    if (a.zero())
        return b;
    if (b.zero())
        return a;
    // A term entirely below the other's precision is dropped; the sum keeps at least half the larger one.
    if (topBit(a) - topBit(b) > precision + 64)
        return a;
    if (topBit(b) - topBit(a) > precision + 64)
        return b;
    // Both mantissas are shifted onto the smaller exponent so that integer addition or subtraction
    // is exact; truncation comes only afterwards.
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
    // The condition keeps zero non-negative, matching what truncate does.
    x.negative = !x.negative && !x.zero();
    return x;
}

// a / divisor to `precision` bits, toward zero.
static Big divide(const Big &a, std::uint32_t divisor, std::int64_t precision)
{
    Big r = a;
    // The mantissa is padded to precision + 34 bits first. A divisor below 2^32 removes at most 32
    // bits, so the quotient still has more than `precision` bits before truncate.
    const std::int64_t shift = precision + 34 - bitLength(r.mantissa);
    if (shift > 0) {
        r.mantissa = shiftLeft(r.mantissa, shift);
        r.exponent -= shift;
    }
    std::uint64_t remainder = 0;
    for (std::size_t i = r.mantissa.size(); i-- > 0;) {
        // The remainder is below the divisor, which is below 2^32, so (remainder << 32) | limb
        // fits in 64 bits.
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
static Big divide(std::uint64_t numerator, std::uint64_t denominator, std::int64_t precision)
{
    // The quotient bit at position i has value 2^(i - fractionBits). The 128 extra fraction bits
    // keep a quotient much smaller than 1 at full precision.
    const std::int64_t fractionBits = precision + 128;
    Big r;
    r.exponent = -fractionBits;
    const std::int64_t totalBits = 64 + fractionBits;
    r.mantissa.assign(static_cast<std::size_t>((totalBits + 31) / 32), 0);
    std::uint64_t remainder = 0;
    for (std::int64_t i = totalBits - 1; i >= 0; --i) {
        const std::int64_t numeratorBit = i - fractionBits;
        // The remainder is below the denominator, which is below 2^62, so shifting it left and
        // adding the next bit cannot overflow.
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
static Big atanhSeries(const Big &s, std::int64_t precision)
{
    if (s.zero())
        return s;
    const Big s2 = multiply(s, s, precision);
    Big power = s, sum = s;
    for (std::uint32_t k = 1;; ++k) {
        power = multiply(power, s2, precision);
        const Big term = divide(power, 2 * k + 1, precision);
        // The loop stops once a term lies more than precision + 2 bits below the sum, because
        // adding it could no longer change the truncated sum.
        if (term.zero() || topBit(term) < topBit(sum) - precision - 2)
            break;
        sum = add(sum, term, precision);
    }
    return sum;
}

static Big ln2(std::int64_t precision) // 2 atanh(1/3)
{
    // atanh(1/3) = ½ ln((4/3)/(2/3)) = ½ ln 2. Raising the exponent by one doubles the series
    // result.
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
    // Shifts the odd mantissa back up until bit 52 is its top bit, adjusting e so that x =
    // (mantissa / 2^52) * 2^e still holds.
    const std::uint64_t mantissa = d.mantissa << (53 - length);
    std::int64_t e = d.exponent - (53 - length) + 52;
    std::uint64_t one = std::uint64_t(1) << 52;
    if (mantissa > 0x16a09e667f3bccu) { // m > sqrt(2): halved
        // With one = 2^53, m = mantissa / 2^53 lies below 1. This keeps |m - 1| small, and e is
        // increased to compensate.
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
    // log x = e * ln 2 + log m. This sum is skipped when e is 0, so ln 2 is only computed when it
    // is needed.
    return add(multiply(bigOf(e), ln2(precision), precision), logM, precision);
}

// An approximation of x, good enough to choose a reduction.
static double roughly(const Big &x)
{
    if (x.zero())
        return 0;
    const std::int64_t length = bitLength(x.mantissa);
    // Only the top 64 bits matter for a rough value; the bits dropped here are restored as part of
    // the exponent.
    const std::int64_t drop = length > 64 ? length - 64 : 0;
    const Limbs top = shiftRight(x.mantissa, drop);
    std::uint64_t value = 0;
    for (std::size_t i = top.size(); i-- > 0;)
        value = (value << 32) | top[i];
    double r = static_cast<double>(value);
    std::int64_t scale = x.exponent + drop;
    while (scale > 0) {
        // twoTo accepts only exponents from -1022 to 1023, so the scaling is applied in steps of
        // at most 1000.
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
    // Rounds t / ln 2 to the nearest integer k. For t = 1, kd ≈ 1.44 gives k = 1 and r = 1 - ln 2
    // ≈ 0.307.
    const std::int64_t k = kd >= 0 ? static_cast<std::int64_t>(kd + 0.5) : -static_cast<std::int64_t>(0.5 - kd);
    Big r = add(t, negated(multiply(bigOf(k), ln2(precision), precision)), precision); // |r| <= 0.35
    constexpr int squarings = 12;
    // Dividing r by 2^12 through the exponent makes the Taylor series converge in a few terms. The
    // twelve squarings below then restore exp(r) = (exp(r / 4096))^4096.
    r.exponent -= squarings;
    const Big one = bigOf(std::int64_t(1));
    Big sum = one, term = one;
    for (std::uint32_t n = 1;; ++n) {
        term = divide(multiply(term, r, precision), n, precision);
        // The sum starts at 1, so a term below 2^(-precision-4) can no longer change it.
        if (term.zero() || topBit(term) < -precision - 4)
            break;
        sum = add(sum, term, precision);
    }
    for (int i = 0; i < squarings; ++i)
        sum = multiply(sum, sum, precision);
    // Multiplying by 2^k is exact: only the exponent changes.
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
    // For example, x = 1 has top 0, so last is -52 and the biased exponent below is -52 + 52 +
    // 1023 = 1023. The -1074 floor makes small values subnormal.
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
        // half is the first dropped bit and sticky records anything below it; together they decide
        // whether to round up, with ties going to an even n.
        half = bitAt(x.mantissa, drop - 1);
        sticky = anyBitBelow(x.mantissa, drop - 1);
    }
    if (half && (sticky || (n & 1)))
        ++n;
    // Rounding carried into a 54th bit, so the value is renormalised to 53 bits with a one-higher
    // last exponent.
    if (n == (std::uint64_t(1) << 53)) {
        n >>= 1;
        ++last;
    }
    if (n >= (std::uint64_t(1) << 52)) {
        const std::int64_t biased = last + 52 + 1023;
        // Rounding can carry a value just under the largest double's next power of two into
        // overflow.
        if (biased >= 2047)
            return infinity;
        // The hidden bit is masked off. A subnormal carried up to 2^52 lands here with biased
        // exponent 1, the smallest normal.
        return fromBits((static_cast<std::uint64_t>(biased) << 52) | (n & ((std::uint64_t(1) << 52) - 1)));
    }
    return fromBits(n); // a subnormal (last = -1074)
}

Big exactPower(Big base, std::uint64_t n) // base^n, n >= 1, nothing dropped
{
    Big result = bigOf(std::int64_t(1));
    while (true) {
        // Binary exponentiation: the bits of n select which squares of base enter the result. For
        // n = 5 (binary 101), result = b * b^4.
        if (n & 1)
            result = multiply(result, base, exact);
        n >>= 1;
        if (n == 0)
            return result;
        base = multiply(base, base, exact);
    }
}

} // namespace calc::multiprecision
