#!/usr/bin/env bash
# Walks through the Windows program under Wine on a virtual screen (Xvfb with a window manager),
# with real keys, as a user would; run by scripts/windows-package-check.sh once the installer has
# installed silently. Every step waits for what it needs (a window by its title, a window gone, a
# file, a clipboard value, a picture that has stopped changing), each with a time limit, and the
# walk stops at the first step that does not get it, saying which step and what it waited for
# (with a picture of the whole screen, failed-step.png). The steps:
#   1. the installer's pages: the program's licence (its text read back from the page), Next,
#      Install, then Finish with "Start Ostrel Macro and Text Message Utility" checked, which
#      starts the installed program
#   2. its main window, with the program icon
#   3. Open through the file dialog: the sample, by its full name
#   4. Set Key by Pressing for macro 1 twice, each closed by Enter: Shift+F10 (its Ctrl+K with no
#      focus request: the keyboard is back since Open closed), then Ctrl+Shift+F5
#   5. Save As to a non-ASCII name: the Linux writer's bytes for the same document
#   6. Save As to NUL.txt: refused with the program's message, no file written
#   7. Copy: text and Windows' HTML Format on the clipboard
#   8. Export as PDF: the key card
#   9. the manual (F1), closed by Escape; 10. the release notes and 11. About, closed by Enter
#  12. Alt+F4 closes the saved document without a question, and the file dialogs of the walk left
#      no settings of Qt's file dialog in the registry (HKCU\Software\QtProject, cleared before
#      the walk); the user's registry keys and the files of the user's folders are those of
#      before the walk, besides what the installer writes by design
#  13. the program again in a dark contrast palette: the sample opened and an entry marked
#  14. the portable zip unpacked into a folder named with spaces and non-ASCII letters, started there
# Screenshots of each go to SHOTS.
#
#   windows-walk.sh WINE_PREFIX INSTALLER ZIP LINUX_TOOL WORK SHOTS
#   OMTMU_WINE_DISPLAY  the X display to use (default: the first free one from :90)
#   OMTMU_WALK_PATIENCE how many times each step's time limit to wait (default 3): the limits are
#                       what an idle machine needs, and a machine busy with builds takes longer
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$1
installer=$2
zip_file=$3
linux_tool=$4
work=$5
shots=$6

source scripts/wine-env.sh "$prefix"
say() { printf '== %s\n' "$*" >&2; }
pass() { printf 'PASS %s\n' "$*"; }
step=
begin() {
    step=$1
    say "Walk step $step"
}
# Stops the walk: what the current step waited for, and the whole screen at that moment.
# (On standard error: a step may fail inside a command substitution.)
fail() {
    printf 'FAIL walk step %s: %s\n' "$step" "$*" >&2
    import -window root "$shots/failed-step.png" 2>/dev/null || true
    exit 1
}

# (Pipes end in "grep >/dev/null", not "grep -q": with pipefail, a grep that stops reading early
# can fail the pipe.)
# Polls a command every fifth of a second until it succeeds, for up to $1 seconds times the
# patience; $2 says what is awaited, for the failure message.
patience=${OMTMU_WALK_PATIENCE:-3}
wait_for() {
    local seconds=$(($1 * patience)) what=$2 deadline
    shift 2
    deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited $seconds s for $what"
        sleep 0.2
    done
}
# The newest visible window whose title starts with $1 (and is not window $2).
find_window() {
    xdotool search --onlyvisible --name "^$1" 2>/dev/null | grep -vx "${2:-none}" | tail -n 1 | grep .
}
# Waits for that window and prints its id.
wait_window() {
    window_title=$1 window_except=${2:-none}
    found() { window_id=$(find_window "$window_title" "$window_except"); }
    wait_for 60 "a window titled \"$1\"" found
    echo "$window_id"
}
# The window a dialog belongs to (decimal, as xdotool gives ids).
transient_for() {
    local owner
    owner=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
    [[ -z "$owner" ]] || printf '%d\n' "$owner"
}
window_gone() { ! xdotool search --onlyvisible --name . 2>/dev/null | grep -x "$1" >/dev/null; }
wait_gone() { wait_for 30 "$2 to close" window_gone "$1"; }
no_window() { ! xdotool search --onlyvisible --name "^$1" >/dev/null 2>&1; }
focus() {
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    xdotool windowfocus --sync "$1"
}
press() { xdotool key --delay 80 "$@"; }
clipboard() { xclip -selection clipboard -o -t "${1:-UTF8_STRING}" 2>/dev/null; }
set_clipboard() { printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1; }
clipboard_is() { [[ "$(clipboard)" == "$1" ]]; }
# A window's picture once it has stopped changing (it is drawn), kept as SHOTS/$2.png.
shot() {
    local before=$work/shot-before.png after=$work/shot-after.png
    import -window "$1" "$before" 2>/dev/null || true
    settled() {
        import -window "$1" "$after" 2>/dev/null && cmp -s "$before" "$after" && return 0
        mv -f "$after" "$before" 2>/dev/null
        return 1
    }
    wait_for 20 "the picture of $2 to settle" settled "$1"
    mv "$after" "$shots/$2.png"
    pass "screenshot $2.png"
}
# Puts a file name into the focused file dialog's name field, replacing what it proposes, and
# reads it back through the clipboard before going on. The name travels through the clipboard:
# xdotool types characters outside the keyboard map by remapping a key for each, which Wine does
# not always see in time (it dropped "ß" and "ü").
enter_name() {
    for _ in 1 2 3; do
        set_clipboard "$1"
        wait_for 5 "the clipboard to hold the name" clipboard_is "$1"
        press End shift+Home ctrl+v
        set_clipboard "(reading the name field)"
        wait_for 5 "the clipboard to be cleared" clipboard_is "(reading the name field)"
        press End shift+Home ctrl+c
        local deadline=$((SECONDS + 5 * patience))
        while ((SECONDS < deadline)); do
            if clipboard_is "$1"; then
                press End
                return 0
            fi
            sleep 0.2
        done
    done
    fail "the file dialog's name field did not take the name $1"
}

display=${OMTMU_WINE_DISPLAY:-}
if [[ -z "$display" ]]; then
    for n in $(seq 90 120); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { display=:$n; break; }
    done
fi
pids=()
cleanup() {
    wine_stop
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # The display is free again only once its server has gone.
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
say "Starting Xvfb on $display with a window manager"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids+=("$xvfb")
export DISPLAY=$display
begin "0 (virtual screen)"
# Our server, not another one on the same display: the display's lock file names its server.
xvfb_ready() {
    [[ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X${display#:}-lock")" == "$xvfb" ]] && xdpyinfo >/dev/null 2>&1
}
wait_for 20 "Xvfb on $display" xvfb_ready
# Wine's programs show on the display their Wine server started with: a server still running
# from programs started without one (the silent install) is ended first.
wine_stop
# The window manager is there once it has claimed the screen; one that ended says why.
openbox >"$work/openbox.log" 2>&1 &
openbox_pid=$!
pids+=("$openbox_pid")
window_manager_ready() {
    kill -0 "$openbox_pid" 2>/dev/null || fail "the window manager ended: $(tail -n 3 "$work/openbox.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep "window id" >/dev/null
}
wait_for 20 "the window manager" window_manager_ready

local_appdata=$("$wine" cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
install_dir_win="$local_appdata\\Programs\\Ostrel Macro and Text Message Utility"
install_dir=$("$wine" winepath -u "$install_dir_win" 2>/dev/null | tr -d '\r')
title="Ostrel Macro and Text Message Utility Revision"
sample_win="$install_dir_win\\OstrelMacroTextMessageUtilitySample.txt"

# Qt's file dialog keeps the folders it visited under HKCU\Software\QtProject: none may be there
# after the walk, whatever an earlier run left in this prefix.
"$wine" reg delete 'HKCU\Software\QtProject' /f >/dev/null 2>&1 || true

# Nothing of the program's may stay behind in the user's own registry and folders: the user's
# registry keys and the files of the user's folders are taken before the walk and compared after the
# program's last close (step 12). Left out of both: what the installer writes by design (its
# uninstall entry, the program's folder and its Start menu entry), Wine's own keys, the system's
# Explorer settings key (Windows has it from the start; Wine's file dialog makes it, empty, on
# first use) and the temporary folder.
user_home=$("$wine" winepath -u "$("$wine" cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')" \
    2>/dev/null | tr -d '\r')
user_keys() {
    # (sed, not grep -v, leaves out lines: an empty list is no failure.)
    "$wine" reg query 'HKCU\Software' /s 2>/dev/null | tr -d '\r' \
        | sed -E -n '/^HKEY_/p' \
        | sed -E '/\\Software\\Wine(\\|$)|\\Uninstall\\Ostrel|\\Explorer\\Advanced$/Id' | sort
}
user_files() {
    # (find may stop at a link into a folder Wine has not made: what it lists still counts.)
    (cd "$user_home" && find . -type f 2>/dev/null || true) \
        | sed -E '\#^\./(AppData/Local/Programs/Ostrel|AppData/Local/Temp/|Temp/)#Id' \
        | sed -E '\#Start Menu/Programs/Ostrel#Id' | sort
}
user_keys >"$work/user-keys-before.txt"
user_files >"$work/user-files-before.txt"

begin "1 (the installer's pages)"
rm -f "$install_dir/Uninstall.exe"
"$wine" "$installer" >"$work/installer.log" 2>&1 &
installer_pid=$!
setup=$(wait_window "Ostrel Macro and Text Message Utility .* Setup")
shot "$setup" installer-licence-page
# The first page shows the program's licence: its text, copied from the page's text box.
focus "$setup"
eval "$(xdotool getwindowgeometry --shell "$setup")"
xdotool mousemove --window "$setup" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
copied_text_has() { # presses Ctrl+A Ctrl+C in the focused field; true when the copy holds $1
    set_clipboard "(reading the page)"
    wait_for 5 "the clipboard to be cleared" clipboard_is "(reading the page)"
    press ctrl+a ctrl+c
    local deadline=$((SECONDS + 2))
    while ((SECONDS < deadline)); do
        clipboard | tr -d '\r' | grep -F "$1" >/dev/null && return 0
        sleep 0.2
    done
    return 1
}
wait_for 20 "the licence page to show the MIT licence of LICENSE.txt" \
    copied_text_has "Permission is hereby granted, free of charge"
pass "the installer's first page shows the program's licence"
# Next (Alt+N): the folder page, whose name field holds the proposed folder.
press alt+n
wait_for 20 "the folder page after the licence page" \
    copied_text_has "Programs\\Ostrel Macro and Text Message Utility"
shot "$setup" installer-folder-page
focus "$setup"
press Return
wait_for 120 "the installer to write Uninstall.exe" test -f "$install_dir/Uninstall.exe"
shot "$setup" installer-finish-page
# Finish, with the box checked. The last file is written a moment before the last page shows:
# an Enter that came too early is given again.
installer_ended() { ! kill -0 "$installer_pid" 2>/dev/null; }
for _ in 1 2 3; do
    focus "$setup" 2>/dev/null || break
    press Return
    deadline=$((SECONDS + 10))
    while ((SECONDS < deadline)) && ! installer_ended; do sleep 0.2; done
    installer_ended && break
done
wait_for 10 "the installer to end after Finish" installer_ended
pass "the installer installed through its pages"

begin "2 (the main window, started by the installer's last page)"
main=$(wait_window "$title")
pass "the installer's last page started the program: \"$(xdotool getwindowname "$main")\""
wait_for 20 "the program icon on the main window" \
    eval 'xprop -id "$main" _NET_WM_ICON 2>/dev/null | grep "Icon (" >/dev/null'
pass "the main window carries the program icon"
shot "$main" main-window-empty

# Open: the file dialog (Qt's under Wine, whose own dialog leaves the keyboard nowhere as it
# closes), then the sample by its full name.
open_sample() {
    local window=$1 suffix=$2 dialog
    focus "$window"
    press ctrl+o
    dialog=$(wait_window "Open")
    shot "$dialog" "open-dialog$suffix"
    focus "$dialog"
    enter_name "$sample_win"
    press Return
    wait_gone "$dialog" "the Open dialog"
    shot "$window" "main-window-sample$suffix"
}
begin "3 (Open)"
open_sample "$main" ""

begin "4 (Set Key by Pressing)"
# Twice, each closed by Enter: the release of the first Enter is lost with its dialog's window
# under Wine, and the second Enter must press Use all the same. The first time Shift+F10, which
# Windows sends as a request for a context menu, is the combination, then Ctrl+Shift+F5. The first
# Ctrl+K comes without a click or a focus request: the keyboard is back in the main window since
# the Open dialog closed.
set_key() {
    [[ "${3:-}" == "keyboard-still-here" ]] || focus "$main"
    press ctrl+k
    dialog=$(wait_window "Set Key by Pressing")
    focus "$dialog"
    xdotool key "$1"
    [[ -z "${2:-}" ]] || shot "$dialog" "$2"
    press Return
    wait_for 10 "Enter to press Use after $1" window_gone "$dialog"
}
set_key shift+F10 "" keyboard-still-here
set_key ctrl+shift+F5 set-key-by-pressing
shot "$main" main-window-key-set

# The document Save As should write: the sample with macro 1's key set to Ctrl+Shift+F5.
"$linux_tool" read "$work/OstrelMacroTextMessageUtilitySample.txt" >"$work/sample.json"
/usr/bin/python3 - "$work/sample.json" "$work/expected.json" <<'EOF'
import json, sys
document = json.load(open(sys.argv[1]))
document["macros"][0].update(ctrl=True, alt=False, shift=True, gui=False, key=0x3E)  # Keyboard F5
json.dump(document, open(sys.argv[2], "w"))
EOF
"$linux_tool" write "$work/expected.json" "$work/expected.txt" 2>/dev/null || true
set +e
"$linux_tool" check "$work/expected.json" >/dev/null 2>&1
asks=$?
set -e
# Ctrl+S up to the file dialog, whose window id is left in $dialog; entries that would not read
# back bring the question first, answered Save Anyway (Cancel is focused).
open_save_as() {
    focus "$main"
    press ctrl+s
    if ((asks == 3)); then
        question=$(wait_window "Save As")
        shot "$question" "save-anyway-question$1"
        focus "$question"
        press shift+Tab space
        dialog=$(wait_window "Save As" "$question")
    else
        dialog=$(wait_window "Save As")
    fi
    focus "$dialog"
}
name=$'Gr\xc3\xbc\xc3\x9fe-\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87'
saved=$work/$name-saved.txt
begin "5 (Save As to $name-saved.txt)"
rm -f "$saved"
open_save_as ""
shot "$dialog" save-as-dialog
enter_name "$(winpath "$saved")"
press Return
same_as_expected() { [[ -f "$saved" ]] && cmp -s "$saved" "$work/expected.txt"; }
wait_for 30 "$name-saved.txt with the Linux writer's bytes" same_as_expected
wait_gone "$dialog" "the Save As dialog"
pass "Set Key by Pressing heard Ctrl+Shift+F5 and Save As wrote the Linux writer's bytes to $name-saved.txt"

begin "6 (Save As to NUL.txt)"
open_save_as "-again"
enter_name "$(winpath "$work")\\NUL.txt"
press Return
# The file dialog may first ask whether to replace the existing "file" (its own box, which belongs
# to the dialog: answered Yes); then the program answers, with a box whose text Ctrl+C copies.
refused=0
for _ in 1 2; do
    box=$(wait_window "Save As" "$dialog")
    focus "$box"
    if [[ "$(transient_for "$box")" == "$dialog" ]]; then
        press Return
        wait_gone "$box" "the file dialog's question"
        continue
    fi
    set_clipboard "(reading the message)"
    wait_for 5 "the clipboard to be cleared" clipboard_is "(reading the message)"
    press ctrl+c
    wait_for 10 "the message's text on the clipboard" eval '! clipboard_is "(reading the message)"'
    clipboard | grep 'keeps this name for a device' >/dev/null \
        || fail "the program's message is not the refusal: $(clipboard | head -c 200)"
    shot "$box" device-name-refused
    press Return
    wait_gone "$box" "the refusal"
    refused=1
    break
done
((refused)) || fail "no refusal of NUL.txt; the last message was: $(clipboard | head -c 200)"
wait_for 30 "every Save As window to close" no_window "Save As"
[[ ! -e "$work/NUL.txt" ]] || fail "Save As wrote a file named NUL.txt"
pass "Save As to NUL.txt was refused with the program's message"

begin "7 (Copy)"
set_clipboard "(before Copy)"
wait_for 5 "the clipboard to be cleared" clipboard_is "(before Copy)"
focus "$main"
press ctrl+c
wait_for 10 "Copy's text on the clipboard" eval '! clipboard_is "(before Copy)"'
pass "Copy put text on the clipboard: \"$(clipboard | head -c 60)\""
# "HTML Format" is the clipboard format as Windows programs read it: a header of offsets, then HTML.
html_format() {
    clipboard "HTML Format" >"$work/clipboard-html-format.txt" || return 1
    grep -q '^Version:' "$work/clipboard-html-format.txt" \
        && grep -q 'StartFragment:' "$work/clipboard-html-format.txt" \
        && grep -q '<table' "$work/clipboard-html-format.txt"
}
wait_for 10 "an HTML table in Windows' HTML Format on the clipboard" html_format
pass "Copy put an HTML table on the clipboard in Windows' HTML Format"

begin "8 (Export as PDF)"
pdf=$work/key-card.pdf
rm -f "$pdf"
focus "$main"
press alt+f e
dialog=$(wait_window "Export as PDF")
focus "$dialog"
enter_name "$(winpath "$pdf")"
press Return
key_card() { [[ -f "$pdf" ]] && pdftotext "$pdf" - 2>/dev/null | grep "Key Card" >/dev/null; }
wait_for 30 "key-card.pdf holding the key card" key_card
wait_gone "$dialog" "the Export as PDF dialog"
pass "Export as PDF wrote the key card"

begin "9 (the manual)"
focus "$main"
press F1
help=$(wait_window "Ostrel Macro and Text Message Utility Help")
shot "$help" help-window
focus "$help"
press Escape
wait_gone "$help" "the help window (Escape)"
pass "F1 showed the manual and Escape closed it"

# The release notes and About, from the Help menu by its access keys; Enter presses their
# focused Close button.
help_menu_window() {
    focus "$main"
    press alt+h "$1"
    local window
    window=$(wait_window "$2")
    shot "$window" "$3"
    focus "$window"
    press Return
    wait_gone "$window" "$2 (Enter)"
    pass "the Help menu showed $2, and Enter closed it"
}
begin "10 (the release notes)"
help_menu_window r "Release Notes" release-notes
begin "11 (About)"
help_menu_window a "About" about

begin "12 (Alt+F4)"
focus "$main"
press alt+F4
wait_for 30 "the program to close without a question" no_window "Ostrel"
pass "Alt+F4 closed the saved document without a question"
if "$wine" reg query 'HKCU\Software\QtProject' >/dev/null 2>&1; then
    fail "the file dialogs left Qt's settings in the registry (HKCU\\Software\\QtProject)"
fi
pass "the file dialogs left no settings in the registry"
user_keys >"$work/user-keys-after.txt"
user_files >"$work/user-files-after.txt"
if ! diff "$work/user-keys-before.txt" "$work/user-keys-after.txt" >"$work/user-keys.diff"; then
    fail "the walk left keys in the user's registry: $(grep '^>' "$work/user-keys.diff" | head -n 5)"
fi
if ! diff "$work/user-files-before.txt" "$work/user-files-after.txt" >"$work/user-files.diff"; then
    fail "the walk left files in the user's folders: $(grep '^>' "$work/user-files.diff" | head -n 5)"
fi
pass "the walk left no key in the user's registry and no file in the user's folders"

begin "13 (a dark Windows palette)"
# Qt takes the palette from the system colours; the grids, the links and the manual must stay
# readable in them.
wine_stop
wine_dark_palette
(cd "$install_dir" && "$wine" "$install_dir_win\\OstrelMacroTextMessageUtility.exe" \
    >"$work/program-dark.log" 2>&1) &
disown # ended by wine_stop, without a word from the shell
dark=$(wait_window "$title")
open_sample "$dark" "-dark"
brightness=$(convert "$shots/main-window-sample-dark.png" -colorspace Gray -format '%[fx:mean]' info:)
awk -v b="$brightness" 'BEGIN { exit !(b < 0.4) }' \
    || fail "the main window stays light in a dark Windows palette (mean brightness $brightness)"
pass "the main window follows a dark Windows palette (mean brightness $brightness)"
# Macro 1's content cleared (End goes to the last column of the row, Delete clears it): a key
# without content would not read back, so its row is tinted and the status bar shows its link.
focus "$dark"
press End Delete
shot "$dark" main-window-dark-marked
focus "$dark"
press F1
help=$(wait_window "Ostrel Macro and Text Message Utility Help")
shot "$help" help-window-dark
wine_stop
wine_light_palette

begin "14 (the portable zip)"
portable="$work/Portable Grüße"
rm -rf "$portable"
mkdir -p "$portable"
unzip -q "$zip_file" -d "$portable"
portable_program=$(find "$portable" -name OstrelMacroTextMessageUtility.exe | head -n 1)
(cd "$(dirname "$portable_program")" && "$wine" "$(winpath "$portable_program")" \
    >"$work/portable.log" 2>&1) &
disown
window=$(wait_window "$title")
shot "$window" portable
pass "the portable program starts from $(winpath "$portable")"
wine_stop
