#!/usr/bin/env bash
# The fonts of a full desktop, for measuring start-up on a machine that has thousands of them, without installing
# them: bench/desktop-fonts.sh [FOLDER]   (default build/bench/fonts)
# Downloads the Debian packages of the fonts that GNOME's and Plasma's desktops bring (Noto in every script and
# weight, Cantarell, Hack, Oxygen, the URW base 35, Droid Sans Fallback, FreeFont, Liberation 2), unpacks them into
# FOLDER/desktop and writes FOLDER/desktop.conf: fontconfig's configuration of this machine with those fonts and
# their own settings added. Give it to a program as FONTCONFIG_FILE; the machine's own fonts (with the CJK ones that
# the test command installs) stay as they are. Prints the configuration's path.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

folder=${1:-build/bench/fonts}
packages=(fonts-noto-core fonts-noto-extra fonts-noto-ui-core fonts-noto-ui-extra fonts-noto-mono fonts-noto-color-emoji
    fonts-urw-base35 fonts-cantarell fonts-hack fonts-oxygen fonts-droid-fallback fonts-freefont-ttf fonts-liberation2)
# The machine's own: fontconfig, and the Japanese faces a desktop has, as the test command installs them.
install_missing fontconfig fonts-noto-cjk fonts-vlgothic fonts-ipafont-gothic

root=$(realpath -m "$folder/desktop")
if [ ! -f "$root/.complete" ]; then
    rm -rf "$root" "$folder/debs"
    mkdir -p "$root" "$folder/debs"
    (cd "$folder/debs" && apt-get download -q "${packages[@]}" >&2)
    for deb in "$folder"/debs/*.deb; do dpkg-deb -x "$deb" "$root"; done
    rm -rf "$folder/debs"
    touch "$root/.complete"
fi

conf=$(realpath -m "$folder/desktop.conf")
{
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    echo '  <include ignore_missing="no">/etc/fonts/fonts.conf</include>'
    echo "  <dir>$root/usr/share/fonts</dir>"
    # The packages' own settings, as their links in /etc/fonts/conf.d would make them.
    for link in "$root"/etc/fonts/conf.d/*.conf; do
        echo "  <include ignore_missing=\"yes\">$root/usr/share/fontconfig/conf.avail/$(basename "$(readlink "$link")")</include>"
    done
    echo '</fontconfig>'
} >"$conf"
# Fontconfig's cache of the new folders, made now rather than in the first measured run.
FONTCONFIG_FILE=$conf fc-cache "$root/usr/share/fonts" >&2
echo "$(FONTCONFIG_FILE=$conf fc-list | wc -l) fonts with $conf" >&2
echo "$conf"
