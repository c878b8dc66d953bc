#!/usr/bin/env bash
# Cross-builds the Qt the Windows program needs (Core, Gui, Widgets, PrintSupport, Test and the
# Windows platform and style plugins) from Debian's own source of Qt's base modules (fetched from
# the servers and suites of the machine's own apt sources), with mingw-w64 and the host Qt's
# tools, into a cache folder outside the work tree. A second run with the same Qt version and
# options does nothing. Prints the Qt prefix as its last line.
#
#   OMTMU_WINDOWS_QT_CACHE  where the cache lives (default: ~/.cache/omtmu-windows-qt)
#   OMTMU_JOBS              parallel build jobs (default: the number of cores)
#
# Takes about half an hour on 2 idle cores and up to about 3 GB of disk while it builds; after it,
# the Qt takes 82 MB and the source kept for a rebuild 340 MB.
set -euo pipefail
cd "$(dirname "$0")/.."

say() { printf '== %s\n' "$*" >&2; }

packages=(cmake ninja-build perl dpkg-dev xz-utils g++-mingw-w64-x86-64-posix
    qt6-base-dev qt6-base-dev-tools)
bash scripts/install-packages.sh "${packages[@]}"

# The Windows Qt is built from exactly the version the host Qt's tools (moc, rcc, uic) come from.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
options=(
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    # Qt's own copies of its third-party libraries: the host's are Linux libraries.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF -DFEATURE_system_libb2=OFF
    -DFEATURE_zstd=OFF
    # No OpenGL at all: with only FEATURE_opengl off, dynamic GL stays on and the Windows
    # platform plugin does not compile.
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_direct2d=OFF
    # Qt builds its DirectWrite font engine only with Direct2D, yet PrintSupport calls it whenever
    # DirectWrite is on: without Direct2D, PrintSupport does not link. GDI fonts, as before.
    -DFEATURE_directwrite=OFF
    # Debian's source leaves out the Wintab headers the platform plugin needs for tablets.
    -DFEATURE_tabletevent=OFF
    # What the program does not use.
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
)
key=$(printf '%s\n' "$version" "${options[@]}" "$(cat cmake/mingw-w64-qt.cmake)" | sha256sum | cut -c1-12)

cache=${OMTMU_WINDOWS_QT_CACHE:-$HOME/.cache/omtmu-windows-qt}
prefix=$cache/qt-${version//[^0-9A-Za-z.]/_}-$key
jobs=${OMTMU_JOBS:-$(nproc)}

# One build at a time per Qt: a second run waits for the first and then finds its result.
mkdir -p "$cache"
exec 9>"$cache/.lock-$key"
if ! flock -n 9; then
    say "Another run is building this Qt; waiting for it to finish"
    flock 9
fi

if [[ -f "$prefix/.complete" ]]; then
    say "Windows Qt $version is already built in $prefix"
    echo "$prefix"
    exit 0
fi

work=$cache/work-$key
mkdir -p "$work"

# The toolchain file lives beside the build, not in this checkout: the installed Qt's own
# toolchain file chains to it, so the Qt keeps working when the checkout moves or goes.
toolchain=$cache/mingw-w64-qt-$key.cmake
cp cmake/mingw-w64-qt.cmake "$toolchain"
# A build folder left by an interrupted run from elsewhere is started again.
if [[ -f "$work/build/CMakeCache.txt" ]] && ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" \
    "$work/build/CMakeCache.txt" && ! grep -qxF "CMAKE_TOOLCHAIN_FILE:UNINITIALIZED=$toolchain" \
    "$work/build/CMakeCache.txt"; then
    say "Removing a build folder configured with another toolchain file"
    rm -rf "$work/build"
fi

# Debian's source package, through a private apt set-up made from the machine's own sources
# (scripts/apt-source-entries.sh), which stay as they are, as do its package lists.
source_dir=$(find "$work/source" -maxdepth 1 -type d -name 'qt6-base-*' 2>/dev/null | head -n 1 || true)
# A build with other options may have fetched this version's source already.
earlier=$(find "$cache" -mindepth 3 -maxdepth 3 -name "qt6-base_${version#*:}.dsc" -path '*/source/*' \
    2>/dev/null | grep -v "^$work/" | head -n 1 || true)
if [[ -z "$source_dir" && -n "$earlier" ]]; then
    say "Copying Debian's source of qt6-base $version from $(dirname "$earlier")"
    mkdir -p "$work"
    cp -a "$(dirname "$earlier")" "$work/source"
    source_dir=$(find "$work/source" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
fi
if [[ -z "$source_dir" ]]; then
    say "Fetching Debian's source of qt6-base $version"
    apt_dir=$work/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d" "$work/source"
    # The machine's own servers and suites, as source-package entries.
    bash scripts/apt-source-entries.sh "$apt_dir"
    apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list"
        -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
        -o "Dir::State::Lists=$apt_dir/lists"
        -o "Dir::Cache=$apt_dir/cache")
    mkdir -p "$apt_dir/cache/archives/partial"
    # A source without source packages (a third party's, say) fails only its own share of the update;
    # "apt-get source" below says whether Qt's source was found.
    apt-get "${apt_options[@]}" update -qq || say "Some apt sources offer no source packages (see above)"
    (cd "$work/source" && apt-get "${apt_options[@]}" source -qq "qt6-base=$version")
    source_dir=$(find "$work/source" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
fi
say "Source: $source_dir"

say "Configuring Qt for 64-bit Windows (build folder $work/build)"
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log"
grep -E '^(Qt Gui|Qt Widgets|Qt PrintSupport|Qt Testlib|  OpenGL|Qt Network|Qt Sql)' \
    "$work/configure.log" >&2 || true

say "Building with $jobs jobs (about 1,200 steps)"
cmake --build "$work/build" -j "$jobs"
say "Installing into $prefix"
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
# The build folder is large and no longer needed; the source stays for a rebuild.
rm -rf "$work/build"
say "Windows Qt $version is ready"
echo "$prefix"
