#!/usr/bin/env bash
# Builds the program and macrofile-tool for 64-bit Windows against the Qt that scripts/windows-qt.sh
# cross-builds (reused from its cache), gathers what they need beside them, and makes a portable
# zip and an installer in build-windows-package/. Then, unless --no-check is given, proves them
# under Wine (scripts/windows-package-check.sh): the tests as Windows programs, the installer, the
# installed program on a virtual screen, and the tool's bytes against the Linux tool's.
#
#   scripts/windows-package.sh [--no-check]
#
# The first run builds Qt (about half an hour on 2 idle cores, 3 GB of disk while it builds); after
# that the first run takes about 12 minutes, a later one about 4, and build-windows-package/ about
# 800 MB (most of it the Wine prefix).
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD

say() { printf '== %s\n' "$*" >&2; }

check=1
case "${1:-}" in
--no-check) check=0 ;;
"") ;;
*)
    echo "usage: $0 [--no-check]" >&2
    exit 2
    ;;
esac

packages=(cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest nsis zip)
bash scripts/install-packages.sh "${packages[@]}"

qt=$(bash scripts/windows-qt.sh | tail -n 1)
[[ -f "$qt/.complete" ]] || { echo "The Windows Qt in $qt is not complete" >&2; exit 1; }

out=$project/build-windows-package
build=$out/build
stage_root=$out/stage
mkdir -p "$out"

# A cross build runs the helper that writes the manual's key list (a Windows program) under Wine.
wine=$(dpkg -L wine64 2>/dev/null | grep -m 1 '/wine64$' || true)
if [[ -z "$wine" ]]; then
    bash scripts/install-packages.sh wine64
    wine=$(dpkg -L wine64 | grep -m 1 '/wine64$')
fi
# Wine turns arguments and file names into UTF-16 by the locale: UTF-8 carries every name.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export WINEPREFIX=$out/wineprefix WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko set-up prompts: nothing here needs them.
export WINEDLLOVERRIDES="mscoree=;mshtml="

# Qt's toolchain file puts the Windows Qt on CMake's search path and then loads ours.
say "Configuring the Windows build in $build"
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$project/cmake/mingw-w64-qt.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release \
    -DOMTMU_WITH_TESTS=ON -DOMTMU_WITH_BENCH=OFF \
    -DOMTMU_GTEST_SOURCE_DIR=/usr/src/googletest \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >"$out/configure.log" \
    || { cat "$out/configure.log"; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ "$version" =~ ^[0-9]+(\.[0-9]+)*$ ]] || { echo "No project version in the build" >&2; exit 1; }
file_version=$version
while [[ $(tr -cd . <<<"$file_version" | wc -c) -lt 3 ]]; do file_version+=.0; done

jobs=${OMTMU_JOBS:-$(nproc)}
say "Building the program, macrofile-tool and the manual for Windows"
cmake --build "$build" -j "$jobs" \
    --target OstrelMacroTextMessageUtility macrofile-tool omtmu_manual omtmu_release_notes

name=OstrelMacroTextMessageUtility-$version
stage=$stage_root/$name
rm -rf "$stage_root"
say "Gathering the program and what it needs in $stage"
cmake --install "$build" --prefix "$stage" --strip >"$out/install.log"

# What the program and the tool load: Qt's DLLs, the platform plugin (the window), the style
# plugin (the Windows look), and the mingw runtime they were all built with.
mkdir -p "$stage/platforms" "$stage/styles"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
dll_folders=("$qt/bin" "$gcc_runtime" /usr/x86_64-w64-mingw32/lib)
# Copies every DLL the given programs import, and the DLLs those import, from dll_folders; the
# DLLs Windows itself provides are in none of those folders and stay out.
gather_dlls() {
    local queue=("$@") file dll folder
    while ((${#queue[@]})); do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        while read -r dll; do
            [[ -e "$stage/$dll" ]] && continue
            for folder in "${dll_folders[@]}"; do
                if [[ -f "$folder/$dll" ]]; then
                    cp "$folder/$dll" "$stage/"
                    queue+=("$stage/$dll")
                    break
                fi
            done
        done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
    done
}
gather_dlls "$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll
# Plugins beside the program, and never from the folder this Qt was built into.
printf '[Paths]\nPrefix = .\nPlugins = .\n' >"$stage/qt.conf"
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.dll "$stage"/*/*.dll

for needed in OstrelMacroTextMessageUtility.exe macrofile-tool.exe Qt6Core.dll Qt6Gui.dll \
    Qt6Widgets.dll Qt6PrintSupport.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    platforms/qwindows.dll styles/qwindowsvistastyle.dll manual/contents.html \
    OstrelMacroTextMessageUtilityReleaseNotes.rtf OstrelMacroTextMessageUtilitySample.txt; do
    [[ -f "$stage/$needed" ]] || { echo "The package lacks $needed" >&2; exit 1; }
done

# (a) The portable zip: one folder that runs from wherever it is unpacked.
zip_file=$out/$name-windows-x64.zip
rm -f "$zip_file"
(cd "$stage_root" && zip -q -r -9 "$zip_file" "$name")
say "Portable zip: $zip_file"

# (b) The installer: every staged file, and the same list to remove again.
nsis=$out/nsis
mkdir -p "$nsis"
{
    while read -r folder; do
        relative=${folder#.}
        relative=${relative#/}
        printf 'SetOutPath "$INSTDIR%s"\n' "${relative:+\\${relative//\//\\}}"
        find "$stage/$relative" -maxdepth 1 -type f | sort | while read -r file; do
            printf 'File "%s"\n' "$file"
        done
    done < <(cd "$stage" && find . -type d | sort)
} >"$nsis/files.nsh"
{
    (cd "$stage" && find . -type f | sort) | while read -r file; do
        file=${file#./}
        printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}"
    done
    (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r folder; do
        folder=${folder#./}
        printf 'RMDir "$INSTDIR\\%s"\n' "${folder//\//\\}"
    done
} >"$nsis/remove.nsh"
installer=$out/$name-windows-x64-setup.exe
makensis -V2 -NOCD \
    "-DVERSION=$version" "-DFILEVERSION=$file_version" \
    "-DFILES=$nsis/files.nsh" "-DREMOVE=$nsis/remove.nsh" \
    "-DICON=$project/packaging/icons/program-icon.ico" "-DOUTFILE=$installer" \
    packaging/windows/installer.nsi
say "Installer: $installer"

if ((check)); then
    # The tests as Windows programs; one that does not build is reported by the check, which runs
    # all the others.
    say "Building the tests as Windows programs"
    cmake --build "$build" -j "$jobs" -- -k 0 >"$out/tests-build.log" 2>&1 \
        || grep -E '^FAILED: ' "$out/tests-build.log" >&2 || true
    bash scripts/windows-package-check.sh "$qt" "$build" "$stage" "$installer" "$zip_file"
fi
echo "$zip_file"
echo "$installer"
