#!/usr/bin/env bash
# Renders the hicolor PNGs from ormenta.svg (needs rsvg-convert, Debian's
# librsvg2-bin). The PNGs are kept in the repository; run this after
# changing the drawing.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$size"
  rsvg-convert -w "$size" -h "$size" ormenta.svg -o "$size/ormenta.png"
done
