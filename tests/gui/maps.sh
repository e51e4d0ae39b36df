#!/usr/bin/env bash
# The three maps of Gorvat.so in real windows: screenshots go to the
# artifacts folder, to be looked at (coasts, the Dead Sea, the place names).
set -euo pipefail
driver=$(realpath "$1")
build=$(realpath "$2")
artifacts=$3
mkdir -p "$artifacts"
artifacts=$(realpath "$artifacts")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x_session
"$driver" "$build" "$artifacts"
for name in three one two two-zoomed; do
  [ -s "$artifacts/map-$name.png" ] || { echo "FAIL: no screenshot of map $name"; exit 1; }
done
echo "gui maps: passed"
