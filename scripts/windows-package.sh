#!/usr/bin/env bash
# The Windows program, made and proven on Debian, in this order:
#  1. installs the Debian packages it needs (only those missing);
#  2. takes the Windows Qt from scripts/windows-qt.sh (built once, then reused from its cache);
#  3. configures build-windows-package/build/ for 64-bit Windows against that Qt, with Wine as
#     the build's emulator (cmake/WindowsRuntime.cmake, prefix build-windows-package/wineprefix);
#  4. builds the program, macrofile-tool and the manual, and (unless --no-check) every test;
#  5. makes the packages with the windows_packages target (packaging/windows/): the program and
#     the DLLs CMake finds it needs in build-windows-package/stage/, the portable zip of that
#     folder and the installer from packaging/windows/installer.nsi, both in build-windows-package/;
#  6. unless --no-check: runs every test with CTest under Wine (core, file, tool and GUI tests,
#     the GUI tests on the offscreen platform), then scripts/windows-package-check.sh: the
#     program files' details, macrofile-tool.exe beside the Linux tool, the installer run
#     silently, the walk through the program on a virtual screen (scripts/windows-walk.sh,
#     screenshots in build-windows-package/shots/) and the uninstaller.
# Prints the zip's and the installer's paths as its last two lines.
#
#   scripts/windows-package.sh [--no-check]
#   OMTMU_JOBS          parallel build jobs and tests (default: the number of cores)
#   OMTMU_WINE_DISPLAY  the X display of the walk (default: the first free one from :90)
#
# The first run builds Qt (about half an hour on 2 idle cores, 3 GB of disk while it builds); after
# that a run from an empty build-windows-package/ took 16 minutes on 2 cores shared with other
# builds (the tests under Wine 2 of them, the package check 3), a later one 3, and
# build-windows-package/ takes about 830 MB (most of it the Wine prefix).
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD

say() { printf '== %s\n' "$*" >&2; }

check=1
case "${1:-}" in
--no-check) check=0 ;;
"") ;;
*)
    echo "usage: $0 [--no-check]" >&2
    exit 2
    ;;
esac

# 1. The Debian packages.
packages=(cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest nsis
    wine64)
bash scripts/install-packages.sh "${packages[@]}"

# 2. The Windows Qt.
qt=$(bash scripts/windows-qt.sh | tail -n 1)
[[ -f "$qt/.complete" ]] || { echo "The Windows Qt in $qt is not complete" >&2; exit 1; }

# 3. The Windows build. Qt's toolchain file puts the Windows Qt on CMake's search path and then
# loads ours.
out=$project/build-windows-package
build=$out/build
mkdir -p "$out"
source scripts/wine-env.sh "$out/wineprefix"
trap wine_stop EXIT
say "Configuring the Windows build in $build"
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$project/cmake/mingw-w64-qt.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release \
    -DOMTMU_WITH_TESTS=ON -DOMTMU_WITH_BENCH=OFF \
    -DOMTMU_GTEST_SOURCE_DIR=/usr/src/googletest \
    -DOMTMU_WINE_PREFIX="$WINEPREFIX" \
    -DOMTMU_WINDOWS_PACKAGE_DIR="$out" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >"$out/configure.log" \
    || { cat "$out/configure.log"; exit 1; }

# 4. The build (the manual's key list is written by a Windows program, under Wine).
jobs=${OMTMU_JOBS:-$(nproc)}
wine_prefix_ready
if ((check)); then
    say "Building the program, macrofile-tool, the manual and every test for Windows"
    cmake --build "$build" -j "$jobs"
else
    say "Building the program, macrofile-tool and the manual for Windows"
    cmake --build "$build" -j "$jobs" \
        --target OstrelMacroTextMessageUtility macrofile-tool omtmu_manual omtmu_release_notes
fi

# 5. The packages.
cmake --build "$build" --target windows_packages
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=OstrelMacroTextMessageUtility-$version
zip_file=$out/$name-windows-x64.zip
installer=$out/$name-windows-x64-setup.exe

# 6. The proofs under Wine.
if ((check)); then
    say "The tests under Wine"
    ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 900
    wine_stop
    bash scripts/windows-package-check.sh "$out/stage/$name" "$installer" "$zip_file"
fi
echo "$zip_file"
echo "$installer"
