#!/usr/bin/env bash
# The reader under a seeded random mix of what a reader does, in a real
# window, for as long as asked: on the sanitizer build (build-asan, as the
# test command configures it) or with --release on build/.
#   scripts/soak.sh --minutes N [--seed S] [--release]
# Prints the actions run, the minutes, the crashes, the sanitizer reports and
# the resident memory at start and end; fails on a crash, a hang or a report.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=10
seed=$RANDOM
release=0
while (($#)); do
  case "$1" in
    --minutes) minutes=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --release) release=1; shift ;;
    *) echo "usage: scripts/soak.sh --minutes N [--seed S] [--release]" >&2; exit 2 ;;
  esac
done
scripts/install-deps.sh
if ((release)); then
  dir=build
  [ -f "$dir/CMakeCache.txt" ] || scripts/build.sh "$dir"
else
  dir=build-asan
  # The same configuration as the test command's sanitizer build.
  [ -f "$dir/CMakeCache.txt" ] || scripts/build.sh "$dir" -DREADER_SANITIZE=ON -DREADER_ASSERTIONS=ON \
    -DREADER_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
fi
cmake --build "$dir" --target soak_driver
data=$(sed -n 's/^READER_DATA_DIR:PATH=//p' "$dir/CMakeCache.txt")
echo "soak: $minutes min on $dir, seed $seed"
exec tests/gui/soak.sh --driver "$dir/soak_driver" --data "$data" --artifacts "$dir/artifacts" \
  --minutes "$minutes" --seed "$seed"
