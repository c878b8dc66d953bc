#!/usr/bin/env bash
# Renders program-icon.svg into the PNGs (window icon, hicolor theme) and program-icon.ico
# (16, 32 and 48 pixels at 4, 8 and 32 bits per pixel). The results are committed, so the build
# never needs the renderer: run this again only after changing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin) and python3.
set -euo pipefail
cd "$(dirname "$0")"

command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }

for size in 16 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --format png program-icon.svg \
        --output "program-icon-$size.png"
done
python3 make-ico.py program-icon.ico 16:program-icon-16.png 32:program-icon-32.png \
    48:program-icon-48.png
echo "Made program-icon-{16,32,48,64,128,256}.png and program-icon.ico"
