#!/usr/bin/env bash
# ormenta --readings and --help, with no display at all (a window, or even
# the application object, would end the program there): the three lines of
# a day and status 0; a date it cannot read, or one outside 1900–2099, gets
# one line on standard error and status 2. Nothing is written to the folder
# it runs in.
set -euo pipefail
exe=$(realpath "$1")
fail() {
  echo "FAIL: $*"
  exit 1
}
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"
run() {
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$workdir" "$exe" "$@" >out.txt 2>err.txt
  status=$?
  set -e
  out=$(cat out.txt)
  err=$(cat err.txt)
  rm -f out.txt err.txt
}

run --readings 2026-12-16
[ "$status" = 0 ] || fail "status $status for 2026-12-16: $err"
expected='2026-12-16 (3 декабря ст. ст.): Среда 29-й седмицы по Пятидесятнице
Апостол: Евр. 5:11–6:8 (зач. 312)
Евангелие: Лк. 20:1–8 (зач. 99)'
[ "$out" = "$expected" ] || fail "for 2026-12-16 it printed: $out"
[ -z "$err" ] || fail "standard error for 2026-12-16: $err"

run --readings 2026-04-10
[ "$status" = 0 ] || fail "status $status for Great Friday"
[ "$(sed -n 2p <<<"$out")" = "Апостол: — (Великая пятница: Литургии нет)" ] || fail "Great Friday: $out"

run --readings
[ "$status" = 0 ] || fail "status $status for today: $err"
[ "$(wc -l <<<"$out")" = 3 ] || fail "today: $out"
case "$out" in "$(date +%F) ("*) ;; *) fail "today is not $(date +%F): $out" ;; esac

for bad in 2026-02-29 2026-12-1 16.12.2026 tomorrow 1899-12-31 2100-01-01; do
  run --readings "$bad"
  [ "$status" = 2 ] || fail "status $status for $bad"
  [ -z "$out" ] || fail "$bad printed: $out"
  [ "$(wc -l <<<"$err")" = 1 ] && [ -n "$err" ] || fail "$bad: standard error '$err'"
done

run --help
[ "$status" = 0 ] || fail "status $status for --help"
grep -q -- '--readings \[ГГГГ-ММ-ДД\]' <<<"$out" || fail "--help does not name --readings: $out"

[ -z "$(ls -A "$workdir")" ] || fail "files left in the folder: $(ls -A "$workdir")"
echo "readings command line: passed"
