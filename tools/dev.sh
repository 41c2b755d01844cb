#!/usr/bin/env bash
# The two commands a newcomer needs on a fresh Debian 12 machine:
#   tools/dev.sh run    builds Tallimo and starts it
#   tools/dev.sh test   builds everything and runs every test
# Each installs the Debian packages it needs when they are missing (through sudo when not root), then configures
# and builds incrementally into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

run_packages=(cmake make g++ qt6-base-dev qt6-qpa-plugins fonts-liberation)
test_packages=(xvfb xauth xdotool x11-utils libbenchmark-dev clang-14 libclang-rt-14-dev llvm-14)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configuring again is quick, and it finds packages installed since the last run.
configure() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
}

case "${1:-}" in
run)
    install_missing "${run_packages[@]}"
    configure
    cmake --build build --parallel 2 --target tallimo
    exec build/app/tallimo
    ;;
test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    configure
    cmake --build build --parallel 2
    ctest --test-dir build --output-on-failure --parallel 2
    ;;
*)
    echo "usage: tools/dev.sh run | test" >&2
    exit 2
    ;;
esac
