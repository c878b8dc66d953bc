#!/usr/bin/env bash
# Keeps the manual pages in step with the commands they describe:
#  - both pages render without a warning from man (groff), 80 columns wide, as lintian checks;
#  - macrofile-tool(1): its COMMANDS are the commands `macrofile-tool --help` lists, its OPTIONS
#    the options the usage names, and its EXIT STATUS the exit statuses the tool's code defines
#    (tools/macrofile-tool/Commands.h), no more and no fewer;
#  - OstrelMacroTextMessageUtility(1): the program takes no arguments, so the page shows none,
#    and every file it names under FILES is installed.
# Usage: check-man-pages.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
pages=$build/packaging/doc
tool=$build/bin/macrofile-tool

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The page as plain text, one paragraph a line (wide enough never to wrap).
render() { MANWIDTH=1000 man -E ascii -l "$1" 2>/dev/null | col -bx; }
# The tags of a section's items (.TP), the first word of each: the lines indented by 7 spaces.
items() { awk -v section="$1" '
    /^[A-Z][A-Z ]*$/ { inside = ($0 == section); next }
    inside && /^       [^ ]/ { print $1 }' | sort -u; }
# Says what differs between two sorted lists.
compare() {
    local what=$1 expected=$2 found=$3
    local missing extra
    missing=$(comm -23 <(echo "$expected") <(echo "$found") | paste -sd ' ')
    extra=$(comm -13 <(echo "$expected") <(echo "$found") | paste -sd ' ')
    [[ -z "$missing" ]] || fail "$what lacks: $missing"
    [[ -z "$extra" ]] || fail "$what has, but should not: $extra"
}

for page in "$pages/macrofile-tool.1" "$pages/OstrelMacroTextMessageUtility.1"; do
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null || true)
    [[ -z "$warnings" ]] || fail "$(basename "$page") does not render cleanly: $warnings"
done

# macrofile-tool(1) against the tool.
usage=$("$tool" --help)
text=$(render "$pages/macrofile-tool.1")
commands=$(sed -nE 's/^  macrofile-tool ([^ ]+).*/\1/p' <<<"$usage" | sort -u)
compare "macrofile-tool(1) COMMANDS" "$commands" "$(items COMMANDS <<<"$text")"
options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$usage" | sort -u | comm -23 - <(echo "$commands"))
compare "macrofile-tool(1) OPTIONS" "$options" "$(items OPTIONS <<<"$text")"
statuses=$(sed -nE 's/.*constexpr int kExit[A-Za-z]+ = ([0-9]+);.*/\1/p' \
    "$source_dir/tools/macrofile-tool/Commands.h" | sort -u)
compare "macrofile-tool(1) EXIT STATUS" "$statuses" "$(items 'EXIT STATUS' <<<"$text")"
for command in $commands; do
    grep -qE "^ +macrofile-tool $command( |\$)" <<<"$text" \
        || fail "macrofile-tool(1) SYNOPSIS lacks \"macrofile-tool $command\""
done
grep -qxF "       $("$tool" --version)" <<<"$text" \
    || fail "macrofile-tool(1) does not show what --version prints"

# OstrelMacroTextMessageUtility(1): no arguments, and the files it names are installed.
text=$(render "$pages/OstrelMacroTextMessageUtility.1")
synopsis=$(awk '/^[A-Z][A-Z ]*$/ { inside = ($0 == "SYNOPSIS"); next } inside && NF' <<<"$text")
[[ "$(echo $synopsis)" == OstrelMacroTextMessageUtility ]] \
    || fail "OstrelMacroTextMessageUtility(1) SYNOPSIS shows arguments: $synopsis"
awk '/^[A-Z][A-Z ]*$/ { inside = ($0 == "OPTIONS"); next } inside && NF { print; exit }' <<<"$text" \
    | grep -q '^ *None\.' || fail "OstrelMacroTextMessageUtility(1) OPTIONS does not say None."
root=$build/man-page-test
rm -rf "$root"
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
# FILES: full paths at the items' indent (7 spaces), and under a folder (ending in "/") the
# names of its files at the nested items' indent (14 spaces).
files=$(awk '/^[A-Z][A-Z ]*$/ { inside = ($0 == "FILES"); next }
    inside && /^       \/[^ ]+$/ { print $1 }
    inside && /^              [^ ]+$/ { print $1 }' <<<"$text")
folder=
for file in $files; do
    case $file in
    /*/) folder=$file ;;
    /*) [[ -e "$root$file" ]] || fail "OstrelMacroTextMessageUtility(1) names $file, not installed" ;;
    *) [[ -e "$root$folder$file" ]] \
        || fail "OstrelMacroTextMessageUtility(1) names $folder$file, not installed" ;;
    esac
done
[[ -n "$folder" ]] || fail "OstrelMacroTextMessageUtility(1) FILES names no program folder"

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "The manual pages are in step with the commands"
