#!/usr/bin/env bash
# Reads from each Windows program given how it was linked, as objdump shows its headers and imports: address space
# layout randomisation (DYNAMIC_BASE, with 64-bit addresses: HIGH_ENTROPY_VA), data execution prevention
# (NX_COMPAT), and mingw-w64's stack protector (__stack_chk_fail, which libssp-0.dll gives).
#   check-hardening.sh OBJDUMP PROGRAM...
set -euo pipefail
objdump=$1
shift

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for program in "$@"; do
    name=$(basename "$program")
    before=$failures
    headers=$("$objdump" --private-headers "$program")
    for characteristic in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
        grep -qw "$characteristic" <<<"$headers" || fail "$name is not marked $characteristic"
    done
    # The import tables: each DLL's name, then the functions taken from it.
    ssp=$(awk '/DLL Name:/ { dll = $3 } $NF == "__stack_chk_fail" { print dll }' <<<"$headers")
    [ -n "$ssp" ] || fail "$name imports no __stack_chk_fail: no stack protector"
    [ "$failures" -ne "$before" ] || echo "$name: ASLR (high entropy), DEP, stack protector (from $ssp)"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures hardening check(s) failed" >&2
    exit 1
fi
