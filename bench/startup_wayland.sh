#!/usr/bin/env bash
# Start-up to the first painted text in a Wayland session (weston's headless
# compositor, Qt's Wayland plug-in) beside the same build under Xvfb, the
# runs taking turns so that a busy machine slows both alike; medians over N
# runs (default 9). Goal: Wayland no slower than 1.5 times X11.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
probe=$PWD/build/bench/startup_probe
[ -x "$probe" ] || { echo "build first: cmake --build build --target startup_probe"; exit 1; }
command -v weston >/dev/null || { echo "no weston: scripts/install-deps.sh"; exit 1; }
source tests/gui/xsession.sh
# The program as readers start it: the splash window's real second.
unset ORMENTA_TEST_SPLASH_TICK_MS
start_x_session

runtime=$(mktemp -d)
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 --socket=ormenta-bench \
  --idle-time=0 >"$runtime/weston.log" 2>&1 &
WESTON_PID=$!
trap 'kill $WESTON_PID 2>/dev/null || true; stop_x_session; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
  [ -S "$runtime/ormenta-bench" ] && break
  sleep 0.05
done
[ -S "$runtime/ormenta-bench" ] || { cat "$runtime/weston.log"; exit 1; }

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# One start in a folder of its own, with the environment given; prints the
# time to painted text in ms.
start_once() {
  local run out start painted
  run=$(mktemp -d)
  start=$(date +%s%N)
  out=$(cd "$run" && env "$@" "$probe" 2>/dev/null)
  rm -rf "$run"
  painted=$(awk '/^painted/ {print $2}' <<<"$out")
  [ -n "$painted" ] || { echo "no paint reported: $out" >&2; exit 1; }
  echo $(((painted - start) / 1000000))
}

x11=() wayland=()
for _ in $(seq "$runs"); do
  x11+=($(start_once QT_QPA_PLATFORM=xcb))
  wayland+=($(start_once QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=ormenta-bench DISPLAY=))
done
x=$(median "${x11[@]}")
w=$(median "${wayland[@]}")
echo "start-up to painted text under Xvfb: median ${x} ms over $runs runs; all runs (ms): ${x11[*]}"
echo "start-up to painted text under weston: median ${w} ms over $runs runs; all runs (ms): ${wayland[*]}"
echo "Wayland / X11: $(echo "scale=2; $w/$x" | bc) (goal at most 1.5)"
