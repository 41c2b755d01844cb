#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into tests/fuzz/corpus/<target>/, one meaningful input a file.

The binary inputs follow the layouts described at the top of fuzz_format_fixed.cpp, fuzz_calculate.cpp and, for
the regional settings, fuzzsupport.h; run this again after changing one of them."""

import math
import os
import struct
from decimal import Decimal, getcontext
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
GROUP_SIZES = [0, 1, 2, 3, 4, 5, 7, 9, 100, 2**31 - 1]
NEGATIVE_FORMS = ["(1.1)", "-1.1", "- 1.1", "1.1-", "1.1 -"]
DECIMAL_SYMBOLS = [".", ",", "", "\u066b", "\u00b7", "'", " ", "dec"]
GROUP_SYMBOLS = [",", ".", "", "\u202f", "\u00a0", "'", " ", "\u066c", "--"]


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


def exact_decimal(fraction):
    """The exact decimal expansion of a fraction whose denominator is a power of two."""
    getcontext().prec = 2000
    k = fraction.denominator.bit_length() - 1
    assert fraction.denominator == 1 << k
    return format(Decimal(fraction.numerator) * Decimal(5) ** k / Decimal(10) ** k, "f")


def symbol(text, choices):
    if text in choices:
        return bytes([choices.index(text)])
    raw = text.encode()
    return bytes([255, len(raw)]) + raw


def settings(decimal=".", group=",", primary=3, secondary=3, leading_zero=True, negative="-1.1", english=False):
    if english:
        return bytes([0])
    return (bytes([1]) + symbol(decimal, DECIMAL_SYMBOLS) + symbol(group, GROUP_SYMBOLS) +
            bytes([GROUP_SIZES.index(primary), GROUP_SIZES.index(secondary),
                   int(leading_zero) | NEGATIVE_FORMS.index(negative) << 1]))


EN_US = settings(english=True)


def decimals_bytes(decimals):
    if -2 <= decimals <= 9:
        return bytes([decimals + 2])
    return bytes([200]) + struct.pack("<H", decimals + 8)


def as_double(value, decimals, settings_bytes):
    return bytes([0]) + decimals_bytes(decimals) + struct.pack("<d", value) + bytes([0]) + settings_bytes


def as_integer(way, integer, decimals, settings_bytes, power=0):
    return bytes([way]) + decimals_bytes(decimals) + struct.pack("<q", integer << 10) + bytes([power]) + settings_bytes


def read_number():
    seeds = {
        "grouping-stops": "1,000",
        "per-cent": "12.5 %",
        "blanks-everywhere": " \t\n- 1\t2 .\n5 e \t1 ",
        "hexadecimal": "&HFFFF",
        "hexadecimal-blanks": "& h 1F",
        "hexadecimal-rounding": "&H20000000000001" + "0000000001",
        "octal": "&O777",
        "exponent": "1.5e3",
        "exponent-d": "25D-1",
        "exponent-sign-no-digits": "7e+x",
        "too-large": "1e400",
        "smallest-subnormal": "5e-324",
        "negative-zero": "-0",
        "point-first": "-.5",
        "leading-zeros-and-exponent": "0." + "0" * 300 + "1e301",
        # Exactly halfway between two doubles: ties go to the even one, and the longest of these decides on
        # hundreds of digits.
        "halfway-after-one": exact_decimal(Fraction(1) + Fraction(1, 2**53)),
        "halfway-smallest-subnormals": exact_decimal(Fraction(3, 2**1075)),
        "halfway-largest-subnormal": exact_decimal(Fraction(2**53 - 1, 2**1075)),
        "halfway-to-overflow": exact_decimal(Fraction((2**54 - 1) * 2**970)),
    }
    for name, text in seeds.items():
        write("read_number", name, text)


def format_fixed():
    write("format_fixed", "en-US-amount", as_double(1647.0095, 2, EN_US))
    write("format_fixed", "en-US-rate", as_double(5.11618978817, 4, EN_US))
    write("format_fixed", "stored-below-2.675", as_integer(2, 2675, 2, EN_US, power=3))
    write("format_fixed", "stored-above-999.995", as_integer(2, 999995, 2, EN_US, power=3))
    write("format_fixed", "tie-0.125", as_integer(1, 1, 2, EN_US))
    write("format_fixed", "tie-minus-2.5-no-decimals", as_integer(1, -5, 0, EN_US))
    write("format_fixed", "1e23-all-digits", as_double(1e23, 2, EN_US))
    write("format_fixed", "largest-double", as_double(1.7976931348623157e308, 2, EN_US))
    write("format_fixed", "smallest-subnormal-exactly", as_double(5e-324, 1100, EN_US))
    write("format_fixed", "nan", as_double(math.nan, 2, EN_US))
    write("format_fixed", "minus-infinity", as_double(-math.inf, 2, EN_US))
    write("format_fixed", "rounds-to-zero-no-sign", as_double(-0.001, 2, settings(negative="(1.1)")))
    write("format_fixed", "hindi-groups", as_double(1234567.89, 2, settings(secondary=2)))
    write("format_fixed", "french-narrow-space", as_double(-1234567.891, 2, settings(",", "\u202f", negative="1.1 -")))
    write("format_fixed", "german", as_double(-0.5, 2, settings(",", ".")))
    write("format_fixed", "no-leading-zero", as_double(-0.5, 2, settings(leading_zero=False, negative="- 1.1")))
    write("format_fixed", "one-group", as_double(1234567, 0, settings(secondary=0, negative="1.1-")))
    write("format_fixed", "odd-symbols", as_double(-98765.4321, 3, settings("\u2396\u2396", "\u00b7\u00b7", 1, 4)))
    write("format_fixed", "power-of-two", as_integer(3, 12345, 9, settings(group=""), power=140))


def field_text(text):
    raw = text.encode()
    return bytes([0, len(raw)]) + raw


def field_double(value):
    return bytes([1]) + struct.pack("<d", value)


def field_integer(value):
    return bytes([2]) + struct.pack("<b", value)


def calculate_input(kind, fields, settings_bytes=EN_US):
    data = bytes([kind]) + settings_bytes
    for f in fields:
        data += f if isinstance(f, bytes) else field_text(f)
    return data


def calculate():
    simple, compound, effective, amortized, remaining = range(5)
    seeds = {
        "simple": (simple, ["1000", "5", "2", ""]),
        "simple-as-typed": (simple, ["1,000", "12.5 %", "2 years", ""]),
        "simple-unused-field-too-large": (simple, ["1000", "5", "2", "1e400"]),
        "simple-product-overflows": (simple, [field_double(1e308), "1000", field_integer(1), ""]),
        "compound-monthly": (compound, ["1000", "5", "10", field_integer(12)]),
        "compound-no-compoundings": (compound, ["1000", "5", "10", field_integer(0)]),
        "compound-negative-fractional-power": (compound, ["1000", "-300", "0.5", "1"]),
        "effective-rate": (effective, ["5", "12", "", ""]),
        "effective-rate-overflows": (effective, ["1e300", "12", "", ""]),
        "amortized-loan": (amortized, ["200000", "6", "360", ""]),
        "amortized-zero-rate": (amortized, ["200000", "0", "360", ""]),
        "remaining-balance": (remaining, ["1199.10", "6", "360", "60"]),
        "remaining-too-large": (remaining, ["1199.10", "6", "1.8e308", "60"]),
    }
    for name, (kind, fields) in seeds.items():
        write("calculate", name, calculate_input(kind, fields))
    write("calculate", "compound-german", calculate_input(compound, ["1000", "5", "10", "12"], settings(",", ".")))
    # With what-if entries after the fields: extra each month, from, one-time extra, with, deposit, within.
    what_if = {
        "amortized-extra-each-month": (amortized, ["200000", "6", "360", ""], ["200", "", "", "", "", "20"]),
        "amortized-one-time-extra": (amortized, ["200000", "6", "1200", ""], ["", "", "10000", "13", "", "50"]),
        "amortized-extra-after-payoff": (amortized, ["200000", "6", "360", ""], ["200", "", "100", "300", "", ""]),
        "remaining-extra-from-later": (remaining, ["1199.10", "6", "360", "60"], ["100", "100", "", "", "", "10"]),
        "compound-deposit": (compound, ["1000", "5", "2.5", "12"], ["", "", "", "", "100", ""]),
        "compound-deposit-overflows": (compound, ["1000", "50", "1000", "12"], ["", "", "", "", "1e12", ""]),
    }
    for name, (kind, fields, entries) in what_if.items():
        write("calculate", name, calculate_input(kind, fields + entries))
    # With rate changes after the entries: their count, then each one's from, rate and over.
    rate_changes = {
        "amortized-rate-change": (amortized, ["200000", "6", "360", ""], [["61", "7.5", ""]]),
        "amortized-two-changes": (amortized, ["200000", "6", "360", ""], [["121", "9", ""], ["61", "7.5", ""]]),
        "amortized-refinanced": (amortized, ["200000", "6", "360", ""], [["61", "5", "360"]]),
        "amortized-change-too-large": (amortized, ["200000", "6", "360", ""], [["61", "1e300", ""]]),
        "remaining-five-changes": (remaining, ["1199.10", "6", "360", "60"],
                                   [["61", "7", ""], ["100", "8", "120"], ["150", "9", ""], ["179", "4", ""],
                                    ["180", "5", "1000"]]),
    }
    for name, (kind, fields, changes) in rate_changes.items():
        entries = ["200", "", "", "", "", "20"] if kind == amortized else [""] * 6
        data = calculate_input(kind, fields + entries) + bytes([len(changes)])
        for change in changes:
            data += b"".join(field_text(text) for text in change)
        write("calculate", name, data)
    write("calculate", "effective-negative-parentheses",
          calculate_input(effective, ["-5", "12", "", ""], settings(negative="(1.1)")))


if __name__ == "__main__":
    read_number()
    format_fixed()
    calculate()
