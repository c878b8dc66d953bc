#!/usr/bin/env bash
# Turns the machine's own apt sources into source-package entries for a private apt set-up, so
# Debian's source packages come from the same servers and suites as its binary packages:
#  - each "deb" line of the one-line lists (sources.list and sources.list.d/*.list) becomes the
#    same line as "deb-src" in OUT/sources.list;
#  - each deb822 stanza (sources.list.d/*.sources) whose Types hold "deb" becomes the same stanza
#    with "Types: deb-src" in OUT/sources.list.d/, under the file's own name.
# Options (signed-by, arch, ...) stay as they are; commented lines and stanzas with "Enabled: no"
# stay out. Fails if the machine names no "deb" entry at all.
#
#   apt-source-entries.sh OUT [SOURCES_LIST SOURCES_PARTS]
# SOURCES_LIST and SOURCES_PARTS default to apt's own Dir::Etc::sourcelist and sourceparts.
set -euo pipefail

out=${1:?usage: apt-source-entries.sh OUT [SOURCES_LIST SOURCES_PARTS]}
if (($# >= 3)); then
    list=$2
    parts=$3
else
    eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
fi
mkdir -p "$out/sources.list.d"
rm -f "$out"/sources.list.d/*.sources

# One-line format: "deb [options] uri suite [component...]".
one_line_lists=()
[[ -f "$list" ]] && one_line_lists+=("$list")
for file in "$parts"/*.list; do
    [[ -f "$file" ]] && one_line_lists+=("$file")
done
: >"$out/sources.list"
for file in "${one_line_lists[@]}"; do
    sed -n 's/^[[:space:]]*deb[[:space:]]\{1,\}/deb-src /p' "$file" >>"$out/sources.list"
done

# deb822 format: stanzas apart by blank lines, field names in any case, a field's further lines
# (an inline key) indented; "#" lines are comments.
for file in "$parts"/*.sources; do
    [[ -f "$file" ]] || continue
    awk '
        BEGIN { RS = ""; FS = "\n"; OFS = "\n" }
        {
            binary = 0; enabled = 1
            for (i = 1; i <= NF; i++) {
                field = tolower($i)
                if (field ~ /^types:/) {
                    n = split(substr(field, 7), types, /[[:space:]]+/)
                    for (t = 1; t <= n; t++) if (types[t] == "deb") binary = 1
                    typesLine = i
                }
                if (field ~ /^enabled:[[:space:]]*no[[:space:]]*$/) enabled = 0
            }
            if (!binary || !enabled) next
            $typesLine = "Types: deb-src"
            printf "%s%s\n", (printed++ ? "\n" : ""), $0
        }' "$file" >"$out/sources.list.d/$(basename "$file")"
    [[ -s "$out/sources.list.d/$(basename "$file")" ]] || rm "$out/sources.list.d/$(basename "$file")"
done

if [[ ! -s "$out/sources.list" ]] && ! compgen -G "$out/sources.list.d/*.sources" >/dev/null; then
    echo "apt's sources ($list, $parts) name no \"deb\" entry to take source packages from" >&2
    exit 1
fi
