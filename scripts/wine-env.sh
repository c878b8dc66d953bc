# shellcheck shell=bash
# The Wine set-up the Windows scripts share; sourced, never run:
#   source scripts/wine-env.sh PREFIX
# Exports the prefix and the environment every Windows program here runs in, names Wine's
# programs (Debian keeps them off PATH) and defines:
#   wine_prefix_ready   makes the prefix once (fonts, light colours kept), puts the light colours back
#   wine_dark_palette   the system colours of a dark contrast theme, visual styles off
#   winpath PATH        the Windows name of a Unix path (through drive Z:, which every prefix has)
#   wine_qt_environment hands the QT_* variables on to Windows programs (Wine keeps QT_* to itself)
#   wine_stop           ends the prefix's Wine server and every program in it
# Needs Debian's wine64 package (the scripts install it).

wine=$(dpkg -L wine64 2>/dev/null | grep -m 1 '/wine64$' || true)
wineserver=$(dpkg -L wine64 2>/dev/null | grep -m 1 '/wineserver64$' || true)
[[ -n "$wine" ]] || { echo "wine64 is not installed" >&2; return 1; }

export WINEPREFIX=${1:?usage: source wine-env.sh PREFIX} WINEARCH=win64 WINEDEBUG=-all
# Wine turns arguments and file names into UTF-16 by the locale: UTF-8 carries every name.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# No Mono or Gecko set-up prompts: nothing here needs them.
export WINEDLLOVERRIDES="mscoree=;mshtml="

winpath() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}

wine_qt_environment() {
    local name
    while read -r name; do
        export "WINE$name=${!name}"
    done < <(compgen -e | grep '^QT_' || true)
}

_wine_reg() { "$wine" reg "$@" >/dev/null 2>&1; }
_wine_colours=Control\ Panel\\Colors
_wine_theme='HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager'

# Several programs may start at once (CTest runs two tests side by side): the first makes the
# prefix, the others wait for it.
wine_prefix_ready() {
    local light=$WINEPREFIX/light-colours.reg font
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [[ ! -f "$WINEPREFIX/.omtmu-ready" ]]; then
            "$wine" wineboot -i >/dev/null 2>&1 || true
            # Wine has none of Windows' fonts and would draw the windows in a serif face.
            # Liberation Sans and Serif have the metrics of Arial and Times New Roman.
            for font in Arial "Microsoft Sans Serif" "MS Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" \
                Tahoma "Segoe UI"; do
                _wine_reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /t REG_SZ \
                    /d "Liberation Sans" /f
            done
            _wine_reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "Times New Roman" /t REG_SZ \
                /d "Liberation Serif" /f
            # The light colours the prefix came with, put back by every later start: a stopped
            # dark run would otherwise leave the prefix dark.
            _wine_reg export "HKCU\\$_wine_colours" "$(winpath "$light")" /y
            touch "$WINEPREFIX/.omtmu-ready"
        elif [[ -n "${OMTMU_WINE_LIGHT:-}" ]]; then
            _wine_reg import "$(winpath "$light")"
            _wine_reg add "$_wine_theme" /v ThemeActive /t REG_SZ /d 1 /f
        fi
    ) 9>"$WINEPREFIX.lock"
}

wine_light_palette() { OMTMU_WINE_LIGHT=1 wine_prefix_ready; }

wine_dark_palette() {
    # A contrast theme turns the visual styles off; Qt then takes its palette from these colours.
    _wine_reg add "$_wine_theme" /v ThemeActive /t REG_SZ /d 0 /f
    local colours=(Window "32 32 32" WindowText "240 240 240" ButtonFace "45 45 45"
        ButtonText "240 240 240" ButtonHilight "80 80 80" ButtonLight "64 64 64"
        ButtonShadow "20 20 20" ButtonDkShadow "10 10 10" Hilight "26 115 200"
        HilightText "255 255 255" GrayText "150 150 150" Menu "45 45 45" MenuBar "45 45 45"
        MenuText "240 240 240" MenuHilight "26 115 200" InfoWindow "60 60 60" InfoText "240 240 240"
        AppWorkSpace "32 32 32" Scrollbar "45 45 45" Background "0 0 0") i
    for ((i = 0; i < ${#colours[@]}; i += 2)); do
        _wine_reg add "HKCU\\$_wine_colours" /v "${colours[i]}" /t REG_SZ /d "${colours[i + 1]}" /f
    done
}

wine_stop() { [[ -z "$wineserver" ]] || "$wineserver" -k 2>/dev/null || true; }
