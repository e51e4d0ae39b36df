#!/usr/bin/env bash
# The reader under a seeded random mix of what a reader does, for a bounded
# time, in a real window under Xvfb and icewm (soak.py does the actions and
# watches the process). The sanitizers' reports go to a log file in the
# program's folder: any report fails the run, and so does a crash, a hang or
# a close that does not end the program cleanly.
#   soak.sh --driver EXE --data DIR --artifacts DIR [--minutes N] [--seed S]
set -euo pipefail
minutes=1
seed=1
while (($#)); do
  case "$1" in
    --driver) exe=$(realpath "$2"); shift 2 ;;
    --data) data=$(realpath "$2"); shift 2 ;;
    --artifacts) artifacts=$2; shift 2 ;;
    --minutes) minutes=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
mkdir -p "$artifacts"
artifacts=$(realpath "$artifacts")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x_session
# The find dialog switches to the Russian layout, as a reader's desktop has it.
setxkbmap -layout us,ru

workdir=$(mktemp -d)
# Qt's own caches live until the process ends: leaks are looked for in the core tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$workdir/sanitizer:detect_leaks=0"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$workdir/sanitizer:print_stacktrace=1"
log="$artifacts/soak-seed$seed.log"

status=0
python3 "$here/soak.py" --exe "$exe" --data "$data" --workdir "$workdir" --log "$log" \
  --minutes "$minutes" --seed "$seed" || status=$?

reports=0
for report in "$workdir"/sanitizer*; do
  [ -e "$report" ] || continue
  reports=$((reports + 1))
  echo "== sanitizer report $report:"
  cat "$report"
  cp "$report" "$artifacts/soak-seed$seed-$(basename "$report").txt"
done
echo "soak: sanitizer reports $reports"
if [ -s "$workdir/messages.txt" ]; then
  echo "soak: messages shown (through the test seam):"
  sort "$workdir/messages.txt" | uniq -c | sort -rn | head -20
fi
((status == 0)) || fail "the soak failed (seed $seed, steps in $log)"
((reports == 0)) || fail "$reports sanitizer reports"
rm -rf "$workdir"
echo "gui soak: passed"
