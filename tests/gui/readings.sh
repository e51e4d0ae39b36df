#!/usr/bin/env bash
# "Чтения дня" in the running program: Ctrl+D opens it on today; the next-day
# button steps to a day with an Apostle (the program's own --readings names
# the days); a click on the Apostle's link moves the reader there: the
# caption changes from Genesis, and the selection copied with Ctrl+C runs
# from the reading's first verse to its last; the place is saved at the
# close. Escape hides the window. Screenshots go to the artifacts folder.
set -euo pipefail
exe=$(realpath "$1")
artifacts=$2
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x_session

# The first day from tomorrow on with an Apostle, and its first stretch:
# "Евр. 5:11–6:8" gives 11 and 8.
steps=0
for k in $(seq 1 14); do
  day=$(date -d "+$k day" +%F)
  apostle=$("$exe" --readings "$day" | sed -n 's/^Апостол: //p')
  case "$apostle" in —*) continue ;; esac
  steps=$k
  break
done
[ "$steps" -gt 0 ] || fail "no day with an Apostle in the next two weeks"
read -r first last < <(python3 - "$apostle" <<'PY'
import re, sys
piece = re.split(r'[,;]', sys.argv[1])[0]
m = re.search(r'(\d+):(\d+)(?:–(?:(\d+):)?(\d+))?', piece)
print(m.group(2), m.group(4) or m.group(2))
PY
)
echo "day $day, $steps step(s): Апостол $apostle"

workdir=$(mktemp -d)
cd "$workdir"
start_reader "$exe"
xdotool windowactivate --sync "$MAIN"
xdotool key ctrl+d
readings=$(timeout 5 xdotool search --sync --onlyvisible --name '^Чтения дня$' | head -1) ||
  fail "no window «Чтения дня» after Ctrl+D"
sleep 0.3
import -window root "$artifacts/gui-readings-today.png"

# The window's places are fixed: the next-day button, then the Apostle's link.
for _ in $(seq "$steps"); do
  xdotool mousemove --window "$readings" 187 22 click 1
  sleep 0.15
done
sleep 0.3
import -window "$readings" "$artifacts/gui-readings.png"
xdotool mousemove --window "$readings" 102 146 click 1
for _ in $(seq 50); do
  [ "$(xdotool getwindowname "$MAIN")" != "Бытие" ] && break
  sleep 0.1
done
title=$(xdotool getwindowname "$MAIN")
[ "$title" != "Бытие" ] || fail "the link did not move the reader"
echo "main window: $title"
import -window root "$artifacts/gui-readings-jump.png"

xdotool windowactivate --sync "$MAIN"
sleep 0.2
xdotool key ctrl+c
sleep 0.3
copied=$(timeout 5 xclip -o -selection clipboard) || fail "nothing copied"
read -r copiedFirst copiedLast < <(python3 -c '
import re, sys
nums = [m.group(1) for m in re.finditer(r"^\s*(\d+)\s", sys.stdin.read(), re.M)]
print(nums[0] if nums else "-", nums[-1] if nums else "-")' <<<"$copied")
[ "$copiedFirst" = "$first" ] && [ "$copiedLast" = "$last" ] ||
  fail "selection runs from verse $copiedFirst to $copiedLast, expected $first to $last of $apostle"

# Escape hides the window, the reader goes on.
xdotool windowactivate --sync "$readings"
xdotool key Escape
for _ in $(seq 30); do
  xdotool search --onlyvisible --name '^Чтения дня$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Чтения дня$' >/dev/null 2>&1 && fail "Escape did not hide the window"

xdotool windowactivate --sync "$MAIN"
close_reader
echo "gui readings: passed"
