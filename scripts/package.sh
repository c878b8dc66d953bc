#!/usr/bin/env bash
# Sets up and builds everything, then makes the Debian package in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd build
cpack -G DEB
ls -1 "$PWD"/*.deb
