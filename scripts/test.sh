#!/usr/bin/env bash
# Sets up and builds everything, then runs every test. Ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/windows-check.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
