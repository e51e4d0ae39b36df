#!/usr/bin/env bash
# The found-words list window on a 1600x1000 screen under a window manager,
# the main window maximised as the program starts: the list stands at the
# main window's left and bottom as far as the screen allows, wholly on the
# screen (above the task bar), and wide enough that its caption, the count,
# is not cut. A search without a match says "Ничего не найдено" in it.
# Screenshots of both go to the artifacts folder.
set -euo pipefail
exe=$(realpath "$1")
artifacts=$2
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x_session 1600x1000
setxkbmap -layout us,ru

# The frame of a window as the X server has it: left top width height.
frame_of() {
  local left right top bottom x y w h
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')
  w=$(xwininfo -id "$1" | awk '/Width:/ { print $2 }')
  h=$(xwininfo -id "$1" | awk '/Height:/ { print $2 }')
  echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}
# The part of the screen the window manager leaves to windows.
read -r free_x free_y free_w free_h < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{ print $1, $2, $3, $4 }')

workdir=$(mktemp -d)
cd "$workdir"
start_reader "$exe"
xdotool windowactivate --sync "$MAIN"

check_list() {
  local x y w h
  # Placed again once the window manager has framed it: wait for that.
  for _ in $(seq 50); do
    read -r x y w h < <(frame_of "$LIST")
    [ "$x" -ge "$free_x" ] && [ "$y" -ge "$free_y" ] &&
      [ $((x + w)) -le $((free_x + free_w)) ] && [ $((y + h)) -le $((free_y + free_h)) ] && break
    sleep 0.1
  done
  echo "list window frame: $x,$y ${w}x$h; free area $free_x,$free_y ${free_w}x$free_h"
  [ "$x" -ge "$free_x" ] || fail "list window off the screen's left edge: x = $x"
  [ "$y" -ge "$free_y" ] || fail "list window off the screen's top: y = $y"
  [ $((x + w)) -le $((free_x + free_w)) ] || fail "list window past the right edge: $((x + w))"
  [ $((y + h)) -le $((free_y + free_h)) ] || fail "list window below the free area: $((y + h))"
  # The main window's left edge (past the screen's), and its bottom: as far as the screen allows.
  read -r mx _ _ mh < <(frame_of "$MAIN")
  [ "$x" = $((mx > free_x ? mx : free_x)) ] || fail "list window at x = $x, the main window's frame at $mx"
  local bottom=$((mh < free_y + free_h ? mh : free_y + free_h))
  [ $((y + h)) = "$bottom" ] || fail "list window ends at $((y + h)), expected $bottom"
  # Room for the caption: wider than the layout's 154 pixels once it names a count.
  [ "$w" -gt 200 ] || fail "list window only $w pixels wide for its caption '$(xdotool getwindowname "$LIST")'"
}

find_and_list 'Моисей'
caption=$(xdotool getwindowname "$LIST")
echo "list caption: $caption"
check_list
sleep 0.3
import -window root "$artifacts/gui-listwindow.png"

# A word with no match and no close word.
xdotool windowactivate --sync "$FIND"
xdotool key ctrl+a
xdotool type --delay 50 'абырвалг'
xdotool key Return
for _ in $(seq 50); do
  [ "$(xdotool getwindowname "$LIST")" = "0 совпадений" ] && break
  sleep 0.1
done
[ "$(xdotool getwindowname "$LIST")" = "0 совпадений" ] || fail "caption '$(xdotool getwindowname "$LIST")' after a search without a match"
check_list
sleep 0.3
import -window root "$artifacts/gui-listwindow-nothing.png"

xdotool windowactivate --sync "$MAIN"
close_reader
echo "gui list window: passed"
