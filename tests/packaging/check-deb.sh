#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree and checks what it installs:
# the program and its launcher, the tool, the documents beside the program, the desktop entry,
# the icons and the metainfo, and the Qt runtime packages it depends on (and no more).
# Usage: check-deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$build/package-test
rm -rf "$out"
mkdir -p "$out"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
deb=$(find "$out" -maxdepth 1 -name '*.deb' | head -n 1)
[[ -n "$deb" ]] || { echo "FAIL: cpack made no .deb"; cat "$out/cpack.log"; exit 1; }
echo "Built $(basename "$deb")"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

app=usr/lib/ostrel-macro-utility
id=org.ambrel.OstrelMacroTextMessageUtility
expected=(
    "usr/bin/OstrelMacroTextMessageUtility"       # launcher (main window)
    "usr/bin/macrofile-tool"                      # link to the tool
    "$app/OstrelMacroTextMessageUtility"          # main window
    "$app/macrofile-tool"
    "$app/OstrelMacroTextMessageUtilityPrint.so"  # File > Print: the print preview, loaded then
    "$app/OstrelMacroTextMessageUtilityReleaseNotes.rtf" # Help menu: release notes
    "$app/OstrelMacroTextMessageUtilitySample.txt"    # sample macro file, named in the manual
    "$app/manual/contents.html"                   # Help menu: the manual's contents
    "$app/manual/index.html"                      # Help menu: the manual's first page
    "$app/manual/keys.html"                       # Help menu: the generated key list
    "$app/manual/manual.css"
    "$app/manual/screenshots/main-window.png"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    "usr/share/man/man1/OstrelMacroTextMessageUtility.1.gz"
    "usr/share/man/man1/macrofile-tool.1.gz"
    "usr/share/doc/ostrel-macro-utility/copyright"     # the licence, for Debian's tools
    "usr/share/doc/ostrel-macro-utility/changelog.gz"
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done

listing=$(dpkg-deb -c "$deb")
for path in "${expected[@]}"; do
    grep -Eq "[[:space:]]\./$path( -> .*)?\$" <<<"$listing" || fail "package lacks /$path"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins; do
    grep -Eq "(^|, )$package( |,|\$)" <<<"$depends" || fail "Depends lacks $package"
done

for package in libqt6help6 libqt6sql6-sqlite; do
    if grep -Eq "(^|, )$package( |,|\$)" <<<"$depends"; then
        fail "Depends names $package, which nothing uses"
    fi
done

# The private print module needs no ldconfig, so the package has no maintainer scripts.
control=$out/control
dpkg-deb -e "$deb" "$control"
for script in preinst postinst prerm postrm; do
    [[ ! -e "$control/$script" ]] || fail "the package has a $script script"
done

# Unpacked: the entry starts the program in its folder, the links resolve, the files validate.
root=$out/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/$id.desktop
if [[ -f "$desktop" ]]; then
    grep -qx "Path=/$app" "$desktop" || fail "desktop entry's Path is not /$app"
    grep -qx "Exec=/$app/OstrelMacroTextMessageUtility" "$desktop" || fail "desktop entry's Exec"
    grep -qx "Icon=$id" "$desktop" || fail "desktop entry's Icon"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate"
    fi
fi
if [[ -L "$root/usr/bin/macrofile-tool" ]]; then
    [[ -x "$(readlink -f "$root/usr/bin/macrofile-tool")" ]] || fail "usr/bin/macrofile-tool dangles"
fi
if [[ -f "$root/usr/bin/OstrelMacroTextMessageUtility" ]]; then
    sh -n "$root/usr/bin/OstrelMacroTextMessageUtility" || fail "launcher is not a valid script"
    grep -q 'exec "$here/../lib/ostrel-macro-utility/OstrelMacroTextMessageUtility"' \
        "$root/usr/bin/OstrelMacroTextMessageUtility" \
        || fail "launcher does not start the program in its private folder"
fi
doc=$root/usr/share/doc/ostrel-macro-utility
if [[ -f "$doc/changelog.gz" ]]; then
    gzip -dc "$doc/changelog.gz" >"$out/changelog"
    latest=$(dpkg-parsechangelog -l "$out/changelog" -SVersion)
    [[ "$latest" == "$(dpkg-deb -f "$deb" Version)" ]] \
        || fail "the changelog's latest version is $latest, not the package's"
fi
if [[ -f "$doc/copyright" ]]; then
    grep -qx 'License: Expat' "$doc/copyright" || fail "the copyright file names no Expat (MIT) licence"
    grep -qF ' Permission is hereby granted, free of charge' "$doc/copyright" \
        || fail "the copyright file lacks the licence text"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" \
        || fail "appstreamcli validate"
fi

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "Package contents and dependencies are complete"
