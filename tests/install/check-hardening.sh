#!/usr/bin/env bash
# Reads from each program (or shared module) given how it was built, as readelf shows it: what Debian's hardening
# flags (dpkg-buildflags, tools/hardening.cmake) make of a program, each a check of its own.
#   check-hardening.sh PROGRAM... [--fortified PROGRAM...]
# - position-independent (a DYN file flagged PIE): loaded at a random address at every start (a module loaded into a
#   program is so by being a shared object);
# - full RELRO: a GNU_RELRO segment, and BIND_NOW, so that every relocation is resolved at start-up and the table
#   of them then made read-only;
# - the stack protector: __stack_chk_fail referenced;
# - fortified C library calls, by lintian's rule: a program that takes from the C library a function that
#   fortification guards (lintian's list) takes some of them in their checked form (__printf_chk, ...). A program
#   that calls none of them, as Tallimo does, has nothing to fortify: its copies (memcpy and the like, which the
#   list leaves out) go to buffers of sizes known only at run time, which fortification cannot check. The programs
#   after --fortified must reference checked functions: a program built to show that the flags fortify.
set -euo pipefail
guarded=/usr/share/lintian/data/binaries/hardened-functions

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

must_be_fortified=false
for program in "$@"; do
    if [ "$program" = --fortified ]; then
        must_be_fortified=true
        continue
    fi
    name=$(basename "$program")
    before=$failures
    header=$(readelf --file-header --wide "$program")
    dynamic=$(readelf --dynamic --wide "$program")
    segments=$(readelf --program-headers --wide "$program")
    # The functions it takes from shared libraries: undefined symbols of the dynamic table, without versions.
    imports=$(readelf --dyn-syms --wide "$program" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')

    # A program, which the loader starts (it names its interpreter); a shared module is position-independent as such.
    if grep -q '\bINTERP\b' <<<"$segments"; then
        grep -q 'Type: *DYN' <<<"$header" && grep -q 'FLAGS_1.*\bPIE\b' <<<"$dynamic" ||
            fail "$name is not position-independent"
    fi
    grep -q '\bGNU_RELRO\b' <<<"$segments" || fail "$name has no GNU_RELRO segment (no RELRO)"
    grep -q '(FLAGS).*\bBIND_NOW\b' <<<"$dynamic" || fail "$name is not linked with BIND_NOW (-z now): partial RELRO"
    grep -qx '__stack_chk_fail' <<<"$imports" || fail "$name references no __stack_chk_fail: no stack protector"

    checked=$(grep -E '^__[a-z0-9_]+_chk$' <<<"$imports" | grep -vx '__stack_chk_fail' | paste -sd ' ' || true)
    unchecked=$(grep -xF -f <(grep -v -e '^#' -e '^ *$' "$guarded") <<<"$imports" | paste -sd ' ' || true)
    if [ -n "$unchecked" ] && [ -z "$checked" ]; then
        fail "$name calls $unchecked unfortified, and no checked function: not built with _FORTIFY_SOURCE"
    fi
    if $must_be_fortified && [ -z "$checked" ]; then
        fail "$name references no checked (_chk) function: the flags do not fortify"
    fi
    if [ "$failures" -eq "$before" ]; then
        echo "$name: PIE, full RELRO (BIND_NOW), stack protector; fortified calls: ${checked:-none, none to fortify}"
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "$failures hardening check(s) failed" >&2
    exit 1
fi
