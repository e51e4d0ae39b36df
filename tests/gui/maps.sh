#!/usr/bin/env bash
# The three maps of Gorvat.so in real windows, at 1× and 2× scale and in a
# dark palette: pictures go to the artifacts folder, to be looked at (coasts,
# the names of places, lands and waters, the scale bar).
set -euo pipefail
driver=$(realpath "$1")
build=$(realpath "$2")
artifacts=$3
mkdir -p "$artifacts"
artifacts=$(realpath "$artifacts")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x_session 2600x1700
"$driver" "$build" "$artifacts" 1x || fail "maps at 1×"
QT_SCALE_FACTOR=2 "$driver" "$build" "$artifacts" 2x || fail "maps at 2×"
"$driver" "$build" "$artifacts" dark dark || fail "maps in a dark palette"
for tag in 1x 2x dark; do
  for name in three one two; do
    for view in "" -jerusalem -galilee; do
      [ -s "$artifacts/map-$name$view-$tag.png" ] || fail "no picture of map $name$view ($tag)"
    done
  done
done
echo "gui maps: passed"
