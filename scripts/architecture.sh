#!/usr/bin/env bash
# Draws doc/architecture.png, the README's picture of the program's folders, from the table that
# the build and the include-boundaries test hold (OMTMU_LAYERS in cmake/HeaderBoundaries.cmake):
# each folder stands above the folders it may include, with an arrow to each that it reaches
# directly (a reach that another arrow already gives is left out), and macrofile-tool beside
# the window on what it links. Installs Graphviz if it is missing.
# Usage: scripts/architecture.sh [OUT.png]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/doc/architecture.png}
bash "$root/scripts/install-packages.sh" graphviz

# The rows "folder:reached,reached" of OMTMU_LAYERS, one a line.
rows=$(sed -n '/^set(OMTMU_LAYERS/,/)$/p' "$root/cmake/HeaderBoundaries.cmake" \
    | grep -o '"[^"]*"' | tr -d '"')
[[ -n "$rows" ]] || { echo "no OMTMU_LAYERS table in cmake/HeaderBoundaries.cmake" >&2; exit 1; }
# The tool's own links, read from its CMakeLists: omtmu_<folder> for each folder it reaches.
tool=$(grep -o 'omtmu_[a-z_]*' "$root/tools/macrofile-tool/CMakeLists.txt" \
    | grep -Ev 'omtmu_(warnings|qt_rules)$' | sed 's/^omtmu_//' | sort -u | paste -sd, -)

graph() {
    echo 'digraph folders {'
    echo '  rankdir=TB; nodesep=0.35; ranksep=0.55; bgcolor=white;'
    echo '  node [shape=box, style="rounded,filled", fontname="DejaVu Sans", fontsize=12,'
    echo '        color="#5b7aa3", fillcolor="#dbe6f3"];'
    echo '  edge [color="#5b6470", arrowsize=0.7];'
    echo '  "tools/macrofile-tool" [fillcolor="#e6dcf3", color="#7a5ba3"];'
    while IFS=: read -r folder reached; do
        case "$folder" in
            ui*) fill="#c9dcf0" ;;
            document) fill="#d6ecd9" ;;
            fileio | documentjson | richtext) fill="#f3ecd6" ;;
            *) fill="#dbe6f3" ;;
        esac
        echo "  \"$folder/\" [fillcolor=\"$fill\"];"
        IFS=, read -ra targets <<<"$reached"
        for target in "${targets[@]}"; do
            [[ -n "$target" ]] && echo "  \"$folder/\" -> \"$target/\";"
        done
    done <<<"$rows"
    IFS=, read -ra targets <<<"$tool"
    for target in "${targets[@]}"; do
        echo "  \"tools/macrofile-tool\" -> \"${target//_//}/\";"
    done
    echo '}'
}

# tred keeps only the arrows that no path of other arrows already gives.
graph | tred | dot -Tpng -Gdpi=96 -o "$out"
echo "wrote $out"
