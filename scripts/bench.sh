#!/usr/bin/env bash
# Benchmarks: place tracking and jumps, search, parallel passages, data
# files, references and word forms, materials and maps, the bookmark strip,
# hiding to the tray, paging in the pane at scale 1 and 2, and the start-up
# time and memory of the program under Xvfb, seen from outside beside an
# empty main window's (also with many bookmarks and with a damaged bookmark
# file), and beside it under a headless Wayland compositor. --smoke runs
# each briefly, to show they still work.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/bench/core_bench ] || scripts/build.sh build
if [ "${1:-}" = "--smoke" ]; then
  for b in core_bench search_bench parallels_bench settings_bench references_bench; do
    build/bench/$b --benchmark_min_time=0.01 >/dev/null
  done
  QT_QPA_PLATFORM=offscreen build/bench/pane_bench 3 >/dev/null
  QT_QPA_PLATFORM=offscreen build/bench/pane_bench 3 2 >/dev/null
  QT_QPA_PLATFORM=offscreen build/bench/materials_bench 3 >/dev/null
  for b in build/bench/*_ui_bench; do QT_QPA_PLATFORM=offscreen "$b" 3 >/dev/null; done
  bench/startup.sh 1 >/dev/null
  bench/startup_wayland.sh 1 >/dev/null
  bench/desktop.sh 1 >/dev/null
  echo "bench smoke: all benchmarks ran"
else
  build/bench/core_bench
  build/bench/search_bench
  build/bench/parallels_bench
  build/bench/settings_bench --benchmark_repetitions=9
  build/bench/references_bench
  QT_QPA_PLATFORM=offscreen build/bench/pane_bench 200
  QT_QPA_PLATFORM=offscreen build/bench/pane_bench 200 2
  QT_QPA_PLATFORM=offscreen build/bench/materials_bench 30
  for b in build/bench/*_ui_bench; do QT_QPA_PLATFORM=offscreen "$b" 30; done
  bench/startup.sh 9
  bench/startup_wayland.sh 9
  bench/desktop.sh 21
fi
