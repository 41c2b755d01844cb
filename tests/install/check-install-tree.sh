#!/usr/bin/env bash
# Installs the build into a temporary prefix, as `cmake --install build --prefix ~/.local` would, and checks what
# lands there: the program, the menu entry, the AppStream metainfo, the icon in every size, the copyright file,
# the changelog and the manual page, and nothing else; and that `man tallimo` finds the page when the prefix's bin
# is on the PATH, as ~/.local/bin is.
#   check-install-tree.sh CMAKE BUILD_DIR APP_ID ICON_SIZE...
set -euo pipefail
cmake=$1 build=$2 id=$3
shift 3
sizes=("$@")

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
page=share/man/man1/tallimo.1.gz
expected=(bin/tallimo "$desktop" "$metainfo" share/doc/tallimo/copyright share/doc/tallimo/changelog.gz "$page")
for n in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${n}x${n}/apps/$id.png")
done

if ! diff <(printf '%s\n' "${expected[@]}" | sort) <(find . -type f -printf '%P\n' | sort); then
    fail "the installed files differ from the expected ones (< expected, > installed)"
fi

[ -x bin/tallimo ] || fail "bin/tallimo is not an executable"

if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
    key() { sed -n "s/^$1=//p" "$desktop"; }
    [ "$(key Icon)" = "$id" ] || fail "$desktop names the icon '$(key Icon)', not '$id'"
    [ "$(key Exec | cut -d' ' -f1)" = tallimo ] || fail "$desktop starts '$(key Exec)', not the installed tallimo"
fi

if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
    grep -q "<id>$id</id>" "$metainfo" || fail "$metainfo does not have the id $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "$metainfo does not launch $id.desktop"
fi

for n in "${sizes[@]}"; do
    icon=share/icons/hicolor/${n}x${n}/apps/$id.png
    [ -f "$icon" ] || continue
    file "$icon" | grep -q "PNG image data, $n x $n," || fail "$icon is not a $n x $n PNG: $(file -b "$icon")"
done

if [ -f "$page" ]; then
    found=$(env -u MANPATH PATH="$prefix/bin:$PATH" man -w tallimo 2>&1 || true)
    [ "$found" = "$prefix/$page" ] || fail "man tallimo does not find $page with $prefix/bin on the PATH: $found"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "installed tree ok: ${#expected[@]} files"
