#!/usr/bin/env bash
# Start-up under Xvfb: time from launch until the main window shows its
# painted text, and the peak memory; medians over N runs (default 9). Each
# run starts in a folder of its own: with no data files, with 10,000
# bookmarks, and with a bookmark file of 300 KB of random bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
probe=$PWD/build/bench/startup_probe
[ -x "$probe" ] || { echo "build first: scripts/build.sh"; exit 1; }
source tests/gui/xsession.sh
start_x_session

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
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

# One start in a folder of its own with a bookmark file (none: ""); appends
# the time to painted text (ms), the peak memory (MB) and the processor time
# to the leaving (ms) to the named arrays.
start_once() {
  local bookmarks=$1 run out painted rss start
  local -n times_of=$2 memory_of=$3 cpu_of=$4
  run=$(mktemp -d)
  [ -z "$bookmarks" ] || cp "$files/$bookmarks" "$run/BibleBookmarks.dat"
  start=$(date +%s%N)
  out=$( { cd "$run" && /usr/bin/time -f "maxrss %M %U %S" "$probe"; } 2>&1 )
  rm -rf "$run"
  painted=$(echo "$out" | awk '/^painted/ {print $2}')
  rss=$(echo "$out" | awk '/^maxrss/ {print $2}')
  [ -n "$painted" ] || { echo "no paint reported: $out"; exit 1; }
  times_of+=($(( (painted - start) / 1000000 )))
  memory_of+=($(( rss / 1024 )))
  cpu_of+=($(echo "$out" | awk '/^maxrss/ {printf "%d", ($3 + $4) * 1000}'))
}

# The three kinds of start take turns, so that a busy machine slows all alike;
# the cost of the bookmarks is the median of the differences within a turn.
# Processor time, much steadier on a busy machine, is shown beside it.
none=() many=() noise=() memory=() ignored=() extra=() cpu_none=() cpu_many=() cpu_extra=()
for i in $(seq "$runs"); do
  start_once "" none memory cpu_none
  start_once many.dat many ignored cpu_many
  start_once random.dat noise ignored ignored
  extra+=($(( many[i - 1] - none[i - 1] )))
  cpu_extra+=($(( cpu_many[i - 1] - cpu_none[i - 1] )))
done
t=$(median "${none[@]}")
m=$(median "${memory[@]}")
echo "start-up to painted text: median ${t} ms over $runs runs (goal 300 ms, ratio $(echo "scale=2; $t/300" | bc))"
echo "peak memory: median ${m} MB (goal 100 MB, ratio $(echo "scale=2; $m/100" | bc))"
echo "all runs (ms): ${none[*]}"
more=$(median "${extra[@]}")
echo "start-up with 10,000 bookmarks: median ${more} ms more than with none (goal 50 ms, ratio $(echo "scale=2; $more/50" | bc));" \
  "processor time median $(median "${cpu_extra[@]}") ms more"
echo "all runs (ms): ${many[*]}"
t=$(median "${noise[@]}")
echo "start-up with 300 KB of random bytes as bookmarks: median ${t} ms (goal 1000 ms, ratio $(echo "scale=2; $t/1000" | bc))"
echo "all runs (ms): ${noise[*]}"
