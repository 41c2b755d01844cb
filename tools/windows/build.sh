#!/usr/bin/env bash
# The Windows program, cross-built on Debian from the same sources, and its two packages:
#   tools/windows/build.sh          builds build/win64 and leaves there the installer
#                                   (tallimo-<version>-windows-x86_64.exe) and the portable zip (.zip)
#   tools/windows/build.sh test     the same, then runs the Windows tests under Wine (tests/windows)
#   tools/windows/build.sh packages only installs what the others need
# Qt for Windows comes from tools/windows/qt.sh: built once from Debian's source (about half an hour), then reused.
# The tools that run during the build come from the native build in build/, and so do the references the Windows
# tests compare with (calc-cases, and the schedule's PDF as tallimo-schedule-pdf writes it).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh

# The translations are compiled with this machine's Qt Linguist tools; Qt's own for the languages Tallimo speaks come
# from Debian's qt6-translations-l10n, of the same Qt version, and ship beside the program. The test in German makes
# a German locale for Wine from the locales package's sources.
install_missing cmake make g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n dpkg-dev perl \
    g++-mingw-w64-x86-64-posix ninja-build nsis wine wine64 \
    xvfb xauth xdotool xclip x11-utils imagemagick python3 python3-gi gir1.2-atspi-2.0 python3-xlib python3-mpmath \
    locales fonts-liberation
[ "${1:-}" != packages ] || exit 0

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel 2 --target tallimo-topixels tallimo-toicon calc-cases tallimo-schedule-pdf

# Qt's own toolchain file lets CMake find that Qt, and loads ours for the compilers.
qt=$(tools/windows/qt.sh | tail -n 1)
cmake -S . -B build/win64 -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DTALLIMO_HOST_TOOLS="$PWD/build/tallimo-host-tools.cmake" \
    -DTALLIMO_HOST_CALC_CASES="$PWD/build/tests/calc-cases/calc-cases" \
    -DTALLIMO_HOST_SCHEDULE_PDF="$PWD/build/tests/tallimo-schedule-pdf" >/dev/null
cmake --build build/win64 --parallel 2
(cd build/win64 && cpack -G "NSIS;ZIP" >/dev/null)
ls build/win64/tallimo-*-windows-x86_64.exe build/win64/tallimo-*-windows-x86_64.zip

if [ "${1:-}" = test ]; then
    ctest --test-dir build/win64 --output-on-failure
fi
