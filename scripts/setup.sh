#!/usr/bin/env bash
# Installs the Debian packages a build needs (only those missing), then configures and builds into
# build/. `setup.sh program` takes what building and running the program and the tool needs;
# plain `setup.sh` adds what the tests, the benchmarks and the package checks need, and builds
# those too.
set -euo pipefail
cd "$(dirname "$0")/.."

program_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev
    libgl-dev
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev
    dpkg-dev file desktop-file-utils appstream
    lintian man-db # the .deb's check by Debian's checker; the manual pages rendered and checked
    poppler-utils # pdftotext: the key card tests read the exported PDF
    xvfb xauth optipng # scripts/screenshots.sh and its test
    libxcb-damage0-dev # scripts/startup.sh: when a window first shows a picture
)

if [[ "${1:-}" == program ]]; then
    bash scripts/install-packages.sh "${program_packages[@]}"
    options=(-DOMTMU_WITH_TESTS=OFF -DOMTMU_WITH_BENCH=OFF)
else
    bash scripts/install-packages.sh "${program_packages[@]}" "${test_packages[@]}"
    options=(-DOMTMU_WITH_TESTS=ON -DOMTMU_WITH_BENCH=ON)
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build build
