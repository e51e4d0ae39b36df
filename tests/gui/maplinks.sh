#!/usr/bin/env bash
# From the text to the map and back in the running program: a found
# «Назарета» puts the caret on the word, the pane's menu ends with
# "Показать на карте: Назарет", which opens the new-testament map centred on
# it; a click on the marked place lists its verses with every form of the
# word. Screenshots go to the artifacts folder.
set -euo pipefail
exe=$(realpath "$1")
artifacts=$2
mkdir -p "$artifacts"
artifacts=$(realpath "$artifacts")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x_session 1600x1000
setxkbmap -layout us,ru

workdir=$(mktemp -d)
cd "$workdir"
start_reader "$exe"
# The window manager may refuse the first activation while the splash goes.
activate() {
  for _ in 1 2 3 4 5; do
    xdotool windowactivate --sync "$1" 2>/dev/null && return 0
    sleep 0.5
  done
  fail "cannot activate window $1"
}
activate "$MAIN"
find_and_list 'Назарета'
# The first place found: the pane marks the word, in red, on its top line
# (right of the tree, below the tool bar, whose pictures have red in them).
activate "$LIST"
xdotool key Down
sleep 0.5
import -window "$MAIN" "$workdir/pane.png"
read -r wx wy < <(convert "$workdir/pane.png" -crop 100%x20%+0+0 +repage txt:- |
  awk -F'[,: ()]+' '/^[0-9]/ && !found && $1 > 160 && $2 > 24 && $3 > 200 && $4 < 70 && $5 < 70 { print $1, $2; found = 1 }') || true
[ -n "${wx:-}" ] || fail "no marked word in the pane"
left=$(xwininfo -id "$MAIN" | awk '/Absolute upper-left X/ { print $4 }')
top=$(xwininfo -id "$MAIN" | awk '/Absolute upper-left Y/ { print $4 }')
# A click on the word puts the caret there; the menu opens from the keyboard.
xdotool mousemove --sync $((left + wx + 15)) $((top + wy + 4))
xdotool click 1
sleep 0.5
xdotool key shift+F10
sleep 0.5
import -window root "$artifacts/gui-maplinks-menu.png"
# The last item of the menu.
xdotool key --delay 300 Up Return
map=$(timeout 10 xdotool search --sync --onlyvisible --name '^Палестина времен Нового Завета$' | head -1) ||
  fail "no map window from the pane's menu"
sleep 1
import -window root "$artifacts/gui-maplinks-map.png"

# The marked place is at the middle of the map's view.
eval "$(xdotool getwindowgeometry --shell "$map")"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + (HEIGHT - 24) / 2))
xdotool click 1
timeout 10 xdotool search --sync --onlyvisible --name 'совпадений \(все формы\)$' >/dev/null ||
  fail "no list of every form after a click on the place"
sleep 0.5
import -window root "$artifacts/gui-maplinks-list.png"
activate "$MAIN"
close_reader
echo "gui maplinks: passed"
