#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and reads it back with dpkg-deb, without installing it: its
# name and version, the dependencies dpkg-shlibdeps found next to the ones named by hand, and the files it puts
# under /usr. Then what Debian asks of a package: lintian, Debian's own check, with no error and no warning; the
# program's and its printing module's hardening (check-hardening.sh); the copyright file in Debian's machine-readable
# format, saying what the metainfo and the manual page say (check_copyright.py); the changelog and the metainfo's
# releases at the package's version; and the manual page as `man tallimo` shows it once the package is unpacked.
#   check-debian-package.sh CPACK BUILD_DIR APP_ID VERSION PRINTING_MODULE
# PRINTING_MODULE is the printing module's path from the prefix (lib/x86_64-linux-gnu/tallimo/tallimo-printing.so).
set -euo pipefail
cpack=$1 build=$2 id=$3 version=$4 module=usr/$5
here=$(cd "$(dirname "$0")" && pwd)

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
# libqt6widgets6 comes from dpkg-shlibdeps, and so does libqt6printsupport6, which the printing module links (with
# Qt's CUPS plugin, by which the print dialog lists the printers); the others are named by hand.
for package in libqt6widgets6 libqt6printsupport6 fonts-liberation qt6-qpa-plugins qt6-translations-l10n; do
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
doc=usr/share/doc/tallimo
for path in ./usr/bin/tallimo ./$module ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/$id.png ./$doc/copyright ./$doc/changelog.gz \
    ./usr/share/man/man1/tallimo.1.gz; do
    grep -qxF "$path" <<<"$contents" || fail "the package does not hold $path"
done
outside=$(grep -v -e '^\./usr/' -e '/$' <<<"$contents" || true)
[ -z "$outside" ] || fail "the package holds files outside /usr: $(tr '\n' ' ' <<<"$outside")"

dpkg-deb -x "$deb" "$out/root"
root=$out/root
if [ -f "$root/usr/bin/tallimo" ]; then
    file "$root/usr/bin/tallimo" | grep -q ', stripped' || fail "/usr/bin/tallimo is not stripped"
    "$here/check-hardening.sh" "$root/usr/bin/tallimo" || fail "/usr/bin/tallimo is not hardened as Debian builds"
fi
if [ -f "$root/$module" ]; then
    file "$root/$module" | grep -q ', stripped' || fail "/$module is not stripped"
    "$here/check-hardening.sh" "$root/$module" || fail "/$module is not hardened as Debian builds"
fi

# lintian: no error and no warning (a warning kept on purpose would be overridden, with its reason, in the package's
# /usr/share/lintian/overrides/tallimo). What it says at the info level is printed; a hardening tag at any level
# fails. As root (as the test command may run) it also warns on stderr that it should not be.
if ! lintian --info --display-info --fail-on error,warning "$deb" >"$out/lintian.txt" 2>"$out/lintian.err"; then
    fail "lintian finds errors or warnings in $(basename "$deb"):"
    grep -E '^[EW]:' "$out/lintian.txt" >&2
fi
grep -v -e '^N:' -e '^[EW]:' "$out/lintian.txt" || true
if grep -E '^[A-Z]: tallimo: hardening-' "$out/lintian.txt" >&2; then fail "lintian finds the program not hardened"; fi
if grep -v 'running with root privileges' "$out/lintian.err" >&2; then fail "lintian wrote errors"; fi

# The manual page as `man tallimo` shows it from the unpacked package: what Tallimo is, that it takes no options,
# its help, the environment it honours and its exit status.
export LC_ALL=C.UTF-8 MANPATH=$root/usr/share/man MANWIDTH=100 MANPAGER=cat
if [ "$(man -w tallimo 2>/dev/null)" = "$root/usr/share/man/man1/tallimo.1.gz" ]; then
    man tallimo >"$out/man.txt" 2>"$out/man.err"
    [ ! -s "$out/man.err" ] || fail "man tallimo complains: $(cat "$out/man.err")"
    for text in "tallimo - interest and loan calculator" "takes no options" "HELP" "LC_NUMERIC" "LANGUAGE" \
        "DISPLAY" "WAYLAND_DISPLAY" "QT_QPA_PLATFORM" "EXIT STATUS"; do
        grep -qF -- "$text" "$out/man.txt" || fail "man tallimo does not show '$text'"
    done
else
    fail "man tallimo does not find the package's page: $(man -w tallimo 2>&1)"
fi

metainfo=$root/usr/share/metainfo/$id.metainfo.xml
if [ -f "$root/$doc/copyright" ] && [ -f "$metainfo" ] && [ -f "$out/man.txt" ]; then
    /usr/bin/python3 "$here/check_copyright.py" "$root/$doc/copyright" "$metainfo" "$out/man.txt" ||
        fail "the copyright file disagrees or is malformed"
fi

# The changelog's newest entry and the metainfo's newest release are the package's version.
if [ -f "$root/$doc/changelog.gz" ]; then
    changelog_version=$(zcat "$root/$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)
    [ "$changelog_version" = "$version" ] || fail "the changelog's newest entry is $changelog_version, not $version"
fi
if [ -f "$metainfo" ]; then
    release=$(/usr/bin/python3 -c 'import sys, xml.etree.ElementTree as tree
print(tree.parse(sys.argv[1]).find("releases/release").get("version"))' "$metainfo")
    [ "$release" = "$version" ] || fail "the metainfo's newest release is $release, not $version"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "$(basename "$deb") ok: Depends: $depends; Recommends: $recommends"
