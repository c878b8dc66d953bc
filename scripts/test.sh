#!/usr/bin/env bash
# Sets up and builds everything, then runs every test. Ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/windows-check.sh
# Every test again built by clang under AddressSanitizer and UndefinedBehaviorSanitizer, plus a
# 45-second run of each fuzzer, in build-sanitize/. Packaging is checked once, in build/.
CC=clang-14 CXX=clang++-14 cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOMTMU_SANITIZE=ON -DOMTMU_FUZZ=ON -DOMTMU_WITH_BENCH=OFF >/dev/null
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -LE packaging
ctest --test-dir build --output-on-failure -j "$(nproc)"
