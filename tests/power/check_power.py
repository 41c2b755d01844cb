#!/usr/bin/python3
"""Checks calc::power, the calculation library's correctly rounded pow, and calc::exponential against high-precision
arithmetic.

  check_power.py [--emulator=wine] POWER_CHECK mpmath [COUNT [HUNT]]
      COUNT random powers of the loan formulas' kind and beyond, known hard cases, and the powers among HUNT random
      ones of the formulas' kind that the fast path could not round: every result must be the double nearest to the
      exact x^y (ties to even), the special cases those of C's pow; then COUNT / 2 exponentials e^x of rates and of
      the whole range, the limits and the special cases: each must be the double nearest to the exact e^x
  check_power.py POWER_CHECK glibc [COUNT]
      COUNT random powers of the formulas' kind next to the C library's pow: where the two differ, the C library's
      must be the misrounded one

POWER_CHECK is the built tests/power/power_check. The exact value is taken from mpmath (Debian's python3-mpmath) at
192 bits and more until its rounding is certain, or from exact rational arithmetic for the powers that lie on a
rounding boundary (a double, or halfway between two). Prints the counts; exits with 1 on any misrounded result.
"""

import math
import random
import struct
import subprocess
import sys
from fractions import Fraction

import mpmath
from mpmath import mp, mpf


def bits(x):
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def double(b):
    return struct.unpack("<d", struct.pack("<Q", b))[0]


def nearest_double(man, exp):
    """The double nearest to man * 2^exp (man > 0 an integer), ties to even, with subnormals and overflow."""
    top = man.bit_length() - 1 + exp
    if top > 1023:
        return math.inf
    if top <= -1076:  # below half the least subnormal
        return 0.0
    last = max(top - 52, -1074)
    drop = last - exp
    if drop <= 0:
        n = man << -drop
    else:
        n = man >> drop
        rest = man - (n << drop)
        half = 1 << (drop - 1)
        if rest > half or (rest == half and n & 1):
            n += 1
    if n == 1 << 53:
        n >>= 1
        last += 1
    if last + 52 > 1023:
        return math.inf
    return math.ldexp(n, last)  # exact: n < 2^53 and the result is representable


def fraction_nearest(v):
    """The double nearest to a positive Fraction."""
    n, d = v.numerator, v.denominator
    # n/d = man * 2^exp with man holding 60 more bits than needed, and a sticky bit for the rest.
    shift = 120 + d.bit_length() - n.bit_length()
    if shift >= 0:
        q, r = divmod(n << shift, d)
    else:
        q, r = divmod(n, d << -shift)
    man = (q << 1) | (1 if r else 0)
    return nearest_double(man, -shift - 1)


def certain_rounding(v, slack_bits):
    """The double nearest to the real number that v approximates within 2^-slack_bits relatively, or None."""
    man, exp = int(v.man), int(v.exp)
    k = slack_bits
    low = nearest_double(man * ((1 << k) - 1), exp - k)
    high = nearest_double(man * ((1 << k) + 1), exp - k)
    return low if low == high else None


def exact_boundary_power(x, y):
    """x^y as a Fraction when it is rational (x > 0), else None."""
    fx = Fraction(x)
    fy = Fraction(y)
    if fy.denominator == 1:
        if abs(fy.numerator) > 40000:
            return None
        return fx ** fy.numerator
    # y = n / 2^f: rational only if x is a 2^f-th power of a rational
    f = fy.denominator.bit_length() - 1
    root = fx
    for _ in range(f):
        num, den = root.numerator, root.denominator
        rn, rd = math.isqrt(num), math.isqrt(den)
        if rn * rn != num or rd * rd != den:
            return None
        root = Fraction(rn, rd)
    if abs(fy.numerator) > 40000:
        return None
    return root ** fy.numerator


def correctly_rounded_positive(x, y):
    """The double nearest to x^y for finite x > 0, y finite (the value and whether it needed exact arithmetic)."""
    for prec in (192, 400, 1000, 3000):
        mp.prec = prec
        v = mpf(x) ** mpf(y)
        r = certain_rounding(v, prec - 20)
        if r is not None:
            return r, False, v
    exact = exact_boundary_power(x, y)
    if exact is None:
        raise RuntimeError("undecided and not exact: %r ** %r" % (x, y))
    return fraction_nearest(exact), True, v


def is_integer(y):
    return math.isfinite(y) and y == math.floor(y)


def is_odd_integer(y):
    return is_integer(y) and abs(y) < 2 ** 53 and int(y) % 2 == 1


def expected_power(x, y):
    """The correctly rounded x^y with C's special cases (Annex F), and whether exact arithmetic decided it."""
    if y == 0 or x == 1:
        return 1.0, False, None
    if math.isnan(x) or math.isnan(y):
        return math.nan, False, None
    if math.isinf(y):
        if abs(x) == 1:
            return 1.0, False, None
        return (math.inf if (abs(x) < 1) == (y < 0) else 0.0), False, None
    if x == 0:
        odd = is_odd_integer(y)
        if y < 0:
            return (math.copysign(math.inf, x) if odd else math.inf), False, None
        return (x if odd else 0.0), False, None
    if math.isinf(x):
        odd = is_odd_integer(y)
        if x > 0:
            return (0.0 if y < 0 else math.inf), False, None
        if y < 0:
            return (-0.0 if odd else 0.0), False, None
        return (-math.inf if odd else math.inf), False, None
    negate = False
    if x < 0:
        if not is_integer(y):
            return math.nan, False, None
        negate = is_odd_integer(y)
        x = -x
    r, exact, v = correctly_rounded_positive(x, y)
    return (-r if negate else r), exact, v


def same(a, b):
    return (math.isnan(a) and math.isnan(b)) or bits(a) == bits(b)


EMULATOR = []


def tool(power_check, *arguments):
    """The power_check command, through the emulator when one is given (Wine for a Windows build)."""
    return EMULATOR + [power_check] + list(arguments)


def run_lines(power_check, cases, *arguments):
    text = "".join("%016x %016x\n" % (bits(x), bits(y)) for x, y in cases)
    out = subprocess.run(tool(power_check, *arguments), input=text, capture_output=True, text=True,
                         check=True).stdout
    rows = []
    for line in out.splitlines():
        p = line.split()
        approx = None
        if p[3] != "-":
            approx = (double(int(p[3], 16)), double(int(p[4], 16)), int(p[5]), double(int(p[6], 16)))
        rows.append((double(int(p[0], 16)), double(int(p[1], 16)), p[2] == "1", approx))
    return rows


# ---------------------------------------------------------------------------------------------------------------
# The cases.

def formula_cases(rnd, count):
    """Powers of the formulas' kind: (1 + i)^n, i from 10^-12 to 5 %/12 and larger rates, n up to 12,000."""
    cases = []
    for _ in range(count):
        kind = rnd.random()
        if kind < 0.55:
            i = 10 ** rnd.uniform(-12, math.log10(0.05 / 12))
        elif kind < 0.75:
            i = rnd.uniform(0, 0.3)
        elif kind < 0.85:
            i = 10 ** rnd.uniform(-1, 2)
        elif kind < 0.95:
            i = rnd.randint(1, 2500) / 100 / 100 / rnd.choice([1, 2, 4, 12, 52, 365])
        else:  # negative rates, down to nearly -100 %
            i = -(10 ** rnd.uniform(-10, -0.01))
        x = 1 + i
        e = rnd.random()
        if e < 0.4:
            y = float(rnd.randint(1, 12000))
        elif e < 0.6:
            y = -float(rnd.randint(1, 12000))
        elif e < 0.75:
            y = rnd.uniform(-12000, 12000)
        elif e < 0.85:
            y = rnd.randint(0, 100000) / 1000 * rnd.choice([1, 2, 4, 12, 52, 365])
        elif e < 0.95:  # effective rate: (1 + r/c)^c
            c = rnd.choice([1, 2, 4, 12, 52, 365, 8760, rnd.uniform(0.5, 1e6)])
            x = 1 + rnd.uniform(0, 0.5) / c
            y = c
        else:
            y = rnd.uniform(-3, 3)
        cases.append((x, y))
    return cases


def wide_cases(rnd, count):
    """Any finite doubles whose power neither overflows nor underflows by far, results near the limits included."""
    cases = []
    for _ in range(count):
        x = math.ldexp(rnd.uniform(1, 2), rnd.randint(-1074, 1023))
        if x == 0 or math.isinf(x):
            continue
        lx = math.log(x)
        if lx == 0:
            continue
        target = rnd.choice([rnd.uniform(-750, 712), rnd.uniform(-745.2, -744), rnd.uniform(-709, -707),
                             rnd.uniform(709, 709.9), rnd.uniform(-5, 5)])
        y = target / lx
        if rnd.random() < 0.3:
            y = float(round(y))
            if y == 0:
                continue
        if rnd.random() < 0.2:
            if is_integer(y):
                x = -x
        cases.append((x, y))
    return cases


def hard_cases(rnd):
    cases = []
    # Exact powers: powers of two over the whole range (subnormal, underflow to 0 and the tie at 2^-1075 included).
    for k in range(-1080, 1030):
        cases.append((2.0, float(k)))
        cases.append((0.5, float(k)))
    for e in (-1074, -1073, -1000, -537, -2, 3, 511, 1023):
        for y in (0.5, 0.25, 1.5, -0.5, 1 / 3, 2.0, -3.0, 0.75, 1.0 / 1024):
            cases.append((math.ldexp(1, e), y))
    # 1.5^n, 3^n, 5^n, 10^n, 0.1^n, 1.1^n: exact while they fit, then the first inexact ones; 3^34 is a midpoint.
    for base in (1.5, 3.0, 5.0, 7.0, 10.0, 0.1, 1.1, 1.25, 0.75, 1.0 + 2 ** -26, 1.0 - 2 ** -27, 1.0 + 2 ** -52):
        for n in range(1, 80):
            cases.append((base, float(n)))
            cases.append((base, -float(n)))
    # Squares, cubes and fourth powers that are exact or halfway between two doubles, and their roots.
    for _ in range(3000):
        m = rnd.randrange(1 << 26, 1 << 27) | 1
        cases.append((math.ldexp(m, rnd.randint(-60, 20)), 2.0))
        c = rnd.randrange(1 << 17, 1 << 18) | 1
        cases.append((math.ldexp(c, rnd.randint(-40, 20)), 3.0))
        q = rnd.randrange(1 << 13, 1 << 14) | 1
        cases.append((math.ldexp(q, rnd.randint(-40, 20)), 4.0))
        s = rnd.randrange(1 << 25, 1 << 26) | 1
        sq = float(s * s)
        cases.append((sq, 0.5))
        cases.append((sq, 1.5))
        cases.append((sq, -0.5))
        cases.append((float(q ** 4), 0.25))
        cases.append((float(q ** 4), 0.75))
        cases.append((float(q ** 4), 1.25))
        cases.append((-math.ldexp(m, rnd.randint(-60, 20)), 2.0))
        cases.append((-math.ldexp(c, rnd.randint(-40, 20)), 3.0))
    cases.append((134217727.0, 2.0))
    cases.append((3.0, 34.0))
    # Near the limits: overflow to inf, the last normal, the subnormals and the underflow to 0.
    for t in (709.78271289338397, 709.782712893384, 709.7827128933839, -708.39641853226408, -708.3964185322641,
              -744.44007192138122, -745.13321910194110, -745.1332191019411, -745.13321910194122):
        for x in (2.0, 1.0001, 1.1, 0.9, 1e-300, 1 + 2 ** -40):
            y = t / math.log(x)
            for k in range(-3, 4):
                cases.append((x, y + k * abs(y) * 2 ** -52))
    # Inputs that C libraries have found tricky.
    for x, y in (("0x1.0853408534085p-2", "0x1.0d148e03bcba8p-1"), ("0x1.65fbd65fbd657p-1", "0x1.f10d148e03bb6p+1"),
                 ("0x1.c046a084d2e12p-1", "0x1.1f9p+12"), ("0x1.ae37ed1670326p-1", "0x1.f967df66a202p-1"),
                 ("0x1.ffffffffffffcp-1", "0x1.fffffffffffffp-2"), ("0x1.f558a88a8aadep-1", "0x1.88ap+12"),
                 ("0x1.e84d32731e593p-1", "0x1.2cb8p+13")):
        cases.append((float.fromhex(x), float.fromhex(y)))
    # Negative bases: integer exponents (the sign) and fractional ones (NaN).
    for _ in range(2000):
        x = -rnd.uniform(0.5, 2) * 10 ** rnd.uniform(-3, 3)
        cases.append((x, float(rnd.randint(-300, 300))))
        cases.append((x, rnd.uniform(-300, 300)))
    # The special cases of C's pow.
    specials = [0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 2.0, -2.0, 3.0, -3.0, math.inf, -math.inf, math.nan, 5e-324,
                -5e-324, 1.7976931348623157e308, 2.5, -2.5, 1e-310]
    for x in specials:
        for y in specials:
            cases.append((x, y))
    return cases


def check_mpmath(power_check, count, hunt_count):
    rnd = random.Random(20261213)
    groups = [("formula powers", formula_cases(rnd, count)),
              ("wide powers", wide_cases(rnd, count // 4)),
              ("hard cases", hard_cases(rnd))]
    # Powers that the fast path could not round (hunted with power_check hunt): as near a rounding boundary as
    # random powers of the formulas' kind come.
    hunted = subprocess.run(tool(power_check, "hunt", str(hunt_count), "20261213"), capture_output=True, text=True,
                            check=True).stdout.split("\n")
    groups.append(("slow-path hunt", [(double(int(a, 16)), double(int(b, 16)))
                                      for a, b in (line.split() for line in hunted if line and not
                                                   line.startswith("count"))]))
    fma = subprocess.run(tool(power_check, "fma"), capture_output=True, text=True, check=True).stdout.strip()
    print("the fast path's copy with fused multiply-add: %s" % ("checked too" if fma == "yes" else
                                                               "not on this processor"))
    failures = 0
    total = 0
    worst_ratio = 0.0
    worst_error = 0.0
    for name, cases in groups:
        rows = run_lines(power_check, cases)
        plain_rows = run_lines(power_check, cases, "plain") if fma == "yes" else rows
        bad = slow = exact_needed = glibc_wrong = 0
        for (x, y), (ours, glibc, took_slow, approx), plain in zip(cases, rows, plain_rows):
            want, exact, v = expected_power(x, y)
            exact_needed += exact
            slow += took_slow
            copies = [(ours, "", approx)] + ([(plain[0], " (without fma)", plain[3])] if fma == "yes" else [])
            for result, copy, _ in copies:
                if not same(result, want):
                    bad += 1
                    if failures < 30:
                        print("MISROUNDED%s: power(%s, %s) = %s, correctly rounded %s" %
                              (copy, x.hex(), y.hex(), result.hex(), want.hex()))
                    failures += 1
            if not same(glibc, want):
                glibc_wrong += 1
            for _, _, approximation in copies:
                if approximation is None or v is None or v == 0 or x <= 0:
                    continue
                hi, lo, e, bound = approximation
                mp.prec = 200
                a = (mpf(hi) + mpf(lo)) * mpf(2) ** e
                err = abs(a / v - 1)
                worst_error = max(worst_error, float(err))
                worst_ratio = max(worst_ratio, float(err / mpf(bound)))
        total += len(cases)
        print("%-16s %8d powers, %d misrounded; slow path %d, decided by exact arithmetic %d; the C library's pow "
              "misrounded %d" % (name, len(cases), bad, slow, exact_needed, glibc_wrong))
    print("fast path: largest relative error met 2^%.1f, at most %.2g of the bound its rounding test assumes" %
          (math.log2(worst_error) if worst_error else -math.inf, worst_ratio))
    print("total %d powers%s, %d misrounded" % (total, ", each by both copies of the fast path" if fma == "yes" else "",
                                                failures))
    failures += check_exponentials(power_check, count // 2, fma)
    return 1 if failures or worst_ratio >= 1 else 0


def exponential_cases(rnd, count):
    """Exponents of the continuously compounded rate (r = rate / 100, typed rates up to 1000 %) and of the whole
    range, results near the overflow and in the subnormals, tiny exponents and the special cases."""
    cases = []
    for _ in range(count):
        kind = rnd.random()
        if kind < 0.4:
            cases.append(rnd.randint(1, 100000) / 100 / 100)  # typed with two decimals
        elif kind < 0.6:
            cases.append(rnd.uniform(0, 10))
        elif kind < 0.9:
            cases.append(rnd.uniform(-746, 710))
        else:
            cases.append(math.copysign(2 ** rnd.uniform(-70, 0), rnd.random() - 0.5))
    for limit in (709.782712893384, -708.3964185322641, -745.1332191019411, -744.4400719213812, 2 ** -54,
                  -2 ** -54, 2 ** -60):
        for k in range(-4, 5):
            cases.append(limit + k * abs(limit) * 2 ** -52)
    cases.extend(float(k) for k in range(-746, 711))
    cases.extend([0.0, -0.0, math.inf, -math.inf, math.nan, 5e-324, -5e-324, 1e-300, 710.0, -746.0])
    return cases


def expected_exponential(x):
    if math.isnan(x):
        return math.nan
    if math.isinf(x):
        return math.inf if x > 0 else 0.0
    if x == 0:
        return 1.0
    for prec in (192, 400, 1000):
        mp.prec = prec
        r = certain_rounding(mpmath.exp(mpf(x)), prec - 20)
        if r is not None:
            return r
    raise RuntimeError("undecided: exp(%r)" % x)


def check_exponentials(power_check, count, fma):
    cases = exponential_cases(random.Random(20261214), count)
    text = "".join("%016x\n" % bits(x) for x in cases)
    copies = [("", [])] + ([(" (without fma)", ["plain"])] if fma == "yes" else [])
    failures = 0
    for copy, options in copies:
        out = subprocess.run(tool(power_check, "exp", *options), input=text, capture_output=True, text=True,
                             check=True).stdout.splitlines()
        slow = bad = 0
        for x, line in zip(cases, out):
            result, took_slow = line.split()
            result = double(int(result, 16))
            slow += took_slow == "1"
            want = expected_exponential(x)
            if not same(result, want):
                if failures < 30:
                    print("MISROUNDED%s: exponential(%s) = %s, correctly rounded %s" % (copy, x.hex(), result.hex(),
                                                                                      want.hex()))
                failures += 1
                bad += 1
        print("exponentials%-14s %6d, %d misrounded; slow path %d" % (copy, len(cases), bad, slow))
    return failures


def check_glibc(power_check, count):
    out = subprocess.run(tool(power_check, "glibc", str(count), "20261213"), capture_output=True, text=True,
                         check=True).stdout.splitlines()
    summary = out[-1].split()
    differ = int(summary[3])
    ours_right = glibc_wrong_too = ours_wrong = 0
    for line in out[:-1]:
        xb, yb, rb, gb = (int(t, 16) for t in line.split())
        x, y, ours, glibc = double(xb), double(yb), double(rb), double(gb)
        want, _, _ = expected_power(x, y)
        if same(ours, want) and not same(glibc, want):
            ours_right += 1
        else:
            ours_wrong += 1
            print("NOT glibc's misrounding: pow(%s, %s): ours %s, glibc %s, correctly rounded %s" %
                  (x.hex(), y.hex(), ours.hex(), glibc.hex(), want.hex()))
    print("%d random powers of the formulas' kind: %d differ from glibc's pow, every one of them glibc's "
          "misrounding: %s (%d); slow path taken %s times" %
          (count, differ, "yes" if ours_wrong == 0 else "NO", ours_right, summary[5]))
    return 1 if ours_wrong else 0


def main():
    args = sys.argv[1:]
    if args and args[0].startswith("--emulator="):
        EMULATOR.extend(part for part in args.pop(0)[len("--emulator="):].split(";") if part)
    power_check, mode = args[0], args[1]
    if mode == "mpmath":
        return check_mpmath(power_check, int(args[2]) if len(args) > 2 else 150000,
                            int(args[3]) if len(args) > 3 else 20000000)
    if mode == "glibc":
        return check_glibc(power_check, int(args[2]) if len(args) > 2 else 10000000)
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
