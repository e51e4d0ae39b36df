#!/usr/bin/env bash
# Typed references and the chart in the running program: the find field's
# search, the list's context menu opening "Распределение по книгам" (painted,
# screenshot kept); then Ctrl+L, a typed reference and Enter move the reader
# there: the caption names the book, and the closing program saves the
# verse's position as its caret. Screenshots go to the artifacts folder.
set -euo pipefail
exe=$(realpath "$1")
artifacts=$2
data=$3
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x_session

setxkbmap -layout us,ru
# Where «Ин 3:16» starts: the book's start from the facts of the text, then
# its third chapter heading and the verse line.
expected=$(python3 - "$data" <<'PY'
import re, sys
facts = open(sys.argv[1] + '/bible-facts.md', encoding='utf-8').read()
start = int(re.search(r'^\| 54 \| "Ин\." \| (\d+) \|', facts, re.M).group(1))
text = open(sys.argv[1] + '/Bible.txt', 'rb').read()
chapter = text.index('\r\nГл.3\r\n'.encode('cp1251'), start)
print(text.index(b'\r\n\t16\t', chapter) + 2)
PY
)

workdir=$(mktemp -d)
cd "$workdir"
start_reader "$exe"

# A search, then the chart from the list's context menu.
xdotool windowactivate --sync "$MAIN"
find_and_list 'свет'
xdotool windowactivate --sync "$LIST"
xdotool mousemove --window "$LIST" 30 40 click 3
sleep 0.4
xdotool key Down Return
chart=$(timeout 5 xdotool search --sync --onlyvisible --name '^Распределение по книгам$' | head -1) ||
  fail "no chart window from the list's menu"
xdotool windowsize --sync "$chart" 980 420
sleep 0.5
import -window "$chart" "$artifacts/gui-chart.png"
xdotool windowactivate --sync "$chart" && xdotool key Escape || true
sleep 0.2

# The typed reference.
xdotool windowactivate --sync "$MAIN"
xdotool key ctrl+l
sleep 0.3
xdotool type --delay 50 'Ин 3:16'
sleep 0.3
import -window root "$artifacts/gui-reference-field.png"
xdotool key Return
timeout 5 xdotool search --sync --onlyvisible --name '^Евангелие от Иоанна$' >/dev/null ||
  fail "caption '$(xdotool getwindowname "$MAIN")' after the jump"
sleep 0.3
import -window root "$artifacts/gui-reference-jump.png"

close_reader
caret=$(python3 -c 'import struct,sys; print(struct.unpack_from("<i", open(sys.argv[1],"rb").read(), 12)[0])' Settings.dat)
[ "$caret" = "$expected" ] || fail "caret saved at $caret, expected Ин 3:16 at $expected"
echo "gui words: passed"
