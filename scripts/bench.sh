#!/usr/bin/env bash
# Benchmarks: place tracking and jumps, and the start-up time and memory of
# the program under Xvfb. --smoke runs each briefly, to show they still work.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/bench/core_bench ] || scripts/build.sh build
if [ "${1:-}" = "--smoke" ]; then
  build/bench/core_bench --benchmark_min_time=0.01 >/dev/null
  QT_QPA_PLATFORM=offscreen build/bench/pane_bench 3 >/dev/null
  bench/startup.sh 1 >/dev/null
  echo "bench smoke: all benchmarks ran"
else
  build/bench/core_bench
  QT_QPA_PLATFORM=offscreen build/bench/pane_bench 200
  bench/startup.sh 9
fi
