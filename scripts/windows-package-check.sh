#!/usr/bin/env bash
# Proves the Windows package under Wine (run by scripts/windows-package.sh):
#  1. the core, file, tool and GUI tests built as Windows programs pass (GUI tests on the offscreen
#     platform);
#  2. the installer installs silently for the current user: files, Start menu entry, uninstaller
#     (which, run at the end, removes them again);
#  3. the installed program starts on a virtual screen (Xvfb with a window manager) and is driven
#     with real keys: Open through the Windows dialog, Set Key by Pressing with Ctrl+Shift+F5,
#     Save As to a non-ASCII file name, Copy (text and HTML as the clipboard carries them), Export
#     as PDF, the manual and the About window; screenshots of each go to build-windows-package/shots;
#  4. the portable zip, unpacked into a folder with spaces and non-ASCII letters, starts there;
#  5. macrofile-tool.exe prints and writes the same bytes as the Linux tool, and refuses device names.
#
#   windows-package-check.sh QT_PREFIX WINDOWS_BUILD STAGE INSTALLER ZIP
#   OMTMU_WINE_DISPLAY  the X display to use (default: the first free one from :90)
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD
qt=$1
build=$2
stage=$3
installer=$4
zip_file=$5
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

bash scripts/install-packages.sh wine64 xvfb xauth openbox xdotool x11-utils xclip imagemagick \
    poppler-utils python3 fonts-liberation2 unzip

wine=$(dpkg -L wine64 | grep -m 1 '/wine64$')
wineserver=$(dpkg -L wine64 | grep -m 1 '/wineserver64$' || true)
# Wine turns arguments and file names into UTF-16 by the locale: UTF-8 carries every name.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export WINEPREFIX=$out/wineprefix WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree=;mshtml="
winpath() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
unixpath() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }

display=${OMTMU_WINE_DISPLAY:-}
if [[ -z "$display" ]]; then
    for n in $(seq 90 120); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { display=:$n; break; }
    done
fi
pids=()
cleanup() {
    [[ -z "$wineserver" ]] || "$wineserver" -k 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

say "Setting up the Wine prefix $WINEPREFIX"
"$wine" wineboot -i >/dev/null 2>&1 || true
# The light Windows colours and theme the prefix came with, kept once and put back at every start:
# the dark palette's run below changes them, and a stopped run would leave them changed.
light_colors=$out/wine-light-colours.reg
theme_key='HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager'
if [[ ! -f "$light_colors" ]]; then
    "$wine" reg export 'HKCU\Control Panel\Colors' "$light_colors" /y >/dev/null 2>&1 || true
fi
light_windows() {
    [[ -f "$light_colors" ]] && "$wine" reg import "$light_colors" >/dev/null 2>&1 || true
    "$wine" reg add "$theme_key" /v ThemeActive /t REG_SZ /d 1 /f >/dev/null 2>&1
}
light_windows
# Wine has none of Windows' fonts and would draw the windows in a serif face. Liberation Sans and
# Serif have the metrics of Arial and Times New Roman: the screenshots come close to Windows.
for font in Arial "Microsoft Sans Serif" "MS Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" Tahoma \
    "Segoe UI"; do
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /t REG_SZ \
        /d "Liberation Sans" /f >/dev/null 2>&1
done
"$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "Times New Roman" /t REG_SZ \
    /d "Liberation Serif" /f >/dev/null 2>&1

# --- 1. The tests as Windows programs ---
# The test programs find Qt's and the runtime's DLLs through WINEPATH; Qt finds its plugins (the
# offscreen platform among them) beside its own DLLs.
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$(winpath "$qt/bin");$(winpath "$gcc_runtime");$(winpath /usr/x86_64-w64-mingw32/lib)"
run_test() {
    local name=$1
    shift
    local log=$work/$name.log
    if [[ ! -f "$build/bin/$name.exe" ]]; then
        fail "$name: not built (see build-windows-package/tests-build.log)"
    elif (cd "$build/bin" && timeout 900 env "$@" >"$log" 2>&1; status=$?
        # A Qt Test program's report goes to a file: its standard output is lost under Wine.
        [[ ! -f "$work/$name.txt" ]] || cat "$work/$name.txt" >>"$log"
        exit $status); then
        pass "$name ($(grep -Eo '(Totals: .*|\[  PASSED  \] [0-9]+ tests?)' "$log" | tail -n 1))"
    else
        fail "$name: see $log"
        grep -E '^(FAIL!|\[  FAILED  \])' "$log" | head -n 20 || true
    fi
}
say "Running the tests as Windows programs"
for test in core_tests tool_output_tests windows_resource_tests fileio_tests tool_tests; do
    run_test "$test" "$wine" "$test.exe" --gtest_brief=1
done
# The offscreen screen of the Linux run, a 1920 x 1080 desktop (a relative name: the platform's
# arguments are split at colons, so "Z:\..." cannot be given). Wine keeps QT_* variables from
# Windows programs and passes WINEQT_* on as QT_*.
cp tests/gui/screens/desktop.json "$build/bin/offscreen-desktop.json"
# On Windows the offscreen platform draws with Qt's own fallback font, wider than the Windows font
# the grids are designed for, so the grids widen their columns as they should. These functions
# check the design widths themselves (and a wide cell's centre in view) and cannot hold there;
# every other function runs.
font_bound=(ColumnWidthsTest::columnsFitTheirCaptionsAndCheckBoxes
    MyFormTest::gridsHaveTheDesignedColumnsAndRows
    ReadBackMarksTest::nextProblemVisitsEntriesAcrossBothGridsAndWraps)
for test in $(sed -n 's/^    \([A-Za-z]*Test\))\{0,1\}$/\1/p' tests/gui/CMakeLists.txt); do
    functions=()
    if printf '%s\n' "${font_bound[@]}" | grep -q "^$test::"; then
        while read -r function; do
            printf '%s\n' "${font_bound[@]}" | grep -qx "$test::$function" || functions+=("$function")
        done < <(cd "$build/bin" && WINEQT_QPA_PLATFORM=offscreen "$wine" "gui_$test.exe" \
            -functions 2>/dev/null | tr -d '\r' | sed -n 's/()$//p')
        say "gui_$test under Wine without: $(printf '%s\n' "${font_bound[@]}" | grep "^$test::" | tr '\n' ' ')"
        ((${#functions[@]})) || continue
    fi
    run_test "gui_$test" WINEQT_QPA_PLATFORM=offscreen:configfile=offscreen-desktop.json \
        "$wine" "gui_$test.exe" -o "$(winpath "$work")\\gui_$test.txt,txt" "${functions[@]}"
done
unset WINEPATH

# --- 5. The tool's bytes, beside the Linux tool's ---
say "Building the Linux tool to compare with"
host=$out/host
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOMTMU_WITH_TESTS=OFF \
    -DOMTMU_WITH_BENCH=OFF >"$work/host-configure.log"
cmake --build "$host" --target macrofile-tool >"$work/host-build.log"
linux_tool=$host/bin/macrofile-tool
windows_tool=$stage/macrofile-tool.exe
sample=$stage/OstrelMacroTextMessageUtilitySample.txt

cd "$work"
"$linux_tool" read "$sample" >sample.json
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
)
cp "$sample" .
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
if cmp -s "$name.txt" linux-written.txt \
    && "$wine" "$windows_tool" read "$name.txt" 2>/dev/null | cmp -s - <("$linux_tool" read "$name.txt"); then
    pass "macrofile-tool.exe writes and reads the non-ASCII name $name.txt"
else
    fail "macrofile-tool.exe and the non-ASCII name $name.txt"
fi
for device in CON NUL.txt aux.txt 'lpt1.txt'; do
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

# --- 2. The installer ---
say "Installing silently: $(basename "$installer")"
"$wine" "$installer" /S || fail "the installer exited with status $?"
local_appdata=$("$wine" cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r' || true)
appdata=$("$wine" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r' || true)
[[ -n "$local_appdata" && -n "$appdata" ]] || fail "Wine gave no %LOCALAPPDATA% or %APPDATA%"
install_dir_win="$local_appdata\\Programs\\Ostrel Macro and Text Message Utility"
install_dir=$(unixpath "$install_dir_win")
program_win="$install_dir_win\\OstrelMacroTextMessageUtility.exe"
shortcut=$(unixpath "$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Ostrel Macro and Text Message Utility.lnk")
if [[ -f "$install_dir/OstrelMacroTextMessageUtility.exe" && -f "$install_dir/Uninstall.exe" ]] \
    && diff -rq "$stage" "$install_dir" | grep -v 'Only in .*: Uninstall.exe' | grep -q .; then
    fail "the installed folder differs from the package: $(diff -rq "$stage" "$install_dir" | head -n 3)"
elif [[ -f "$install_dir/OstrelMacroTextMessageUtility.exe" ]]; then
    pass "installed into $install_dir_win"
else
    fail "nothing installed into $install_dir_win"
fi
[[ -f "$shortcut" ]] && pass "Start menu entry" || fail "no Start menu entry at $shortcut"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OstrelMacroTextMessageUtility'
if "$wine" reg query "$key" 2>/dev/null | tr -d '\r' >"$work/uninstall-key.txt" \
    && grep -q 'UninstallString' "$work/uninstall-key.txt"; then
    pass "uninstaller registered under $key"
else
    fail "no uninstaller under $key"
fi

# --- 3. The installed program on a virtual screen ---
say "Starting Xvfb on $display with a window manager"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 2

# The window whose title starts with $1 (other than window $2), waited for up to 60 s.
window_named() {
    local id
    for _ in $(seq 120); do
        id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | grep -vx "${2:-none}" | tail -n 1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.5
    done
    return 1
}
shot() { import -window "$1" "$shots/$2.png" 2>/dev/null && pass "screenshot $2.png" || fail "screenshot $2"; }
press() { xdotool key --delay 80 "$@"; }
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || true; xdotool windowfocus --sync "$1"; sleep 0.5; }
# Puts a file name into the focused file dialog's name field, replacing what it proposes. The name
# travels through the clipboard: xdotool types characters outside the keyboard map by remapping a
# key for each, which Wine does not always see in time (it dropped "ß" and "ü").
enter_name() {
    printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1
    sleep 0.3
    press End shift+Home ctrl+v
}

title="Ostrel Macro and Text Message Utility Revision"
(cd "$install_dir" && "$wine" "$program_win" >"$work/program.log" 2>&1) &
pids+=($!)
if main=$(window_named "$title"); then
    pass "the installed program's main window: \"$(xdotool getwindowname "$main")\""
else
    fail "the installed program's main window did not appear"
    printf '%s\n' "${failures[@]}" >"$work/failures.txt"
    exit 1
fi
sleep 3
focus "$main"
if xprop -id "$main" _NET_WM_ICON 2>/dev/null | grep -q 'Icon ('; then
    pass "the main window carries the program icon"
else
    fail "the main window shows no icon"
fi
shot "$main" main-window-empty

# Open: the Windows dialog, starting at C:\, then the sample by its full name.
open_sample() {
    focus "$1"
    press ctrl+o
    if dialog=$(window_named "Open"); then
        sleep 2
        shot "$dialog" "open-dialog$2"
        focus "$dialog"
        enter_name "$install_dir_win\\OstrelMacroTextMessageUtilitySample.txt"
        press Return
        sleep 3
        shot "$1" "main-window-sample$2"
    else
        fail "Open showed no dialog"
    fi
}
open_sample "$main" ""

# Set Key by Pressing for macro 1 (selected at start) with a real Ctrl+Shift+F5.
focus "$main"
press ctrl+k
if dialog=$(window_named "Set Key by Pressing"); then
    focus "$dialog"
    xdotool key ctrl+shift+F5
    sleep 1
    shot "$dialog" set-key-by-pressing
    press Return
    sleep 1
    shot "$main" main-window-key-set
else
    fail "Set Key by Pressing showed no dialog"
fi

# Save As into a non-ASCII name; the bytes are the Linux writer's for the same document.
python3 - "$work/sample.json" "$work/expected.json" <<'EOF'
import json, sys
document = json.load(open(sys.argv[1]))
macro = document["macros"][0]
macro.update(ctrl=True, alt=False, shift=True, gui=False, key=0x3E)  # Keyboard F5
json.dump(document, open(sys.argv[2], "w"))
EOF
saved=$work/$name-saved.txt
set +e
"$linux_tool" check "$work/expected.json" >"$work/expected-check.txt" 2>&1
asks=$?
set -e
focus "$main"
# Ctrl+S up to the file dialog, whose window id is left in $dialog; the entries that would not
# read back bring the question first, answered Save Anyway (Cancel is focused).
open_save_as() {
    dialog=
    press ctrl+s
    if ((asks == 3)); then
        if question=$(window_named "Save As"); then
            sleep 1
            shot "$question" "save-anyway-question$1"
            focus "$question"
            press shift+Tab space
            sleep 2
            dialog=$(window_named "Save As" "$question" || true)
        fi
    else
        dialog=$(window_named "Save As" || true)
    fi
    [[ -n "$dialog" ]] || fail "Save As showed no file dialog"
    [[ -n "$dialog" ]]
}
if open_save_as ""; then
    sleep 2
    shot "$dialog" save-as-dialog
    focus "$dialog"
    enter_name "$(winpath "$work")\\$name-saved.txt"
    press Return
    sleep 3
fi
"$linux_tool" write "$work/expected.json" "$work/expected.txt" 2>/dev/null || true
if [[ -f "$saved" ]] && cmp -s "$saved" "$work/expected.txt"; then
    pass "Set Key by Pressing heard Ctrl+Shift+F5 and Save As wrote the Linux writer's bytes to $name-saved.txt"
elif [[ -f "$saved" ]]; then
    fail "the saved file differs from the Linux writer's: $(diff <(tr -d '\r' <"$saved") <(tr -d '\r' <"$work/expected.txt") | head -n 4 | tr '\n' ' ')"
else
    fail "Save As wrote no $name-saved.txt"
fi

# A Windows device name typed into the Save As dialog is refused with a message, and no device
# is written to.
focus "$main"
if open_save_as "-again"; then
    sleep 2
    focus "$dialog"
    enter_name "$(winpath "$work")\\NUL.txt"
    press Return
    sleep 2
    # The dialog may first ask whether to replace the existing "file" (Yes); then the program
    # answers. Ctrl+C copies a message box's text, which tells the two apart.
    refused=0
    for _ in 1 2; do
        box=$(window_named "Save As" "$dialog") || break
        focus "$box"
        press ctrl+c
        sleep 0.5
        if xclip -selection clipboard -o 2>/dev/null | grep -q 'keeps this name for a device'; then
            shot "$box" device-name-refused
            refused=1
            press Return
            break
        fi
        press Return
        sleep 2
    done
    ((refused)) && pass "Save As to NUL.txt was refused with the program's message" \
        || fail "Save As to NUL.txt showed no refusal"
    if [[ -e "$work/NUL.txt" ]]; then fail "Save As wrote a file named NUL.txt"; fi
fi

# Copy: the clipboard as other programs read it (Wine hands it to X as text and as HTML).
focus "$main"
press ctrl+c
sleep 1
text=$(xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null || true)
# "HTML Format" is the clipboard format as Windows programs read it: a header of offsets, then HTML.
html=$(xclip -selection clipboard -o -t "HTML Format" 2>/dev/null || true)
printf '%s' "$html" >"$work/clipboard-html-format.txt"
[[ -n "$text" ]] && pass "Copy put text on the clipboard: \"$(head -c 60 <<<"$text")\"" \
    || fail "Copy put no text on the clipboard"
[[ "$html" == Version:* && "$html" == *StartFragment:* && "$html" == *"<table"* ]] \
    && pass "Copy put an HTML table on the clipboard in Windows' HTML Format" \
    || fail "Copy put no HTML table on the clipboard (see $work/clipboard-html-format.txt)"

# Export as PDF through the File menu, by its access keys.
pdf=$work/key-card.pdf
focus "$main"
press alt+f e
if dialog=$(window_named "Export as PDF"); then
    sleep 2
    focus "$dialog"
    enter_name "$(winpath "$pdf")"
    press Return
    sleep 4
fi
if [[ -f "$pdf" ]] && pdftotext "$pdf" - 2>/dev/null | grep -q "Key Card"; then
    pass "Export as PDF wrote the key card"
else
    fail "Export as PDF wrote no key card"
fi

# The manual (F1), closed again by Escape.
focus "$main"
press F1
if help=$(window_named "Ostrel Macro and Text Message Utility Help"); then
    sleep 3
    shot "$help" help-window
    focus "$help"
    press Escape
    sleep 1
    if xdotool search --onlyvisible --name "^Ostrel Macro and Text Message Utility Help" >/dev/null 2>&1; then
        fail "Escape left the help window open"
    else
        pass "Escape closed the help window"
    fi
else
    fail "F1 showed no manual"
fi

# The release notes and About, from the Help menu by its access keys; Enter presses their
# focused Close button.
focus "$main"
press alt+h r
if notes=$(window_named "Release Notes"); then
    sleep 2
    shot "$notes" release-notes
    focus "$notes"
    press Return
else
    fail "the Help menu showed no release notes"
fi
focus "$main"
press alt+h a
if about=$(window_named "About"); then
    sleep 2
    shot "$about" about
    focus "$about"
    press Return
else
    fail "the Help menu showed no About window"
fi

# Everything was saved: Alt+F4 closes the program without a question.
focus "$main"
press alt+F4
sleep 3
if xdotool search --onlyvisible --name "^Ostrel" >/dev/null 2>&1; then
    shot "$(xdotool search --onlyvisible --name "^Ostrel" | tail -n 1)" exit-question
    fail "Alt+F4 after Save As left a window open (see exit-question.png)"
    "$wineserver" -k 2>/dev/null || true
else
    pass "Alt+F4 closed the saved document without a question"
fi

# --- The program in a dark Windows palette (the system colours of a dark contrast theme) ---
# Qt takes the palette from the system colours; the grids, the links and the manual must stay
# readable in them. A contrast theme turns the visual styles off, which Wine's theme switch does.
"$wine" reg add "$theme_key" /v ThemeActive /t REG_SZ /d 0 /f >/dev/null 2>&1
dark_colors=(Window "32 32 32" WindowText "240 240 240" ButtonFace "45 45 45"
    ButtonText "240 240 240" ButtonHilight "80 80 80" ButtonLight "64 64 64"
    ButtonShadow "20 20 20" ButtonDkShadow "10 10 10" Hilight "26 115 200"
    HilightText "255 255 255" GrayText "150 150 150" Menu "45 45 45" MenuBar "45 45 45"
    MenuText "240 240 240" MenuHilight "26 115 200" InfoWindow "60 60 60" InfoText "240 240 240"
    AppWorkSpace "32 32 32" Scrollbar "45 45 45" Background "0 0 0")
for ((i = 0; i < ${#dark_colors[@]}; i += 2)); do
    "$wine" reg add 'HKCU\Control Panel\Colors' /v "${dark_colors[i]}" /t REG_SZ \
        /d "${dark_colors[i + 1]}" /f >/dev/null 2>&1
done
"$wineserver" -k 2>/dev/null || true
(cd "$install_dir" && "$wine" "$program_win" >"$work/program-dark.log" 2>&1) &
pids+=($!)
if dark=$(window_named "$title"); then
    sleep 3
    open_sample "$dark" "-dark"
    # Macro 1's content cleared (End goes to the last column of the row, Delete clears it): a key
    # without content would not read back, so its row is tinted and the status bar shows its link.
    focus "$dark"
    press End Delete
    sleep 2
    shot "$dark" main-window-dark-marked
    brightness=$(convert "$shots/main-window-sample-dark.png" -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null || echo 1)
    if awk -v b="$brightness" 'BEGIN { exit !(b < 0.4) }'; then
        pass "the main window follows a dark Windows palette (mean brightness $brightness)"
    else
        fail "the main window stays light in a dark Windows palette (mean brightness $brightness)"
    fi
    focus "$dark"
    press F1
    if help=$(window_named "Ostrel Macro and Text Message Utility Help"); then
        sleep 3
        shot "$help" help-window-dark
    fi
else
    fail "the program did not start in a dark Windows palette"
fi
"$wineserver" -k 2>/dev/null || true
sleep 1
light_windows

# The uninstaller takes away what the installer put there, the Start menu entry and its key.
"$wine" "$install_dir_win\\Uninstall.exe" /S || true
for _ in $(seq 30); do [[ -e "$install_dir" ]] || break; sleep 1; done
if [[ ! -e "$install_dir" && ! -e "$shortcut" ]] && ! "$wine" reg query "$key" >/dev/null 2>&1; then
    pass "the uninstaller removed the program, its Start menu entry and its key"
else
    fail "the uninstaller left $(ls "$install_dir" 2>/dev/null | head -n 3 | tr '\n' ' ')"
fi

# --- 4. The portable zip, unpacked anywhere ---
portable="$work/Portable Grüße"
mkdir -p "$portable"
unzip -q "$zip_file" -d "$portable"
portable_program=$(find "$portable" -name OstrelMacroTextMessageUtility.exe | head -n 1)
(cd "$(dirname "$portable_program")" && "$wine" "$(winpath "$portable_program")" \
    >"$work/portable.log" 2>&1) &
pids+=($!)
if window=$(window_named "$title"); then
    sleep 2
    shot "$window" portable
    pass "the portable program starts from $(winpath "$portable")"
else
    fail "the portable program did not start from $(winpath "$portable")"
fi
"$wineserver" -k 2>/dev/null || true

echo
if ((${#failures[@]})); then
    echo "${#failures[@]} Windows check(s) failed:"
    printf '  %s\n' "${failures[@]}"
    exit 1
fi
echo "Every Windows check passed; screenshots in $shots"
