#!/usr/bin/env bash
# Proves the core on Windows: cross-compiles the Qt-free core, its GoogleTest tests, the test of
# macrofile-tool's binary standard output and a test carrying the program file's resources with
# mingw-w64 into build-windows/, then runs them under Wine. Installs the Debian packages it needs
# (only those missing). Fails if any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build googletest g++-mingw-w64-x86-64-posix wine64)
bash scripts/install-packages.sh "${packages[@]}"

build=build-windows
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DOMTMU_WITH_QT=OFF -DOMTMU_WITH_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target core_tests tool_output_tests windows_resource_tests

# Debian keeps Wine's loader off PATH.
wine=$(dpkg -L wine64 | grep -m 1 '/wine64$')
wineserver=$(dpkg -L wine64 | grep -m 1 '/wineserver64$' || true)
export WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko set-up prompts: the tests need neither.
export WINEDLLOVERRIDES="mscoree=;mshtml="

status=0
for test in core_tests tool_output_tests windows_resource_tests; do
    echo "== $test.exe under Wine"
    "$wine" "$build/bin/$test.exe" --gtest_brief=1 || status=1
done
[[ -z "$wineserver" ]] || "$wineserver" -k 2>/dev/null || true
if ((status)); then
    echo "Windows check FAILED"
fi
exit "$status"
