#!/usr/bin/python3
"""The differential test: two builds of calc-cases compute the same large generated set of cases, and every result
text must be identical, byte for byte.

  calc_differential.py --reference CALC_CASES --candidate CALC_CASES.exe [--emulator wine] --work DIR
                       [--count N] [--seed S]

The reference is run as it is (the calc-cases built for this machine), the candidate through the emulator when one
is given (the cross-built Windows calc-cases under Wine). Under Wine the run gets a prefix of its own in
DIR/wineprefix unless WINEPREFIX is set, no debug output, and no Mono or Gecko (WINEDLLOVERRIDES), so that Wine
downloads nothing; WINEPATH also names mingw-w64's runtime folders, in case a build needs their DLLs. The cases,
both outputs and a list of the differences are kept in DIR. Exits with 1 on any difference.
"""

import argparse
import collections
import os
import shlex
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_cases  # noqa: E402

KIND_NAMES = ["Simple Interest", "Compound Interest", "Effective Rate", "Amortized Loan", "Remaining Balance"]
KIND_NAMES += ["tables of " + name for name in KIND_NAMES]
MINGW_RUNTIME_FOLDERS = ["/usr/lib/gcc/x86_64-w64-mingw32/12-posix", "/usr/x86_64-w64-mingw32/lib"]


def run(command, work, env, label):
    start = time.monotonic()
    result = subprocess.run(command, cwd=work, env=env, capture_output=True)
    seconds = time.monotonic() - start
    if result.returncode != 0:
        sys.stderr.write(result.stderr.decode("utf-8", "replace"))
        raise SystemExit("%s: %s ended with status %d" % (label, shlex.join(command), result.returncode))
    print("%s: %s (%.1f s)" % (label, shlex.join(command), seconds))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--candidate", required=True)
    parser.add_argument("--emulator", default="", help="the command that runs the candidate (a ;-list, as CMake's)")
    parser.add_argument("--work", required=True)
    parser.add_argument("--count", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=18)
    args = parser.parse_args()

    work = os.path.abspath(args.work)
    os.makedirs(work, exist_ok=True)
    cases = os.path.join(work, "cases.txt")
    with open(cases, "w", encoding="ascii", newline="\n") as f:
        f.write(generate_cases.generate(args.count, args.seed))

    env = dict(os.environ)
    env.setdefault("WINEPREFIX", os.path.join(work, "wineprefix"))
    env.setdefault("WINEDEBUG", "-all")
    env.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")
    env["WINEPATH"] = ";".join(filter(None, [env.get("WINEPATH", "")] + MINGW_RUNTIME_FOLDERS))
    env.pop("DISPLAY", None)  # a console program: Wine needs no display

    emulator = [part for part in args.emulator.split(";") if part]
    run([os.path.abspath(args.reference), "cases.txt", "reference.txt"], work, env, "reference")
    run(emulator + [os.path.abspath(args.candidate), "cases.txt", "candidate.txt"], work, env, "candidate")

    with open(cases, "rb") as f:
        case_lines = f.read().split(b"\n")[:-1]
    with open(os.path.join(work, "reference.txt"), "rb") as f:
        reference = f.read().split(b"\n")
    with open(os.path.join(work, "candidate.txt"), "rb") as f:
        candidate = f.read().split(b"\n")
    if reference[-1:] == [b""]:
        reference.pop()
    if candidate[-1:] == [b""]:
        candidate.pop()

    failures = collections.Counter()
    results = collections.Counter()
    rows = 0
    differences = []
    for case, ref, cand in zip(case_lines, reference, candidate):
        kind = KIND_NAMES[int(case[:1])] if case[:1].isdigit() else "?"
        (failures if ref == b"failure" or ref.startswith(b"refused") else results)[kind] += 1
        if case[:1].isdigit() and int(case[:1]) >= 5:
            rows += ref.count(b"\\n") // 2
        if ref != cand:
            differences.append((case, ref, cand))
    with open(os.path.join(work, "differences.txt"), "wb") as f:
        for case, ref, cand in differences:
            f.write(b"case:      " + case + b"\nreference: " + ref + b"\ncandidate: " + cand + b"\n\n")

    print("%d cases (seed %d): %s; %d rows of tables" % (len(case_lines), args.seed, ", ".join(
        "%s %d results and %d failures" % (k, results[k], failures[k]) for k in KIND_NAMES), rows))
    ok = True
    if len(reference) != len(case_lines) or len(candidate) != len(case_lines):
        print("line counts differ: %d cases, %d reference results, %d candidate results" %
              (len(case_lines), len(reference), len(candidate)))
        ok = False
    errors = sum(1 for r in reference if r == b"error")
    if errors:
        print("%d cases were not understood" % errors)
        ok = False
    if differences:
        print("%d results differ (all in %s):" % (len(differences), os.path.join(work, "differences.txt")))
        for case, ref, cand in differences[:20]:
            print("  %s\n    reference %s\n    candidate %s" % (case.decode("ascii", "replace"),
                                                                ref.decode("utf-8", "replace"),
                                                                cand.decode("utf-8", "replace")))
        ok = False
    else:
        print("every result text identical, byte for byte")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
