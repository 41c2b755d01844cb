#!/usr/bin/env bash
# lupdate's and lrelease's reports on copies of the translations, updated from the sources as update_translations
# updates them: every text of the sources is in every .ts file (none new), no .ts file keeps a text that the sources
# no longer have (none obsolete), every translation is finished, and lupdate has nothing to warn of (a translator's
# comment it could not attach, say). The .ts files themselves are left as they are.
#   check-translations.sh LUPDATE LRELEASE SOURCE_LIST TS_FILE...
# SOURCE_LIST names the sources whose texts are translated, one a line.
set -euo pipefail
lupdate=$1 lrelease=$2 sources=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "$@"; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
done
"$lupdate" "@$sources" -ts "${copies[@]}" >"$work/report" 2>&1
"$lrelease" "${copies[@]}" >>"$work/report" 2>&1
cat "$work/report"

# Each finding with the file it was reported for.
failures=$(awk '
    /^Updating / { file = $2; gsub(/[\047.]*$/, "", file); sub(/.*\//, "", file); next }
    /Found [0-9]+ source text/ && !/\(0 new/ { print file ": texts of the sources missing: " $0; next }
    /obsolete entries/ { print file ": texts the sources no longer have: " $0; next }
    /Generated/ && !/ 0 unfinished/ { print file ": unfinished translations: " $0; next }
    /Ignored [0-9]+ untranslated/ { print file ": untranslated texts: " $0; next }
    /^ *(Found|Generated) / { next }
    { print "lupdate or lrelease warns: " $0 }
' "$work/report")
if [ -n "$failures" ]; then
    echo "FAIL:" >&2
    echo "$failures" >&2
    echo "(cmake --build build --target update_translations takes the sources' texts into the .ts files)" >&2
    exit 1
fi
echo "every translation complete and current: $*"
