#!/usr/bin/env bash
# The README's set-up as a newcomer runs it after the test command, which has also cross-built the Windows program:
# the Linux build folder must still be the Linux build alone. CTest there lists the Linux tests it listed before the
# Windows build, and the README's install command installs the Linux program with its menu entry, metainfo and
# icons and no Windows file (the install_tree test, which checks the installed files one by one).
#   check-readme-setup.sh BUILD_DIR LINUX_TESTS
# LINUX_TESTS holds what `ctest --test-dir BUILD_DIR -N` printed before the Windows build.
set -euo pipefail
build=$1 before=$2

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

tests() { grep -E '^ *Test +#' | sed -E 's/^ *Test +#[0-9]+: //' | sort; }
if ! diff <(tests <"$before") <(ctest --test-dir "$build" -N | tests); then
    fail "ctest --test-dir $build lists other tests than the Linux build's (< before, > after the Windows build)"
fi

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
    windows=$(find "$prefix" -type f \( -iname '*.exe' -o -iname '*.dll' \) -printf '%P\n')
    [ -z "$windows" ] || fail "the README's install command installs Windows files: $(tr '\n' ' ' <<<"$windows")"
    [ -x "$prefix/bin/tallimo" ] || fail "the README's install command installs no bin/tallimo"
else
    tail -n 20 "$prefix.log" >&2
    fail "the README's install command (cmake --install $build --prefix ...) fails"
fi
rm -f "$prefix.log"

# The installed tree, file by file, as the Linux build's own test checks it.
ctest --test-dir "$build" -R '^install_tree$' --output-on-failure >/dev/null || fail "install_tree fails after the Windows build"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of the README's set-up failed" >&2
    exit 1
fi
echo "the README's set-up after the test command: ok"
