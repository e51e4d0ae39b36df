#!/usr/bin/env bash
# The search in the running program: Ctrl+F opens the find dialog with the
# Russian layout switched on (keymap "us,ru"), the typed word is searched on
# Enter, the list window shows the right count, stands with its frame at the
# main window's left and bottom, and opens nothing when it becomes active; a
# click opens the first place and Down the second, which the closing program
# saves as its caret position. Both windows keep a fixed size. Screenshots go
# to the artifacts folder.
set -euo pipefail
exe=$(realpath "$1")
artifacts=$2
bible=$3
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x_session

setxkbmap -layout us,ru
# The word, its count and its second place, from the text itself. Its first
# place is in Exodus: a place opened unasked changes the main window's caption.
read -r expected second < <(python3 - "$bible" <<'PY'
import sys
# The case box is clear when the dialog opens: any case counts.
text = open(sys.argv[1], 'rb').read().decode('cp1251').upper()
first = text.find('МОИСЕЙ')
print(text.count('МОИСЕЙ'), text.find('МОИСЕЙ', first + 1))
PY
)

# Window geometry as the X server has it: the client's place and height and
# the window manager's frame around it (left, right, top, bottom).
client_left() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }'; }
client_top() { xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }'; }
client_height() { xwininfo -id "$1" | awk '/Height:/ { print $2 }'; }
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
# The window manager may resize a window only when its size hints allow it.
fixed_size() {
  local hints min max
  hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  min=$(sed -n 's/.*minimum size: //p' <<<"$hints")
  max=$(sed -n 's/.*maximum size: //p' <<<"$hints")
  [ -n "$min" ] && [ "$min" = "$max" ]
}

workdir=$(mktemp -d)
cd "$workdir"
start_reader "$exe"

# Restored from maximised, so that the list window's place is the program's
# own, not one the window manager keeps above its task bar.
xdotool windowactivate --sync "$MAIN"
xdotool key alt+F5
for _ in $(seq 50); do
  xprop -id "$MAIN" _NET_WM_STATE | grep -q MAXIMIZED || break
  sleep 0.1
done
xprop -id "$MAIN" _NET_WM_STATE | grep -q MAXIMIZED && fail "main window still maximised after Alt+F5"
xdotool windowsize --sync "$MAIN" 900 560
xdotool windowmove --sync "$MAIN" 40 30
sleep 0.3
xdotool windowactivate --sync "$MAIN"
xdotool key ctrl+f
find=$(timeout 5 xdotool search --sync --onlyvisible --name '^Поиск$' | head -1) || fail "no find dialog after Ctrl+F"
sleep 0.3
group=$(python3 "$here/xkb_group.py") || fail "cannot read the keyboard group"
[ "$group" = 1 ] || fail "keyboard group $group after the dialog opened, expected 1 (ru)"
xdotool windowactivate --sync "$find"
xdotool type --delay 50 'Моисей'
sleep 0.2
import -window root "$artifacts/gui-search-dialog.png"
xdotool key Return
list=$(timeout 10 xdotool search --sync --onlyvisible --name 'совпадени(е|я|й)$' | head -1) || fail "no list window"
caption=$(xdotool getwindowname "$list")
# The noun agrees with the number: 1 совпадение, 3 совпадения, 15 совпадений.
noun=совпадений
case $((expected % 100)) in
  11 | 12 | 13 | 14) ;;
  *1) noun=совпадение ;;
  *2 | *3 | *4) noun=совпадения ;;
esac
[ "$caption" = "$expected $noun" ] || fail "list caption '$caption', expected '$expected $noun'"
echo "list caption: $caption"

# Placed with its frame: the frame's left edge at the main window's, its
# bottom edge at the main window's frame height (the frame is known a moment
# after the window is first shown).
read -r main_left _ main_top main_bottom < <(frame_extents "$MAIN")
main_frame=$(($(client_height "$MAIN") + main_top + main_bottom))
for _ in $(seq 50); do
  read -r list_left _ _ list_bottom < <(frame_extents "$list")
  list_end=$(($(client_top "$list") + $(client_height "$list") + list_bottom))
  [ "$list_end" = "$main_frame" ] && break
  sleep 0.1
done
[ "$list_end" = "$main_frame" ] ||
  fail "list window's frame ends at $list_end, expected the main window's frame height $main_frame"
[ $(($(client_left "$list") - list_left)) = $(($(client_left "$MAIN") - main_left)) ] ||
  fail "list window's frame not at the main window's left edge"
fixed_size "$find" || fail "the find dialog can be resized: $(xprop -id "$find" WM_NORMAL_HINTS)"
fixed_size "$list" || fail "the list window can be resized: $(xprop -id "$list" WM_NORMAL_HINTS)"

# Activated, the list opens nothing by itself.
xdotool windowactivate --sync "$list"
sleep 0.5
title=$(xdotool getwindowname "$MAIN")
[ "$title" = "Бытие" ] || fail "main window shows '$title' after the list was activated: a place opened by itself"
xdotool mousemove --window "$list" 30 8 click 1
sleep 0.3
xdotool key Down
sleep 0.5
import -window root "$artifacts/gui-search.png"

xdotool windowactivate --sync "$MAIN"
close_reader
caret=$(python3 -c 'import struct,sys; print(struct.unpack_from("<i", open(sys.argv[1],"rb").read(), 12)[0])' Settings.dat)
[ "$caret" = "$second" ] || fail "caret saved at $caret, expected the second place $second"
echo "gui search: passed"
