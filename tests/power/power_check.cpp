// The calculation library's power next to the C library's, for tests/power/check_power.py.
//
//   power_check [plain]         reads lines "X Y" (each double's 64 bits in hexadecimal) and writes for each
//                               "R G S H L E B": calc::power(x, y) and std::pow(x, y) as bits, 1 if the power took the
//                               slow path, and the fast path's approximation 2^E (H + L) (as bits) with its error
//                               bound B (as bits), or "- - - -" when it has none; "plain" turns off the copy of
//                               the fast path that uses fused multiply-add (on processors that have it)
//   power_check glibc N SEED    N random powers of the loan formulas' kind; writes "X Y R G" for each where the two
//                               differ, then "count N differ D slow S"
//   power_check exp [plain]     reads lines "X" (bits in hexadecimal) and writes for each "R S": calc::exponential(x)
//                               as bits and 1 if it took the slow path
//   power_check fma             writes whether the fast path uses fused multiply-add
//   power_check hunt N SEED     the same powers; writes "X Y" for each whose result is a normal double and took the
//                               slow path (lies so near a rounding boundary that the fast path could not decide)

#include "power.h"

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::uint64_t bitsOf(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}
double fromBits(std::uint64_t b)
{
    return std::bit_cast<double>(b);
}

// SplitMix64: the same numbers on every platform and library.
struct Random {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * 0x1p-53; } // [0, 1)
    std::int64_t below(std::int64_t n) { return static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(n)); }
};

// A power as the five formulas take it: (1 + i)^n with a monthly or periodic rate i and n payments or compoundings
// (positive, negative, fractional), or an effective rate's (1 + r/c)^c.
void formulaPower(Random &random, double &x, double &y)
{
    const std::int64_t kind = random.below(10);
    double ratePercent;
    if (kind < 6) // 10^-8 % to 5 %, spread over the decades
        ratePercent = 5 * std::pow(10.0, -8 * random.uniform());
    else if (kind < 8) // up to 30 %
        ratePercent = 30 * random.uniform();
    else if (kind < 9) // up to 1000 %
        ratePercent = 1000 * random.uniform();
    else // typed with two decimals, up to 25 %
        ratePercent = static_cast<double>(random.below(2500) + 1) / 100;
    static const double perYear[] = {12, 12, 12, 1, 2, 4, 52, 365};
    const double periods = perYear[random.below(8)];
    const double i = ratePercent / 100 / periods;
    x = 1 + i;
    const std::int64_t exponentKind = random.below(10);
    if (exponentKind < 5) {
        y = static_cast<double>(random.below(12000) + 1);
    } else if (exponentKind < 7) {
        y = -static_cast<double>(random.below(12000) + 1);
    } else if (exponentKind < 8) { // remaining balance: made - payments
        y = static_cast<double>(random.below(480)) - static_cast<double>(random.below(480) + 1);
    } else if (exponentKind < 9) { // years * perYear with fractional years
        y = (static_cast<double>(random.below(100000)) / 1000) * periods;
        if (random.below(2))
            y = -y;
    } else { // effective rate: (1 + r/c)^c
        y = periods;
    }
}

int lines()
{
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        char *end = nullptr;
        const std::uint64_t xb = std::strtoull(line, &end, 16);
        const std::uint64_t yb = std::strtoull(end, nullptr, 16);
        const double x = fromBits(xb), y = fromBits(yb);
        const unsigned long long before = calc::testhooks::powerSlowPathCount();
        const double r = calc::power(x, y);
        const bool slow = calc::testhooks::powerSlowPathCount() != before;
        const double g = std::pow(x, y);
        const calc::testhooks::PowerApproximation a = calc::testhooks::powerFastPathApproximation(x, y);
        if (a.available)
            std::printf("%016" PRIx64 " %016" PRIx64 " %d %016" PRIx64 " %016" PRIx64 " %d %016" PRIx64 "\n", bitsOf(r),
                        bitsOf(g), slow ? 1 : 0, bitsOf(a.hi), bitsOf(a.lo), a.exponent, bitsOf(a.errorBound));
        else
            std::printf("%016" PRIx64 " %016" PRIx64 " %d - - - -\n", bitsOf(r), bitsOf(g), slow ? 1 : 0);
    }
    return 0;
}

int exponentials()
{
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        const double x = fromBits(std::strtoull(line, nullptr, 16));
        const unsigned long long before = calc::testhooks::powerSlowPathCount();
        const double r = calc::exponential(x);
        std::printf("%016" PRIx64 " %d\n", bitsOf(r), calc::testhooks::powerSlowPathCount() != before ? 1 : 0);
    }
    return 0;
}

int randomRun(bool hunt, long long count, std::uint64_t seed)
{
    Random random{seed};
    long long differ = 0;
    const unsigned long long slowBefore = calc::testhooks::powerSlowPathCount();
    for (long long n = 0; n < count; ++n) {
        double x, y;
        formulaPower(random, x, y);
        const unsigned long long before = calc::testhooks::powerSlowPathCount();
        const double r = calc::power(x, y);
        if (hunt) {
            // Only the results that are normal doubles: every subnormal result takes the slow path.
            if (calc::testhooks::powerSlowPathCount() != before && std::fabs(r) >= 0x1p-1022 && std::isfinite(r))
                std::printf("%016" PRIx64 " %016" PRIx64 "\n", bitsOf(x), bitsOf(y));
            continue;
        }
        const double g = std::pow(x, y);
        if (bitsOf(r) != bitsOf(g)) {
            ++differ;
            std::printf("%016" PRIx64 " %016" PRIx64 " %016" PRIx64 " %016" PRIx64 "\n", bitsOf(x), bitsOf(y),
                        bitsOf(r), bitsOf(g));
        }
    }
    std::printf("count %lld differ %lld slow %llu\n", count, differ,
                calc::testhooks::powerSlowPathCount() - slowBefore);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && (std::strcmp(argv[1], "glibc") == 0 || std::strcmp(argv[1], "hunt") == 0))
        return randomRun(std::strcmp(argv[1], "hunt") == 0, std::atoll(argv[2]), std::strtoull(argv[3], nullptr, 10));
    if (argc == 1)
        return lines();
    if (argc == 2 && std::strcmp(argv[1], "plain") == 0) {
        calc::testhooks::setPowerUsesFma(false);
        return lines();
    }
    if ((argc == 2 || argc == 3) && std::strcmp(argv[1], "exp") == 0) {
        if (argc == 3 && std::strcmp(argv[2], "plain") == 0)
            calc::testhooks::setPowerUsesFma(false);
        else if (argc == 3)
            return 2;
        return exponentials();
    }
    if (argc == 2 && std::strcmp(argv[1], "fma") == 0) {
        std::printf("%s\n", calc::testhooks::powerUsesFma() ? "yes" : "no");
        return 0;
    }
    std::fprintf(stderr, "usage: power_check [plain | exp [plain] | fma | glibc N SEED | hunt N SEED]\n");
    return 2;
}
