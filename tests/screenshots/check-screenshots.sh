#!/usr/bin/env bash
# Runs scripts/screenshots.sh into a fresh folder and checks that every picture the program
# lists came out as a PNG of a sensible size, and that the README, the manual and the metainfo
# show only pictures the script makes. Pixels are not compared: fonts differ between machines.
# Usage: check-screenshots.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

OMTMU_BUILD_DIR=$build bash "$source/scripts/screenshots.sh" --no-build "$out" || fail "screenshots.sh failed"

mapfile -t names < <("$build/bin/omtmu_screenshots" --list)
((${#names[@]} >= 10)) || fail "the program lists ${#names[@]} pictures"
for name in "${names[@]}"; do
    picture=$out/$name.png
    [[ -f "$picture" ]] || { fail "$name.png was not made"; continue; }
    kind=$(file -b "$picture")
    if [[ "$kind" =~ ^PNG\ image\ data,\ ([0-9]+)\ x\ ([0-9]+) ]]; then
        width=${BASH_REMATCH[1]}
        height=${BASH_REMATCH[2]}
        ((width >= 150 && width <= 1280 && height >= 60 && height <= 1024)) \
            || fail "$name.png is ${width}x$height"
    else
        fail "$name.png is not a PNG image: $kind"
    fi
    (($(stat -c %s "$picture") <= 150 * 1024)) || fail "$name.png is over 150 KB"
    [[ -f "$source/doc/screenshots/$name.png" ]] || fail "doc/screenshots/$name.png is not committed"
done

# Every picture the documents name is one the script makes.
shown=$(grep -ohE 'screenshots/[A-Za-z0-9-]+\.png' "$source/README.md" "$source"/doc/help/*.html \
    "$source"/packaging/linux/*.metainfo.xml | sort -u)
[[ -n "$shown" ]] || fail "no document shows a picture"
for path in $shown; do
    name=$(basename "$path" .png)
    printf '%s\n' "${names[@]}" | grep -qx "$name" || fail "$path is shown but not made"
done

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "${#names[@]} pictures made and checked"
