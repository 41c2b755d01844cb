#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and reads it back with dpkg-deb, without installing it: its
# name and version, the dependencies dpkg-shlibdeps found next to the ones named by hand, and the files it puts
# under /usr.
#   check-debian-package.sh CPACK BUILD_DIR APP_ID VERSION
set -euo pipefail
cpack=$1 build=$2 id=$3 version=$4

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    exit 1
fi

deb=$out/tallimo_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    echo "FAIL: cpack did not write $(basename "$deb"); it wrote:" >&2
    ls "$out" >&2
    exit 1
fi

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[ "$(dpkg-deb -f "$deb" Package)" = tallimo ] || fail "package name is '$(dpkg-deb -f "$deb" Package)'"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is '$(dpkg-deb -f "$deb" Version)'"

depends=$(dpkg-deb -f "$deb" Depends)
# libqt6widgets6 comes from dpkg-shlibdeps; the others are named by hand.
for package in libqt6widgets6 fonts-liberation qt6-qpa-plugins qt6-translations-l10n; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends has no $package: $depends"
done

# Qt's Wayland plugin, for a native window on a Wayland desktop, and the font the Japanese texts were fitted in; the
# package works without them.
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in qt6-wayland fonts-ipafont-gothic; do
    [[ ", $recommends," == *", $package"[\ ,]* ]] || fail "Recommends has no $package: $recommends"
    [[ ", $depends," != *", $package"[\ ,]* ]] || fail "$package is a dependency, not a recommendation: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/tallimo ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/$id.png; do
    grep -qxF "$path" <<<"$contents" || fail "the package does not hold $path"
done
outside=$(grep -v -e '^\./usr/' -e '/$' <<<"$contents" || true)
[ -z "$outside" ] || fail "the package holds files outside /usr: $(tr '\n' ' ' <<<"$outside")"

dpkg-deb -x "$deb" "$out/root"
if [ -f "$out/root/usr/bin/tallimo" ]; then
    file "$out/root/usr/bin/tallimo" | grep -q ', stripped' || fail "/usr/bin/tallimo is not stripped"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "$(basename "$deb") ok: Depends: $depends; Recommends: $recommends"
