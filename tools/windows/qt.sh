#!/usr/bin/env bash
# Qt for Windows, cross-built once from Debian's own qt6-base source package of the version this machine's Qt has,
# and kept in a cache outside the work tree. Prints the folder of the built Qt (the prefix to give CMake) on its
# last line. While the version, the options below and the toolchain file stay the same, a second run reuses the cache
# and builds nothing; a change to any of them builds anew.
#
#   tools/windows/qt.sh              the prefix, building it first when the cache has none
#
# The cache is $TALLIMO_CACHE or ~/.cache/tallimo; each build keeps its log (build.log) beside the prefix.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$repo/tools/windows/mingw-w64-x86_64.cmake

# Only what Tallimo needs, as shared libraries (Qt is LGPL: its DLLs ship beside the program): Core, Gui, Widgets, Print
# Support (the schedule's printing) and Test with the Windows platform plugin and the Windows style. Debian's source
# leaves out the tablet library that tablet events need, and without OpenGL its dynamic loader must go too. No zstd
# exists for mingw-w64, so resources use zlib. Of the plugins, the packages carry only what the program loads (the
# platform plugin and the style): the Direct2D platform plugin (direct2d1_1; Direct2D itself stays, for DirectWrite's
# text) and the GIF, ICO and JPEG readers are never shipped (Tallimo's pictures are built in, ready to draw), so they
# are not built either.
qt_options=(
    -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=ON
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF
    -DFEATURE_direct2d1_1=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF
)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
key=$( { echo "$version"; printf '%s\n' "${qt_options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
cache=${TALLIMO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tallimo}
prefix=$cache/qt-${version%%+*}-mingw-w64-$key

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/qt-work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
log=$prefix/build.log
echo "Building Qt $version for Windows into $prefix (log: $log); this takes about half an hour" >&2

# apt's own source download, checked by apt as usual against the archive's signed index, from a private sources
# list and lists folder: the system's own Debian sources with deb-src in place of deb. The machine's apt
# configuration is left as it is.
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
for sources in /etc/apt/sources.list.d/*.sources; do
    [ -f "$sources" ] && sed 's/^Types:.*/Types: deb-src/' "$sources" >"$apt_dir/sources.list.d/$(basename "$sources")"
done
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] && sed -n 's/^deb /deb-src /p' "$list" >"$apt_dir/sources.list.d/$(basename "$list").list"
done
apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
{
    apt-get "${apt_options[@]}" update
    (cd "$work" && apt-get "${apt_options[@]}" source "qt6-base=$version")
} >>"$log" 2>&1
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

# Debian's moc, rcc and uic do the build's host work.
# Each step only after the one before it has succeeded (set -e does not reach into a list that ends in ||).
{
    cmake -S "$source_dir" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_options[@]}" &&
        nice -n 10 cmake --build "$work/build" --parallel "$(nproc)" &&
        cmake --install "$work/build"
} >>"$log" 2>&1 || {
    echo "The Qt build failed; the end of its log ($log):" >&2
    tail -n 40 "$log" >&2
    exit 1
}

# The licence texts of Qt and of the libraries it bundles go with its DLLs: Qt's own and Debian's account of every
# copyright in the source.
mkdir -p "$prefix/licenses"
cp "$source_dir"/LICENSES/*.txt "$prefix/licenses/"
cp "$source_dir/debian/copyright" "$prefix/licenses/copyright"

# The source and the objects are no longer needed; the log stays beside the prefix.
rm -rf "$work"
echo "$version $key" >"$prefix/.complete"
echo "$prefix"
