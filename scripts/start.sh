#!/usr/bin/env bash
# Sets up and builds the program, then starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh program
# The program finds its release notes in the working directory, as installed beside it.
cd build/bin
exec ./OstrelMacroTextMessageUtility
