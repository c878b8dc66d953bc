#!/usr/bin/env bash
# Start-up as a user sees it: builds the program and the yardstick (a bare Qt window with two
# table views), then starts each PAIRS times in turn (21 unless given) on a fresh Xvfb display
# and prints the times from process start to the window's first picture, their medians and ratio.
# Run it on an otherwise idle machine: other work slows the two unevenly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --build build --target OstrelMacroTextMessageUtility omtmu_bare_window omtmu_startup_watch
cd build/bin
xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96 -nolisten tcp" \
    ./omtmu_startup_watch "${1:-21}" ./OstrelMacroTextMessageUtility ./omtmu_bare_window
