#!/usr/bin/env bash
# Start-up seen from outside, under Xvfb at 1600×1000 with icewm: the time
# from launch to the first text lines on the screen (screen_probe watches
# where the maximised pane shows them), against a bare maximised main window
# painting a line of text at the same place (empty_window, the toolkit's
# floor); the resident memory after start and the peak. Then the same start
# with 10,000 bookmarks and with a bookmark file of 300 KB of random bytes.
# The starts take turns, each in an empty folder of its own (the program
# reads and writes its data files in the current folder); medians over N
# turns (default 9).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
reader=$PWD/build/ormenta
probe=$PWD/build/bench/screen_probe
floor=$PWD/build/bench/empty_window
for program in "$reader" "$probe" "$floor"; do
  [ -x "$program" ] || { echo "build first: cmake --build build --target ormenta screen_probe empty_window"; exit 1; }
done
source tests/gui/xsession.sh
# The program as readers start it: the splash window's real second.
unset ORMENTA_TEST_SPLASH_TICK_MS
start_x_session 1600x1000
# On the X screen, at scale 1, whatever the caller's environment says.
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR

# The first text lines of the maximised pane: right of the contents tree,
# below the tool bar (the reference window puts its text there too).
rect=(250 65 400 40)
# The resident memory is read this long after the text is painted.
settle_ms=500

files=$(mktemp -d)
trap 'stop_x_session; rm -rf "$files"' EXIT
python3 - "$files" <<'PY'
import random, struct, sys
folder = sys.argv[1]
books = ["Быт.", "Исх.", "Пс.", "Ис.", "Мф.", "Ин.", "Деян.", "Откр."]
with open(f"{folder}/many.dat", "wb") as out:
    for i in range(10000):
        caption = f"{books[i % 8]} {1 + i % 150:<3}:{1 + i % 40}".encode("cp1251")
        out.write((struct.pack("<iB", i * 100, len(caption)) + caption).ljust(260, b"\0"))
with open(f"{folder}/random.dat", "wb") as out:
    out.write(random.Random(17).randbytes(300000))
PY

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { echo "scale=2; $1/$2" | bc; }

# start_once PROGRAM BOOKMARKS SETTLE: one start in an empty folder (with the
# named bookmark file, none: ""); sets painted (ms, whole), rss and peak (MB)
# and cpu (ms, to the program's end).
start_once() {
  local program=$1 bookmarks=$2 settle=$3 run out
  run=$(mktemp -d)
  [ -z "$bookmarks" ] || cp "$files/$bookmarks" "$run/BibleBookmarks.dat"
  out=$(cd "$run" && "$probe" --settle "$settle" "${rect[@]}" -- "$program" 2>&1) || {
    echo "no text painted by $program: $out"
    exit 1
  }
  rm -rf "$run"
  painted=$(awk '/^painted_ms/ {printf "%d", $2 + 0.5}' <<<"$out")
  rss=$(awk '/^rss_kb/ {printf "%d", $2 / 1024 + 0.5}' <<<"$out")
  peak=$(awk '/^peak_kb/ {printf "%d", $2 / 1024 + 0.5}' <<<"$out")
  cpu=$(awk '/^cpu_ms/ {print $2}' <<<"$out")
}

# The kinds of start take turns, so that a busy machine slows all alike; the
# cost of the bookmarks is the median of the differences within a turn, with
# the processor time's beside it, much steadier on a busy machine.
none=() empty=() resident=() peaks=() many=() noise=() extra=() cpu_extra=()
for _ in $(seq "$runs"); do
  start_once "$reader" "" "$settle_ms"
  none+=("$painted") resident+=("$rss") peaks+=("$peak")
  cpu_none=$cpu
  start_once "$floor" "" 0
  empty+=("$painted")
  start_once "$reader" many.dat "$settle_ms"
  many+=("$painted")
  extra+=($((painted - none[-1])))
  cpu_extra+=($((cpu - cpu_none)))
  start_once "$reader" random.dat 0
  noise+=("$painted")
done
t=$(median "${none[@]}")
e=$(median "${empty[@]}")
m=$(median "${resident[@]}")
echo "launch to painted text: median ${t} ms over $runs runs; all runs (ms): ${none[*]}"
echo "empty main window to painted text: median ${e} ms; all runs (ms): ${empty[*]}"
echo "start-up / empty window: $(ratio "$t" "$e") (goal at most 1.5, aim 1.25)"
echo "resident memory ${settle_ms} ms after the paint: median ${m} MB (goal 50 MB, ratio $(ratio "$m" 50));" \
  "peak median $(median "${peaks[@]}") MB"
# Once, when more than one turn is asked: the memory once the splash window
# has gone and the word index, built from then on, is done.
if [ "$runs" -gt 1 ]; then
  start_once "$reader" "" 5000
  echo "resident memory 5 s after the paint (splash gone, word index built): ${rss} MB; peak ${peak} MB"
fi
more=$(median "${extra[@]}")
echo "start-up with 10,000 bookmarks: median ${more} ms more than with none (goal 50 ms, ratio $(ratio "$more" 50));" \
  "processor time median $(median "${cpu_extra[@]}") ms more"
echo "all runs (ms): ${many[*]}"
t=$(median "${noise[@]}")
echo "start-up with 300 KB of random bytes as bookmarks: median ${t} ms (goal 1000 ms, ratio $(ratio "$t" 1000))"
echo "all runs (ms): ${noise[*]}"
