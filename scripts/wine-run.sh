#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine: the CMAKE_CROSSCOMPILING_EMULATOR of Windows
# builds (cmake/WindowsRuntime.cmake), so CTest runs the tests and the build runs its helpers
# with it.
#
#   wine-run.sh --prefix DIR [--dlls DIR]... [--skips FILE] PROGRAM.exe [ARGUMENT...]
#
#   --prefix  the Wine prefix (made on first use, scripts/wine-env.sh)
#   --dlls    a folder of DLLs the program loads (Qt's, the compiler's runtime)
#   --skips   test functions that cannot hold under Wine: lines of "program function reason"
#
# Line ends come out as "\n" (CTest and the build read the lines). The QT_* variables reach the
# program (Wine keeps them from Windows programs otherwise), with an offscreen platform's
# configfile given relative to the working folder: the platform splits its arguments at colons,
# so a "Z:\..." name cannot be given.
# A Qt Test program writes its report to a file, printed afterwards: its standard output does not
# come through Wine. Functions in the skip file are left out, and each is named with its reason.
set -euo pipefail
here=$(dirname "$(realpath "$0")")

prefix=
dlls=()
skips=
while [[ "${1:-}" == --* ]]; do
    case "$1" in
    --prefix) prefix=$2 ;;
    --dlls) dlls+=("$2") ;;
    --skips) skips=$2 ;;
    *)
        echo "wine-run.sh: unknown option $1" >&2
        exit 2
        ;;
    esac
    shift 2
done
program=${1:?usage: wine-run.sh --prefix DIR [--dlls DIR]... [--skips FILE] PROGRAM [ARGUMENT...]}
shift

# shellcheck source=wine-env.sh
source "$here/wine-env.sh" "$prefix"
wine_prefix_ready

windows_path=
for folder in "${dlls[@]}"; do windows_path+="${windows_path:+;}$(winpath "$folder")"; done
export WINEPATH=$windows_path

if [[ "${QT_QPA_PLATFORM:-}" =~ ^(.*configfile=)(/[^:]*)(.*)$ ]]; then
    QT_QPA_PLATFORM=${BASH_REMATCH[1]}$(realpath --relative-to=. "${BASH_REMATCH[2]}")${BASH_REMATCH[3]}
fi
wine_qt_environment

arguments=("$@")
report=
if LC_ALL=C grep -q -a -F Qt6Test.dll "$program"; then
    name=$(basename "$program" .exe)
    if ((${#arguments[@]} == 0)) && [[ -n "$skips" ]] && grep -q "^$name " "$skips"; then
        functions=$("$wine" "$program" -functions 2>/dev/null | tr -d '\r' | sed -n 's/()$//p')
        while read -r _ function reason; do
            if ! grep -qx "$function" <<<"$functions"; then
                echo "wine-run.sh: $skips names $name::$function, which the program no longer has" >&2
                exit 1
            fi
            echo "SKIP under Wine: $name::$function: $reason"
        done < <(grep "^$name " "$skips")
        while read -r function; do
            grep -q "^$name $function " "$skips" || arguments+=("$function")
        done <<<"$functions"
        ((${#arguments[@]})) || exit 0
    fi
    if ! printf '%s\n' "${arguments[@]}" | grep -x -e -o -e -functions -e -help -e -datatags >/dev/null; then
        report=$(mktemp --suffix=.txt)
        arguments=(-o "$(winpath "$report"),txt" "${arguments[@]}")
    fi
fi

# In the background, so that a time limit's TERM ends the program too and what it printed is shown.
# Its error output goes to a file as well: the first program of a Wine session starts the Wine
# server and its services, which keep that program's error output open for as long as the session
# lasts, and CTest would wait for a pipe given there until the test's time limit.
output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$output" "$errors" ${report:+"$report"}' EXIT
"$wine" "$program" "${arguments[@]}" >"$output" 2>"$errors" &
child=$!
show() {
    sed 's/\r$//' "$output"
    [[ -z "$report" ]] || sed 's/\r$//' "$report"
    sed 's/\r$//' "$errors" >&2
}
trap 'kill "$child" 2>/dev/null; show; exit 143' TERM INT
status=0
wait "$child" || status=$?
show
exit "$status"
