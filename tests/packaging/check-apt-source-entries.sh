#!/usr/bin/env bash
# The Windows Qt's source list comes from the machine's apt sources: both formats of sample
# sources give the expected deb-src entries, and sources without any deb entry are refused.
#   check-apt-source-entries.sh SCRIPT SAMPLES
set -euo pipefail
script=$1
samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$script" "$work/out" "$samples/machine/sources.list" "$samples/machine/sources.list.d"
diff -ru "$samples/expected" "$work/out"
echo "PASS both formats give the expected deb-src entries"

# Nothing but disabled entries, and no sources.list at all.
mkdir -p "$work/bare/sources.list.d"
cp "$samples/machine/sources.list.d/off.sources" "$work/bare/sources.list.d/"
if bash "$script" "$work/bare-out" "$work/bare/sources.list" "$work/bare/sources.list.d" 2>"$work/message"; then
    echo "FAIL sources without a deb entry were accepted"
    exit 1
fi
grep -q 'name no "deb" entry' "$work/message"
echo "PASS sources without a deb entry are refused: $(cat "$work/message")"
