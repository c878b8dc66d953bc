#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and builds
# the program, the tool, the tests and the benchmarks into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools libqt6sql6-sqlite
    libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev
    dpkg-dev file desktop-file-utils appstream
    poppler-utils # pdftotext: the key card tests read the exported PDF
)

bash scripts/install-packages.sh "${packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
