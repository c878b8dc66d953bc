#!/usr/bin/env bash
# Makes the pictures of the README, the manual and the metainfo again from the program's own
# windows: the build's omtmu_screenshots runs under Xvfb (fixed screen, Fusion style, light
# palette, DejaVu Sans) in the program's folder, and optipng shrinks what it writes.
# Usage: scripts/screenshots.sh [--no-build] [OUTDIR]
#   OUTDIR defaults to doc/screenshots; the build folder is build/ or $OMTMU_BUILD_DIR.
#   --no-build takes the build as it is (the tests run it so).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_first=1
if [[ "${1:-}" == --no-build ]]; then
    build_first=0
    shift
fi
out=${1:-$root/doc/screenshots}
build=${OMTMU_BUILD_DIR:-$root/build}
max_bytes=$((150 * 1024))

for tool in xvfb-run xauth optipng; do
    command -v "$tool" >/dev/null || { echo "screenshots.sh needs $tool (scripts/setup.sh installs it)" >&2; exit 1; }
done
if ((build_first)); then
    cmake --build "$build" --target omtmu_screenshots omtmu_manual omtmu_release_notes
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
program=$build/bin/omtmu_screenshots
[[ -x "$program" ]] || { echo "no $program: configure with the tests and build it" >&2; exit 1; }

# The program finds the release notes, the manual and the sample file beside it.
cd "$build/bin"
env -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u XDG_CURRENT_DESKTOP \
    QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= QT_AUTO_SCREEN_SCALE_FACTOR=0 \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" "$program" "$out"

status=0
while read -r name; do
    picture=$out/$name.png
    optipng -quiet -o2 "$picture"
    bytes=$(stat -c %s "$picture")
    printf '%-28s %7d bytes\n' "$name.png" "$bytes"
    if ((bytes > max_bytes)); then
        echo "$name.png is larger than $max_bytes bytes" >&2
        status=1
    fi
done < <("$program" --list)
exit $status
