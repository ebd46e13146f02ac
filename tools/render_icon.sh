#!/usr/bin/env bash
# Renders the program's 256 px icon from its SVG; the PNG is checked in beside the SVG, so building
# the program needs no SVG renderer. Run it again after changing the SVG.
# Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/desktop"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2; exit 1; }
rsvg-convert --width 256 --height 256 org.kestrava.messages.svg --output org.kestrava.messages.png.tmp
mv org.kestrava.messages.png.tmp org.kestrava.messages.png
