#!/usr/bin/env bash
# The two commands a newcomer needs on a fresh Debian 12 machine:
#   tools/dev.sh run    builds Tallimo and starts it
#   tools/dev.sh test   builds everything and runs every test
# Each installs the Debian packages it needs when they are missing (through sudo when not root), then configures
# and builds incrementally into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

# dpkg-buildflags (dpkg-dev) gives the build Debian's hardening flags, and pod2man (perl) writes the manual page.
# Qt's Linguist tools compile the translations into the program; Qt's own translations give its texts (a field's
# context menu) in the same language.
run_packages=(cmake make g++ qt6-base-dev qt6-qpa-plugins qt6-wayland fonts-liberation dpkg-dev perl qt6-tools-dev
    qt6-l10n-tools qt6-translations-l10n)
# The end-to-end test drives the program on a private X server and reads it through the accessibility bus; the
# Wayland one on a headless sway, with Qt's Wayland plugin, wtype's keyboard, grim's screenshots, wl-paste's reading of
# the clipboard, a pointer client of its own built against libwayland and Adwaita's pointers, which it tells apart by
# their hotspots; the install checks validate the menu entry and metainfo, read the icons' sizes, build the Debian
# package and check it as Debian does (lintian, its copyright file with python3-debian's parser, its manual page
# with man); the fuzz targets need clang and its sanitizer runtimes; the theme test follows the desktop's GTK themes
# through Qt's GTK platform theme; the calculation library's powers are checked against mpmath; the Japanese texts
# are measured and drawn in each Japanese face a Linux desktop may give (Noto Sans CJK JP, IPAGothic, which the
# Debian package recommends, and VL Gothic), one at a time, Noto Sans CJK JP with the other weights that GNOME's and
# Plasma's fonts-noto brings (fonts-noto-cjk-extra), as a desktop's machine has them; the schedule's PDF is read back
# with poppler-utils (pdftotext, pdfinfo, pdffonts, pdftoppm).
test_packages=(xvfb xauth xdotool xclip x11-utils imagemagick dbus at-spi2-core python3 python3-gi gir1.2-atspi-2.0
    python3-xlib sway qt6-wayland wtype grim wl-clipboard libwayland-dev adwaita-icon-theme pkg-config libbenchmark-dev
    qt6-base-private-dev desktop-file-utils appstream file dpkg-dev clang-14 libclang-rt-14-dev llvm-14
    qt6-gtk-platformtheme gnome-themes-extra python3-mpmath lintian python3-debian man-db fonts-ipafont-gothic
    fonts-noto-cjk fonts-noto-cjk-extra fonts-vlgothic poppler-utils)

# Configuring again is quick, and it finds packages installed since the last run.
configure() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
}

# The same tests built with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, in build/sanitize.
test_under_sanitizers() {
    cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLIMO_SANITIZE=ON >/dev/null
    cmake --build build/sanitize --parallel 2
    ctest --test-dir build/sanitize --output-on-failure --parallel 2
}

# Qt for Windows in the background, in a process group of its own (so that it ends with this command), its output in
# build/qt-for-windows.log.
qt_for_windows=
start_qt_for_windows() {
    setsid tools/windows/qt.sh >build/qt-for-windows.log 2>&1 &
    qt_for_windows=$!
    trap 'kill -- -"$qt_for_windows" 2>/dev/null || true' EXIT
}
wait_for_qt_for_windows() {
    if ! wait "$qt_for_windows"; then
        echo "Qt for Windows failed to build (build/qt-for-windows.log):" >&2
        tail -n 40 build/qt-for-windows.log >&2
        exit 1
    fi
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
    tools/windows/build.sh packages
    configure
    # Qt for Windows, built once and then kept (tools/windows/qt.sh), is most of a first run's time: it is built at a
    # low priority beside the Linux builds and tests, and takes the processor whenever they wait.
    start_qt_for_windows
    cmake --build build --parallel 2
    ctest --test-dir build --output-on-failure --parallel 2
    test_under_sanitizers
    ctest --test-dir build -N >build/linux-tests.txt
    wait_for_qt_for_windows
    # The Windows program, its installer and zip, cross-built and tested under Wine.
    tools/windows/build.sh test
    # What a newcomer does next, as the README says: install from build/, which the Windows build left alone.
    tests/install/check-readme-setup.sh build build/linux-tests.txt
    ;;
*)
    echo "usage: tools/dev.sh run | test" >&2
    exit 2
    ;;
esac
