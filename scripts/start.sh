#!/usr/bin/env bash
# Sets up and builds everything, then starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
program=build/bin/OstrelMacroTextMessageUtility
if [[ ! -x "$program" ]]; then
    echo "Everything is built; the main window comes next. Meanwhile: build/bin/macrofile-tool --help"
    exit 0
fi
# The program finds its release notes in the working directory, as installed beside it.
cd build/bin
exec ./OstrelMacroTextMessageUtility
