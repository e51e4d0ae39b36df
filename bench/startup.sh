#!/usr/bin/env bash
# Start-up under Xvfb: time from launch until the main window shows its
# painted text, and the peak memory; medians over N runs (default 9).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
probe=build/bench/startup_probe
[ -x "$probe" ] || { echo "build first: scripts/build.sh"; exit 1; }
source tests/gui/xsession.sh
start_x_session

times=()
memory=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  out=$( { /usr/bin/time -f "maxrss %M" "$probe"; } 2>&1 )
  painted=$(echo "$out" | awk '/^painted/ {print $2}')
  rss=$(echo "$out" | awk '/^maxrss/ {print $2}')
  [ -n "$painted" ] || { echo "no paint reported: $out"; exit 1; }
  times+=($(( (painted - start) / 1000000 )))
  memory+=($(( rss / 1024 )))
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
t=$(median "${times[@]}")
m=$(median "${memory[@]}")
echo "start-up to painted text: median ${t} ms over $runs runs (goal 300 ms, ratio $(echo "scale=2; $t/300" | bc))"
echo "peak memory: median ${m} MB (goal 100 MB, ratio $(echo "scale=2; $m/100" | bc))"
echo "all runs (ms): ${times[*]}"
