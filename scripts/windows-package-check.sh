#!/usr/bin/env bash
# Proves the Windows packages under Wine (run by scripts/windows-package.sh after the tests):
#  1. the package folder holds what the program needs, its licence and the third-party notices
#     (which name every DLL it carries), in the folder and in the zip, and the program files
#     carry their details:
#     the version resources of the program, macrofile-tool.exe and the installer (version,
#     publisher, LegalCopyright), their manifests (asInvoker; the program per-monitor DPI aware;
#     the installer DPI aware);
#  2. macrofile-tool.exe prints and writes the same bytes as the Linux tool, with the same exit
#     status, takes non-ASCII names and refuses device names;
#  3. the installer, run silently, installs the package's files for the current user, a Start
#     menu entry and the uninstall entry (with EstimatedSize, the installed folder's size), and
#     starts nothing;
#  4. the walk on a virtual screen (scripts/windows-walk.sh), from the installer's pages through
#     the installed program to the portable zip;
#  5. the uninstaller, run silently, removes the files, the Start menu entry and the entry.
# Every check runs and is reported; the script fails if any failed.
#
#   windows-package-check.sh STAGE INSTALLER ZIP
set -euo pipefail
stage=$(realpath "$1")
installer=$(realpath "$2")
zip_file=$(realpath "$3")
cd "$(dirname "$0")/.."
project=$PWD
out=$project/build-windows-package
shots=$out/shots
work=$out/check
rm -rf "$shots" "$work"
mkdir -p "$shots" "$work"

say() { printf '== %s\n' "$*" >&2; }
failures=()
pass() { printf 'PASS %s\n' "$*"; }
fail() {
    printf 'FAIL %s\n' "$*"
    failures+=("$*")
}
check() { # check DESCRIPTION COMMAND...: passes or fails by the command's status
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

bash scripts/install-packages.sh wine64 xvfb xauth openbox xdotool x11-utils xclip imagemagick \
    poppler-utils python3-pefile fonts-liberation2 unzip
source scripts/wine-env.sh "$out/wineprefix"
trap wine_stop EXIT
wine_light_palette

# --- 1. The package and the details of its program files ---
for needed in OstrelMacroTextMessageUtility.exe macrofile-tool.exe Qt6Core.dll Qt6Gui.dll \
    Qt6Widgets.dll Qt6PrintSupport.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    platforms/qwindows.dll styles/qwindowsvistastyle.dll qt.conf manual/contents.html \
    OstrelMacroTextMessageUtilityReleaseNotes.rtf OstrelMacroTextMessageUtilitySample.txt \
    LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    [[ -f "$stage/$needed" ]] || fail "the package lacks $needed"
done
zip_listing=$(unzip -Z1 "$zip_file")
for needed in LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    check "the zip holds $needed" grep -qxF "$(basename "$stage")/$needed" <<<"$zip_listing"
done
check "LICENSE.txt is the program's MIT licence" cmp -s "$stage/LICENSE.txt" "$project/LICENSE"
# Every library the package carries, besides the program's own print module, is named in the
# notices, with its version and source.
unnamed=()
while IFS= read -r dll; do
    grep -qF "$dll" "$stage/THIRD-PARTY-NOTICES.txt" || unnamed+=("$dll")
done < <(cd "$stage" && find . -name '*.dll' ! -name 'OstrelMacroTextMessageUtility*' -printf '%P\n' \
    | tr / '\\' | sort)
if ((${#unnamed[@]})); then
    fail "THIRD-PARTY-NOTICES.txt does not name ${unnamed[*]}"
else
    pass "THIRD-PARTY-NOTICES.txt names every DLL of the package"
fi
for version in "qt6-base $(dpkg-query -W -f='${Version}' qt6-base-dev)" \
    "gcc-mingw-w64 $(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix-runtime)" \
    "mingw-w64 $(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev)"; do
    check "THIRD-PARTY-NOTICES.txt names Debian's $version" \
        grep -qF "${version#* }" "$stage/THIRD-PARTY-NOTICES.txt"
done
for text in "GNU LESSER GENERAL PUBLIC LICENSE" "GNU GENERAL PUBLIC LICENSE" \
    "GCC RUNTIME LIBRARY EXCEPTION" "winpthreads"; do
    check "THIRD-PARTY-NOTICES.txt holds $text" grep -qF "$text" "$stage/THIRD-PARTY-NOTICES.txt"
done
pass "the package holds: $(cd "$stage" && find . -maxdepth 1 -name '*.dll' | sort | xargs -n 1 basename | tr '\n' ' ')"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/build/CMakeCache.txt")
copyright=$(sed -n 's/^#define OMTMU_COPYRIGHT "\(.*\)"$/\1/p' "$out/build/packaging/version.rc.h")
for file in "$stage/OstrelMacroTextMessageUtility.exe" "$stage/macrofile-tool.exe" "$installer"; do
    name=$(basename "$file")
    scripts/pe-resources.py "$file" >"$work/$name.resources.txt"
    has() { grep -qF "$1" "$work/$name.resources.txt"; }
    check "$name: version $version, publisher Ambrel, \"LegalCopyright: $copyright\"" \
        eval 'has "ProductVersion: $version" && has "CompanyName: Ambrel" && has "LegalCopyright: $copyright"'
    check "$name: a manifest that runs it as the user who starts it (asInvoker)" \
        has 'level="asInvoker"'
done
check "OstrelMacroTextMessageUtility.exe: a manifest that makes it per-monitor DPI aware" \
    grep -qF '>PerMonitorV2<' "$work/OstrelMacroTextMessageUtility.exe.resources.txt"
check "the installer: a manifest that makes it DPI aware" \
    grep -qiE '<dpiAware[^>]*>true<' "$work/$(basename "$installer").resources.txt"

# --- 2. The tool's bytes, beside the Linux tool's ---
say "Building the Linux tool to compare with"
host=$out/host
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOMTMU_WITH_TESTS=OFF \
    -DOMTMU_WITH_BENCH=OFF >"$work/host-configure.log"
cmake --build "$host" --target macrofile-tool >"$work/host-build.log"
linux_tool=$host/bin/macrofile-tool
windows_tool=$stage/macrofile-tool.exe
cd "$work"
cp "$stage/OstrelMacroTextMessageUtilitySample.txt" .
"$linux_tool" read OstrelMacroTextMessageUtilitySample.txt >sample.json
printf 'Q1\tTRUE\t\t1\t0\t\tKeyboard F7\r\nQ2\t\t\t\t\t\t\tcaf\xc3\xa9\r\n' >clipboard.txt
# Every command, run by both tools in the same folder with the same arguments (relative names).
commands=(
    "read OstrelMacroTextMessageUtilitySample.txt"
    "write sample.json written.txt"
    "copy sample.json --grid macros --select 0,0 7,8"
    "copy sample.json --grid textMessages --select 0,1 2,8"
    "paste sample.json --grid macros --select 10,1 --clipboard clipboard.txt"
    "check sample.json"
    "--help"
    "--version"
)
for command in "${commands[@]}"; do
    read -r -a args <<<"$command"
    rm -f written.txt
    set +e
    "$linux_tool" "${args[@]}" >linux.out 2>/dev/null
    linux_status=$?
    [[ -f written.txt ]] && mv written.txt linux-written.txt
    "$wine" "$windows_tool" "${args[@]}" >windows.out 2>/dev/null
    windows_status=$?
    [[ -f written.txt ]] && mv written.txt windows-written.txt
    set -e
    same=1
    cmp -s linux.out windows.out || same=0
    [[ $linux_status == "$windows_status" ]] || same=0
    if [[ -f linux-written.txt ]]; then
        cmp -s linux-written.txt windows-written.txt || same=0
        rm -f linux-written.txt windows-written.txt
    fi
    if ((same)); then
        pass "macrofile-tool $command: same bytes and exit status ($linux_status) on both"
    else
        fail "macrofile-tool $command: Windows differs (exit $windows_status, Linux $linux_status)"
        cmp linux.out windows.out | head -n 3 || true
    fi
done
# Non-ASCII names (UTF-16 on Windows) in and out, and Windows device names refused.
name=$'Gr\xc3\xbc\xc3\x9fe-\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87'
"$wine" "$windows_tool" write sample.json "$name.txt" >/dev/null 2>&1 || true
"$linux_tool" write sample.json linux-written.txt
check "macrofile-tool.exe writes and reads the non-ASCII name $name.txt" eval \
    'cmp -s "$name.txt" linux-written.txt && "$wine" "$windows_tool" read "$name.txt" 2>/dev/null | cmp -s - <("$linux_tool" read "$name.txt")'
for device in CON NUL.txt aux.txt lpt1.txt; do
    set +e
    message=$("$wine" "$windows_tool" write sample.json "$device" 2>&1 >/dev/null | tr -d '\r')
    status=$?
    set -e
    if ((status != 0)) && [[ "$message" == macrofile-tool:* ]]; then
        pass "macrofile-tool.exe refuses $device: ${message#macrofile-tool: }"
    else
        fail "macrofile-tool.exe write to $device (exit $status): $message"
    fi
done
cd "$project"

# --- 3. The installer, silently ---
say "Installing silently: $(basename "$installer")"
"$wine" "$installer" /S || fail "the installer exited with status $?"
# A program the installer started would be running now (it starts it before it ends), in this
# prefix.
programs_here() {
    local pid
    for pid in $(pgrep -f 'OstrelMacroTextMessageUtility\.exe'); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -xF "WINEPREFIX=$WINEPREFIX" >/dev/null && echo "$pid"
    done
}
check "the silent install started no program" eval '[[ -z "$(programs_here)" ]]'
local_appdata=$("$wine" cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
appdata=$("$wine" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
install_dir_win="$local_appdata\\Programs\\Ostrel Macro and Text Message Utility"
install_dir=$("$wine" winepath -u "$install_dir_win" 2>/dev/null | tr -d '\r')
shortcut=$("$wine" winepath -u "$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Ostrel Macro and Text Message Utility.lnk" 2>/dev/null | tr -d '\r')
check "installed into $install_dir_win: the package's files and Uninstall.exe" eval \
    '[[ -f "$install_dir/Uninstall.exe" ]] && ! diff -rq "$stage" "$install_dir" | grep -v "Only in .*: Uninstall.exe"'
check "Start menu entry" test -f "$shortcut"
check "the installed folder holds LICENSE.txt and THIRD-PARTY-NOTICES.txt" eval \
    'cmp -s "$stage/LICENSE.txt" "$install_dir/LICENSE.txt" && cmp -s "$stage/THIRD-PARTY-NOTICES.txt" "$install_dir/THIRD-PARTY-NOTICES.txt"'

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OstrelMacroTextMessageUtility'
"$wine" reg query "$key" 2>/dev/null | tr -d '\r' >"$work/uninstall-key.txt" || true
check "uninstall entry under $key" grep -q 'UninstallString' "$work/uninstall-key.txt"
# Settings shows EstimatedSize (KiB) as the program's size: the installed files' size.
estimated=$(($(awk '$1 == "EstimatedSize" { print $3 }' "$work/uninstall-key.txt")))
installed=$((($(find "$install_dir" -type f -printf '%s\n' | paste -sd+)) / 1024))
difference=$((estimated > installed ? estimated - installed : installed - estimated))
check "EstimatedSize $estimated KiB, within 1% of the installed files' $installed KiB" \
    test $((difference * 100)) -le "$installed"

# --- 4. The walk on a virtual screen ---
say "The walk through the program on a virtual screen"
wine_stop
bash scripts/windows-walk.sh "$WINEPREFIX" "$installer" "$zip_file" "$linux_tool" "$work" "$shots" \
    || fail "the walk (see its FAIL line above and $shots/failed-step.png)"
wine_stop
wine_light_palette

# --- 5. The uninstaller, silently ---
"$wine" "$install_dir_win\\Uninstall.exe" /S || true
# The uninstaller copies itself elsewhere and removes the folder from there.
deadline=$((SECONDS + 60))
while [[ -e "$install_dir" ]] && ((SECONDS < deadline)); do sleep 0.2; done
check "the uninstaller removed the program, its Start menu entry and its entry" eval \
    '[[ ! -e "$install_dir" && ! -e "$shortcut" ]] && ! "$wine" reg query "$key" >/dev/null 2>&1'

echo
if ((${#failures[@]})); then
    echo "${#failures[@]} Windows check(s) failed:"
    printf '  %s\n' "${failures[@]}"
    exit 1
fi
echo "Every Windows check passed; screenshots in $shots"
