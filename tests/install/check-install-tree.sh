#!/usr/bin/env bash
# Installs the build into a temporary prefix, as `cmake --install build --prefix ~/.local` would, and checks what
# lands there: the program and its printing module, the menu entry, the AppStream metainfo, the icon in every size,
# the copyright file, the changelog and the manual page, and nothing else; that the program looks for the module where
# it is installed; that the menu entry and metainfo speak every language the program speaks; and that `man tallimo`
# finds the page when the prefix's bin is on the PATH, as ~/.local/bin is.
#   check-install-tree.sh CMAKE BUILD_DIR APP_ID LANGUAGES PRINTING_MODULE PRINTING_FOLDER ICON_SIZE...
# LANGUAGES is a list separated by commas ("de,fr,pt_BR"); PRINTING_MODULE is the module's path from the prefix,
# PRINTING_FOLDER its folder's from the program's.
set -euo pipefail
cmake=$1 build=$2 id=$3 module=$5 module_folder=$6
IFS=, read -r -a languages <<<"$4"
shift 6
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
expected=(bin/tallimo "$module" "$desktop" "$metainfo" share/doc/tallimo/copyright share/doc/tallimo/changelog.gz
    "$page")
for n in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${n}x${n}/apps/$id.png")
done

if ! diff <(printf '%s\n' "${expected[@]}" | sort) <(find . -type f -printf '%P\n' | sort); then
    fail "the installed files differ from the expected ones (< expected, > installed)"
fi

[ -x bin/tallimo ] || fail "bin/tallimo is not an executable"
# The program loads its printing module from its own folder's PRINTING_FOLDER, which must lead to where it lies. The
# path is in the program as Qt keeps its texts, in UTF-16.
module_name=$(basename "$module")
strings -e l bin/tallimo | grep -qxF "$module_folder/$module_name" ||
    fail "bin/tallimo does not look for $module_folder/$module_name"
[ "$(realpath -m "bin/$module_folder/$module_name")" = "$(realpath -m "$module")" ] ||
    fail "bin/$module_folder/$module_name is not $module"

if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
    key() { sed -n "s/^$1=//p" "$desktop"; }
    [ "$(key Icon)" = "$id" ] || fail "$desktop names the icon '$(key Icon)', not '$id'"
    [ "$(key Exec | cut -d' ' -f1)" = tallimo ] || fail "$desktop starts '$(key Exec)', not the installed tallimo"
    # The product's name is the same in every language; what it is, is said in each.
    ! grep -q '^Name\[' "$desktop" || fail "$desktop translates the name Tallimo"
    for language in "${languages[@]}"; do
        for field in GenericName Comment Keywords; do
            [ -n "$(key "$field\\[$language\\]")" ] || fail "$desktop has no $field[$language]"
        done
    done
fi

if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
    grep -q "<id>$id</id>" "$metainfo" || fail "$metainfo does not have the id $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "$metainfo does not launch $id.desktop"
    ! grep -q '<name xml:lang=' "$metainfo" || fail "$metainfo translates the name Tallimo"
    for language in "${languages[@]}"; do
        for element in summary p li caption; do
            grep -q "<$element xml:lang=\"$language\">" "$metainfo" || fail "$metainfo has no <$element> in $language"
        done
    done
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
