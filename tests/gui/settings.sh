#!/usr/bin/env bash
# The reader's state across a restart, in a real window: two bookmarks set
# from the pane's context menu, a font size chosen in the size box, both
# colours chosen (the colour dialog answered through the program's test
# seam), a close, a restart that shows all of it again, and the bookmarks
# opened from their tabs. Screenshots go to the artifacts folder.
set -euo pipefail
exe=$(realpath "$1")
artifacts=$2
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x_session

workdir=$(mktemp -d)
cd "$workdir"
export ORMENTA_TEST_GEOMETRY="$workdir/geometry.txt"
export ORMENTA_TEST_COLOURS="#d8e8c0,#802000"

# x y of the centre of a widget named in the geometry file.
centre() {
  awk -v n="$1" '$1 == n { printf "%d %d", $2 + $4 / 2, $3 + $5 / 2 }' "$ORMENTA_TEST_GEOMETRY"
}
field() { awk -v n="$1" -v f="$2" '$1 == n { print $f }' "$ORMENTA_TEST_GEOMETRY"; }

start() {
  rm -f "$ORMENTA_TEST_GEOMETRY"
  start_reader "$exe" "$1"
  for _ in $(seq 50); do [ -s "$ORMENTA_TEST_GEOMETRY" ] && break; sleep 0.1; done
  xdotool windowraise "$MAIN" windowfocus --sync "$MAIN"
  sleep 0.5
}

# A bookmark at a point of the pane: a left press there, then the pane's
# context menu from the keyboard, its item "Установить закладку" reached
# from the bottom (Чтения дня, О программе, Копировать стих, Копировать...,
# Скрыть закладки, Установить закладку).
bookmark_at() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.3
  xdotool key Menu
  sleep 0.5
  xdotool key Up Up Up Up Up Up Return
  sleep 0.5
}

start '^Бытие$'
# Font size 12: three steps down the size box's list.
read -r sx sy < <(centre size; echo)
xdotool mousemove "$sx" "$sy" click 1
sleep 0.3
xdotool key Escape
sleep 0.2
xdotool key Down Down Down
sleep 1
# The colours: the settings button's drop-down, items "Цвет фона" and "Цвет шрифта".
sx=$(( $(field settings 2) + $(field settings 4) - 4 )); sy=$(( $(field settings 3) + $(field settings 5) / 2 ))
xdotool mousemove "$sx" "$sy" click 1
sleep 0.5
xdotool key Down Return
sleep 0.5
xdotool mousemove "$sx" "$sy" click 1
sleep 0.5
xdotool key Down Down Return
sleep 0.5
px=$(field pane 2); py=$(field pane 3)
# First bookmark: a verse of Genesis, some way into the first chapter.
bookmark_at $((px + 120)) $((py + 90))
# Second bookmark: at the end of the text, in Revelation.
xdotool key ctrl+End
sleep 0.5
bookmark_at $((px + 120)) $((py + 30))
sleep 0.5
xdotool search --onlyvisible --name '^Откровение' >/dev/null || fail "the caret did not reach Revelation"
[ -n "$(field tab1 2)" ] || fail "two tabs expected after setting two bookmarks"

import -window root "$artifacts/gui-settings-before-close.png"
close_reader

[ "$(stat -c %s BibleBookmarks.dat)" = 520 ] || fail "BibleBookmarks.dat holds $(stat -c %s BibleBookmarks.dat) bytes"
settings=$(od -An -tx1 -v Settings.dat | tr -s ' \n' ' ')
echo "Settings.dat:$settings"
case "$settings" in
  " d8 e8 c0 00 0c 00 00 00 80 20 00 00 "*) ;;
  *) fail "Settings.dat holds$settings" ;;
esac

# The restart: the last place (Revelation), size, colours and both tabs.
start '^Откровение'
[ -n "$(field tab0 2)" ] && fail "the strip should start hidden"
read -r bx by < <(centre bookmarks; echo)
xdotool mousemove "$bx" "$by" click 1
sleep 0.5
[ -n "$(field tab1 2)" ] || fail "the two tabs did not come back"
read -r tx ty < <(centre tab0; echo)
xdotool mousemove "$tx" "$ty" click 1
sleep 0.5
xdotool search --onlyvisible --name '^Бытие$' >/dev/null || fail "the first tab did not open Genesis"
import -window root "$artifacts/gui-settings-after-restart.png"
read -r tx ty < <(centre tab1; echo)
xdotool mousemove "$tx" "$ty" click 1
sleep 0.5
xdotool search --onlyvisible --name '^Откровение' >/dev/null || fail "the second tab did not open Revelation"
close_reader
rm -rf "$workdir"
echo "gui settings: passed"
