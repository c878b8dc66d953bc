#!/usr/bin/env bash
# Sets up and builds the program, then starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh program
# The program finds its release notes and manual beside itself, as installed.
exec build/bin/OstrelMacroTextMessageUtility
