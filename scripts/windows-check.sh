#!/usr/bin/env bash
# Proves the core on Windows without the Windows Qt: cross-compiles with mingw-w64 into
# build-windows/ the Qt-free core, its GoogleTest tests, the test of macrofile-tool's binary
# standard output and the test of the program file's resources, then runs them with CTest under
# Wine (the build's emulator, scripts/wine-run.sh, in the prefix build-windows/wineprefix).
# Installs the Debian packages it needs (only those missing). Fails if any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build googletest g++-mingw-w64-x86-64-posix wine64)
bash scripts/install-packages.sh "${packages[@]}"

build=build-windows
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DOMTMU_WITH_QT=OFF -DOMTMU_WITH_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

source scripts/wine-env.sh "$PWD/$build/wineprefix"
trap wine_stop EXIT
wine_prefix_ready
echo "== The Windows tests under Wine"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || { echo "Windows check FAILED"; exit 1; }
