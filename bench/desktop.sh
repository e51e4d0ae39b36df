#!/usr/bin/env bash
# Hiding to the tray and back under Xvfb with icewm and trayer as the tray
# host: medians of N trips (default 21).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
bench=${DESKTOP_BENCH:-build/bench/desktop_bench}
[ -x "$bench" ] || { echo "build first: scripts/build.sh"; exit 1; }
for n in $(seq 90 199); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
export DISPLAY=":$n"
config=$(mktemp -d)
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids=$!
trap 'kill $pids 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$config"' EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
printf 'TaskBarEnableSystemTray=0\n' >"$config/preferences"
ICEWM_PRIVCFG="$config" icewm >/dev/null 2>&1 &
pids="$pids $!"
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
trayer --edge top --align right --widthtype pixel --width 48 --height 32 >/dev/null 2>&1 &
pids="$pids $!"
timeout 10 xdotool search --sync --class '^trayer$' >/dev/null
QT_QPA_PLATFORM=xcb "$bench" "$runs"
