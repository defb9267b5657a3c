#!/usr/bin/env bash
# Renders the hicolor PNGs of the icon from its SVG (needs rsvg-convert, librsvg2-bin).
# Run after changing sdvigunki.svg and commit the PNGs with it.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" sdvigunki.svg -o "hicolor/${size}x${size}/sdvigunki.png"
done
