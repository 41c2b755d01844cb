#!/usr/bin/python3
"""Writes a large, seeded set of cases for calc-cases (calc_cases.cpp tells the format), one per line.

  generate_cases.py [--count N] [--seed S] [--schedules M] OUTPUT

The same count and seed give the same file, byte for byte. The cases mix every calculator and several regional
settings with what people type and what they should not: realistic and extreme loans, typed numbers with decimals,
grouping, blanks, per cent signs and exponents, &H and &O integers, empty fields, junk and invalid UTF-8, numbers
too large for a double, long digit strings and values that lie halfway between two results. After them come M
tables behind results (kinds 5 to 9; count / 100 unless given): mostly realistic loans and savings, every row of
which is compared, and some entries that the tables refuse; then M / 2 loans and savings with what-if entries
(extra payments, one-time extras, deposits, years to pay off within), mostly sensible, some wrong; then M / 4 loans
whose rate changes, one to five times, with what-if entries or none.
"""

import argparse
import random

# name: decimal symbol, group symbol, primary and secondary group size, leading zero, negative form
# (negative forms: 0 (1.1), 1 -1.1, 2 - 1.1, 3 1.1-, 4 1.1 -)
SETTINGS = {
    "en-US": (".", ",", 3, 3, 1, 1),
    "de-DE": (",", ".", 3, 3, 1, 1),
    "fr-FR": (",", "\u202f", 3, 3, 1, 1),
    "de-CH": (".", "\u2019", 3, 3, 1, 1),
    "hi-IN": (".", ",", 3, 2, 1, 1),
    "no-grouping": (".", "", 3, 3, 1, 1),
    "one-group": (".", ",", 3, 0, 1, 1),
    "no-leading-zero, (1.1)": (".", ",", 3, 3, 0, 0),
    "- 1.1": (",", " ", 3, 3, 1, 2),
    "1.1-": (".", ",", 3, 3, 1, 3),
    "1.1 -": (".", ",", 3, 3, 0, 4),
    "odd symbols": ("<dec>", "--", 4, 1, 0, 0),
}

KINDS = range(5)
# Fields each calculator reads: Simple 3, Compound 4, Effective 2, Amortized 3, Remaining 4.
FIELDS_USED = [3, 4, 2, 3, 4]


def escape(text):
    out = []
    for byte in text.encode("utf-8", "surrogateescape"):
        c = chr(byte)
        if c == "\\":
            out.append("\\\\")
        elif c == "\t":
            out.append("\\t")
        elif c == "\n":
            out.append("\\n")
        elif c == "\r":
            out.append("\\r")
        elif byte < 0x20 or byte >= 0x7f:
            out.append("\\x%02x" % byte)
        else:
            out.append(c)
    return "".join(out)


def decimal_text(rnd, value, decimals):
    return "%.*f" % (decimals, value)


def typed_number(rnd):
    """A number as someone might type it."""
    k = rnd.random()
    if k < 0.3:
        return str(rnd.randint(0, 10 ** rnd.randint(1, 9)))
    if k < 0.55:
        return decimal_text(rnd, rnd.uniform(0, 10 ** rnd.randint(0, 8)), rnd.randint(1, 6))
    if k < 0.6:
        return "-" + decimal_text(rnd, rnd.uniform(0, 10 ** rnd.randint(0, 6)), rnd.randint(0, 3))
    if k < 0.65:
        return "{:,}".format(rnd.randint(1000, 10 ** 9))  # grouping stops the reading
    if k < 0.7:
        return rnd.choice(["", "+", " "]) + str(rnd.randint(1, 99)) + rnd.choice(["%", " %", "% ", " percent"])
    if k < 0.75:
        return " ".join(str(rnd.randint(0, 999)) for _ in range(rnd.randint(2, 4)))  # blanks inside
    if k < 0.8:
        return "$" + str(rnd.randint(1, 99999))
    if k < 0.85:
        return "." + str(rnd.randint(0, 99999))
    if k < 0.9:
        return str(rnd.randint(0, 999)) + "." + rnd.choice(["", "5", "05", "125", "005"])
    return decimal_text(rnd, rnd.uniform(0, 100), 2).replace(".", rnd.choice([",", ".", "..", ". "]))


def exponent_number(rnd):
    mantissa = rnd.choice([str(rnd.randint(1, 99)), decimal_text(rnd, rnd.uniform(0, 10), rnd.randint(1, 17)),
                           "." + str(rnd.randint(1, 9999)), str(rnd.randint(1, 9)) + "."])
    letter = rnd.choice("eEdD")
    sign = rnd.choice(["", "+", "-"])
    exponent = rnd.choice([str(rnd.randint(0, 30)), str(rnd.randint(0, 400)), str(rnd.randint(290, 330)),
                           "", "0" * rnd.randint(1, 30) + str(rnd.randint(1, 400)), str(rnd.randint(300, 99999))])
    text = mantissa + letter + sign + exponent
    if rnd.random() < 0.1:
        text = text + rnd.choice(["x", "e5", " 1", "+"])
    if rnd.random() < 0.1:
        text = rnd.choice(["-", "+", " "]) + text
    return text


def radix_number(rnd):
    prefix = rnd.choice(["&H", "&h", "&O", "&o"])
    hex_digits = "0123456789abcdefABCDEF"
    oct_digits = "01234567"
    digits = hex_digits if prefix in ("&H", "&h") else oct_digits
    length = rnd.choice([0, 1, 2, 4, 8, 16, 17, 20, 64, 255, 256, 257, 300, 350])
    text = prefix + "".join(rnd.choice(digits) for _ in range(length))
    if rnd.random() < 0.2:
        text = prefix + "0" * rnd.randint(1, 300) + "".join(rnd.choice(digits) for _ in range(rnd.randint(1, 20)))
    if rnd.random() < 0.2:
        text += rnd.choice(["g", "8", "9", ".5", " 1", "&H1"])
    return text


def junk(rnd):
    k = rnd.random()
    if k < 0.3:
        return "".join(chr(rnd.randint(32, 126)) for _ in range(rnd.randint(1, 12)))
    if k < 0.5:
        raw = bytes(rnd.randint(0, 255) for _ in range(rnd.randint(1, 12)))
        return raw.decode("utf-8", "surrogateescape")
    if k < 0.6:
        return rnd.choice(["\r5", "5\x007", "\u00a05", "1\u00a0000", "\ufeff12", "\u0661\u0662", "\u202f5"])
    if k < 0.7:
        return rnd.choice(["abc", "-", "--5", "e5", ".", "+-1", "nan", "inf", "Infinity", "0x10", "1_000"])
    if k < 0.85:
        return " \t\n".join(str(rnd.randint(0, 9)) for _ in range(rnd.randint(2, 6)))
    return "\t" * rnd.randint(1, 3) + str(rnd.randint(0, 100)) + "\n" * rnd.randint(0, 2)


def long_digits(rnd):
    k = rnd.random()
    if k < 0.4:
        return str(rnd.randint(0, 9)) + "." + "".join(rnd.choice("0123456789") for _ in range(rnd.randint(20, 900)))
    if k < 0.6:
        return "".join(rnd.choice("0123456789") for _ in range(rnd.randint(16, 330)))
    if k < 0.8:
        # Halfway between two doubles, or a digit past it.
        return rnd.choice(["1.00000000000000011102230246251565404236316680908203125",
                           "1.00000000000000011102230246251565404236316680908203124",
                           "1.00000000000000011102230246251565404236316680908203126",
                           "9007199254740993", "9007199254740995", "2.675", "0.125", "1.005", "0.045"])
    return "0." + "0" * rnd.randint(300, 340) + str(rnd.randint(1, 99999))


def blank(rnd):
    return rnd.choice(["", "", " ", "\t", "  ", "\n"])


def any_field(rnd):
    k = rnd.random()
    if k < 0.35:
        return typed_number(rnd)
    if k < 0.5:
        return exponent_number(rnd)
    if k < 0.6:
        return radix_number(rnd)
    if k < 0.72:
        return junk(rnd)
    if k < 0.82:
        return long_digits(rnd)
    return blank(rnd)


def money(rnd, low, high, decimals=2):
    return "%.*f" % (decimals, rnd.uniform(low, high))


def realistic_loan(rnd, kind):
    principal = money(rnd, 100, rnd.choice([10000, 500000, 10000000]))
    rate = "%.*f" % (rnd.randint(0, 3), rnd.uniform(0.01, 30))
    if kind == 0:
        return [principal, rate, str(rnd.randint(1, 50)), ""]
    if kind == 1:
        return [principal, rate, rnd.choice([str(rnd.randint(1, 50)), "%.1f" % rnd.uniform(0.5, 50)]),
                str(rnd.choice([1, 2, 4, 12, 52, 365]))]
    if kind == 2:
        return [rate, str(rnd.choice([1, 2, 4, 12, 52, 365, 8760])), "", ""]
    payments = rnd.choice([12, 24, 36, 48, 60, 120, 180, 240, 360, 480, rnd.randint(1, 600)])
    if kind == 3:
        return [principal, rate, str(payments), ""]
    return [money(rnd, 10, 20000), rate, str(payments), str(rnd.randint(0, payments))]


def extreme_number(rnd):
    return rnd.choice([
        "%.17g" % (10 ** rnd.uniform(-320, 308)),
        "-%.17g" % (10 ** rnd.uniform(-320, 308)),
        "%.17g" % rnd.uniform(-1e6, 1e6),
        str(rnd.randint(-10 ** 6, 10 ** 6)),
        "%.17g" % (10 ** rnd.uniform(-12, 4)),
        "1e%d" % rnd.randint(-330, 310),
        "0", "-0", "1", "-1", "100", "-100", "12000", "1e3", "1e308", "1.7976931348623157e308", "4.9e-324",
    ])


def extreme_loan(rnd, kind):
    fields = [extreme_number(rnd) for _ in range(4)]
    if rnd.random() < 0.5:  # a sensible shape with one or two extreme fields
        base = realistic_loan(rnd, kind)
        for i in rnd.sample(range(4), rnd.randint(1, 2)):
            base[i] = fields[i]
        return base
    return fields


def formula_edge(rnd, kind):
    """Loans whose powers are long: tiny rates, thousands of periods, the issue's cases."""
    rate = rnd.choice(["%.17g" % (10 ** rnd.uniform(-10, 0.7)), "%.4f" % rnd.uniform(0, 5),
                       str(rnd.randint(1, 99)), "%.17g" % rnd.uniform(-99, 300)])
    n = rnd.choice([str(rnd.randint(1, 12000)), "%.3f" % rnd.uniform(0, 1000), "1e3", str(rnd.randint(1, 100))])
    per = str(rnd.choice([1, 2, 4, 12, 52, 365, 8760, rnd.randint(1, 100000)]))
    principal = rnd.choice([money(rnd, 1, 1e7), "%.17g" % (10 ** rnd.uniform(-5, 300)), "1000", "854974.56"])
    if kind == 1:
        return [principal, rate, n, per]
    if kind == 2:
        return [rate, per, "", ""]
    if kind == 3:
        return [principal, rate, n, ""]
    if kind == 4:
        return [principal, rate, n, str(rnd.randint(0, 12000))]
    return [principal, rate, n, ""]


FIXED = [
    (1, ["1000", "2", "1e3", "4"]),
    (1, ["854974.56", "23", "43", "12"]),
    (1, ["1000", "5", "10", "12"]),
    (2, ["5", "12", "", ""]),
    (3, ["200000", "6", "360", ""]),
    (4, ["1199.10", "6", "360", "60"]),
    (0, ["1000", "5", "2", ""]),
]


def schedule_fields(rnd, kind):
    """Entries for the table behind a result: mostly realistic, some at the limits or refused."""
    k = rnd.random()
    if k < 0.75:
        fields = realistic_loan(rnd, kind)
        if kind in (3, 4) and rnd.random() < 0.2:  # up to the most payments
            fields[2] = str(rnd.choice([1200, 1199, rnd.randint(600, 1200)]))
            if kind == 4:
                fields[3] = str(rnd.randint(0, int(fields[2])))
        return fields
    if k < 0.85:
        return formula_edge(rnd, kind)
    return extreme_loan(rnd, kind)


def what_if_entries(rnd, kind, fields):
    """What-if entries for a table: extra each month, from, one-time extra, with, deposit, within."""
    try:
        payments = int(fields[2])
        first = int(fields[3]) + 1 if kind == 4 else 1
    except ValueError:
        payments, first = 360, 1
    payment = lambda: str(rnd.randint(first, max(first, payments)))  # noqa: E731
    entries = [""] * 6
    if kind in (3, 4):
        if rnd.random() < 0.7:
            entries[0] = money(rnd, 0, rnd.choice([50, 500, 5000]), rnd.choice([0, 2]))
            entries[1] = rnd.choice(["", payment()])
        if rnd.random() < 0.4:
            entries[2] = money(rnd, 0, rnd.choice([1000, 100000]))
            entries[3] = rnd.choice(["", payment()])
        if rnd.random() < 0.5:  # mostly within the loan's term
            term = max(1, payments - first + 1) / 12
            entries[5] = rnd.choice(["%.2f" % rnd.uniform(0, term)] * 3 + [str(rnd.randint(1, 40))])
    else:
        entries[4] = money(rnd, 0, rnd.choice([100, 1000, 100000]), rnd.choice([0, 2]))
    if rnd.random() < 0.1:  # something wrong, or at the limits
        entries[rnd.randrange(6)] = rnd.choice([any_field(rnd), extreme_number(rnd), "-5", "0", "1e13"])
    return entries


def rate_changes(rnd, kind, fields):
    """One to five rate changes for a loan, each from, rate and over: mostly within the term, some wrong."""
    try:
        payments = int(fields[2])
        first = int(fields[3]) + 1 if kind == 4 else 1
    except ValueError:
        payments, first = 360, 1
    changes = []
    for _ in range(rnd.randint(1, 5)):
        start = str(rnd.randint(first, max(first, payments))) if rnd.random() < 0.9 else ""
        rate = rnd.choice([decimal_text(rnd, rnd.uniform(0.5, 15), rnd.randint(0, 3)), str(rnd.randint(1, 12))])
        over = ""
        if rnd.random() < 0.3:
            over = str(rnd.randint(1, max(1, 1200 - (int(start) if start else first) + 1)))
        change = [start, rate, over]
        if rnd.random() < 0.05:  # something wrong, or at the limits
            change[rnd.randrange(3)] = rnd.choice([any_field(rnd), extreme_number(rnd), "-5", "0", "1e300", "1201"])
        changes += change
    return changes


def generate(count, seed, schedules=None):
    rnd = random.Random(seed)
    names = list(SETTINGS)
    lines = []

    def add(kind, fields, setting):
        dec, group, primary, secondary, lead, neg = SETTINGS[setting]
        columns = [str(kind), dec, group, str(primary), str(secondary), str(lead), str(neg)] + fields
        lines.append("\t".join(escape(c) for c in columns))

    for kind, fields in FIXED:
        for setting in names:
            add(kind, fields, setting)
    while len(lines) < count:
        kind = rnd.choice(KINDS)
        k = rnd.random()
        if k < 0.3:
            fields = realistic_loan(rnd, kind)
        elif k < 0.45:
            fields = extreme_loan(rnd, kind)
        elif k < 0.6:
            fields = formula_edge(rnd, kind)
        elif k < 0.85:
            fields = realistic_loan(rnd, kind)
            for i in rnd.sample(range(FIELDS_USED[kind]), rnd.randint(1, FIELDS_USED[kind])):
                fields[i] = any_field(rnd)
        else:
            fields = [any_field(rnd) for _ in range(4)]
        add(kind, fields, rnd.choice(names))
    # The tables come after, from a generator of their own, so that the cases above stay as they were.
    rnd = random.Random(seed + 1)
    for kind, fields in FIXED:
        add(kind + 5, fields, "en-US")
    for _ in range(count // 100 if schedules is None else schedules):
        kind = rnd.choice(KINDS)
        add(kind + 5, schedule_fields(rnd, kind), rnd.choice(names))
    # And the tables with what-if entries, from a generator of their own again.
    rnd = random.Random(seed + 2)
    add(3 + 5, ["200000", "6", "360", "", "200", "", "10000", "13", "", "20"], "en-US")
    add(1 + 5, ["1000", "5", "10", "12", "", "", "", "", "100", ""], "en-US")
    for _ in range((count // 100 if schedules is None else schedules) // 2):
        kind = rnd.choice([1, 3, 4])
        fields = realistic_loan(rnd, kind)
        add(kind + 5, fields + what_if_entries(rnd, kind, fields), rnd.choice(names))
    # And loans whose rate changes, with what-if entries or none, from a generator of their own again.
    rnd = random.Random(seed + 3)
    add(3 + 5, ["200000", "6", "360", ""] + [""] * 6 + ["61", "7.5", "", "121", "9", ""], "en-US")
    add(4 + 5, ["1199.10", "6", "360", "60", "100", "", "", "", "", "10"] + ["121", "7.5", "120"], "de-DE")
    for _ in range((count // 100 if schedules is None else schedules) // 4):
        kind = rnd.choice([3, 4])
        fields = realistic_loan(rnd, kind)
        entries = what_if_entries(rnd, kind, fields) if rnd.random() < 0.4 else [""] * 6
        add(kind + 5, fields + entries + rate_changes(rnd, kind, fields), rnd.choice(names))
    return "".join(line + "\n" for line in lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--count", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=18)
    parser.add_argument("--schedules", type=int)
    parser.add_argument("output")
    args = parser.parse_args()
    with open(args.output, "w", encoding="ascii", newline="\n") as f:
        f.write(generate(args.count, args.seed, args.schedules))


if __name__ == "__main__":
    main()
