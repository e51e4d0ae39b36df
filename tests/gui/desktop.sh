#!/usr/bin/env bash
# The tray, hiding and restoring, help and the global hot keys in a real X
# session: Xvfb, icewm (its own tray switched off) and trayer as the tray
# host, an xterm as the other program with the focus. Then the same reader
# without a tray host, where minimising goes to the task bar. Screenshots of
# the tray menu and the help window go to the artifacts folder.
set -euo pipefail
exe=$(realpath "$1")
help=$(realpath "$2")
artifacts=$3
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"

workdir=$(mktemp -d)
# icewm with a task bar but without its own tray: trayer is the tray host.
mkdir -p "$workdir/icewm"
printf 'TaskBarEnableSystemTray=0\nTaskBarShowWorkspaces=0\n' >"$workdir/icewm/preferences"
ICEWM_PRIVCFG="$workdir/icewm" start_x_session
TRAY_PID="" TERM_PID=""
stop() {
  for pid in $TERM_PID $TRAY_PID; do kill "$pid" 2>/dev/null || true; done
  stop_x_session
  rm -rf "$workdir"
}
trap stop EXIT
trayer --edge top --align right --widthtype pixel --width 48 --height 32 --SetDockType true \
  --SetPartialStrut true --expand false >/dev/null 2>&1 &
TRAY_PID=$!
timeout 10 xdotool search --sync --class '^trayer$' >/dev/null || fail "no tray host"
xterm -geometry 60x10+20+500 -title other &
TERM_PID=$!

visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# Once in a while icewm refuses an activation for a moment (it reports that
# it does not support _NET_ACTIVE_WINDOW): asked again, it obliges.
activate() {
  for _ in $(seq 20); do
    xdotool windowactivate "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "cannot activate window $*"
}
wait_visible() {
  for _ in $(seq 50); do visible "$1" && return 0; sleep 0.1; done
  return 1
}
wait_gone() {
  for _ in $(seq 50); do visible "$1" || return 0; sleep 0.1; done
  return 1
}
wait_visible '^other$' || fail "no xterm"
other_has_focus() {
  xdotool search --name '^other$' windowactivate --sync >/dev/null 2>&1 || true
  sleep 0.2
}
# The reader's icon: the window trayer's panel embeds.
tray_icon() {
  xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ { p = 1; next } p && !found && /"ormenta"/ { print $1; found = 1 }'
}
click_tray() {
  local icon
  icon=$(tray_icon)
  [ -n "$icon" ] || fail "no tray icon"
  local x y
  x=$(xwininfo -id "$icon" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$icon" | awk '/Absolute upper-left Y/ { print $4 }')
  xdotool mousemove $((x + 10)) $((y + 12)) click "$1"
  sleep 0.4
}
wait_exit() {
  for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}

mkdir -p "$workdir/run"
cp "$help" "$workdir/run/Ormenta.hlp"
cd "$workdir/run"
start_reader "$exe"

# Hot keys from another program: the xterm has the focus.
other_has_focus
xdotool key ctrl+f
wait_visible '^Поиск$' || fail "Ctrl+F from another program opened no find dialog"
other_has_focus
xdotool key ctrl+o
wait_gone '^Бытие$' || fail "Ctrl+O did not hide the reader"
wait_gone '^Поиск$' || fail "the find dialog stayed on the screen"
xdotool key ctrl+alt+x
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "Ctrl+Alt+X while hidden ended the program"
xdotool key ctrl+f ctrl+g
sleep 0.5
visible '^Поиск$' && fail "Ctrl+F acted while hidden"
visible '^Перейти к \.\.\.$' && fail "Ctrl+G acted while hidden"
xdotool key ctrl+o
wait_visible '^Бытие$' || fail "Ctrl+O did not bring the reader back"
wait_visible '^Поиск$' || fail "the find dialog did not come back"
visible '^Перейти к \.\.\.$' && fail "the closed go-to dialog came back"

# Num Lock on: the grabs hold for it too.
other_has_focus
xdotool key Num_Lock
xdotool key ctrl+o
wait_gone '^Бытие$' || fail "Ctrl+O with Num Lock on did not hide"
xdotool key ctrl+o
wait_visible '^Бытие$' || fail "Ctrl+O with Num Lock on did not restore"
xdotool key Num_Lock

# Ctrl+Alt+C: the caret on the title line copies nothing; on a verse, the verse.
printf 'sentinel' | xclip -selection clipboard -i
sleep 0.2
other_has_focus
xdotool key ctrl+alt+c
sleep 0.5
[ "$(timeout 5 xclip -o -selection clipboard)" = sentinel ] || fail "Ctrl+Alt+C on a title line changed the clipboard"
activate --sync "$MAIN"
xdotool key ctrl+Home Down Down Down Down End Left
sleep 0.3
other_has_focus
xdotool key ctrl+alt+c
sleep 0.5
copied=$(timeout 5 xclip -o -selection clipboard)
[[ "$copied" == "[Быт.1:3] "* ]] || fail "Ctrl+Alt+C copied: $copied"

# The tray icon: a click hides and restores, a right click only opens the menu.
click_tray 1
wait_gone '^Бытие$' || fail "a tray click did not hide the reader"
wait_gone '^Поиск$' || fail "a tray click left the find dialog"
click_tray 3
import -window root "$artifacts/gui-desktop-tray-menu-hidden.png"
visible '^Бытие$' && fail "a right click on the tray icon showed the reader"
xdotool key Escape
sleep 0.3
click_tray 1
wait_visible '^Бытие$' || fail "a tray click did not restore the reader"
wait_visible '^Поиск$' || fail "the find dialog did not come back from the tray"
click_tray 3
import -window root "$artifacts/gui-desktop-tray-menu.png"
xdotool key Escape
sleep 0.3
visible '^Бытие$' || fail "a right click on the tray icon hid the reader"

# The window manager's minimise goes to the tray as well.
xdotool windowminimize "$MAIN"
wait_gone '^Поиск$' || fail "minimising left the find dialog"
sleep 0.3
xprop -id "$MAIN" WM_STATE | grep -q Iconic && fail "minimised to the task bar although a tray is there"
click_tray 1
wait_visible '^Бытие$' || fail "the tray did not bring back a minimised reader"

# Help from the tray menu: its window opens, the reader keeps the focus.
activate --sync "$MAIN"
click_tray 3
xdotool key Down Down Return
wait_visible '^Ормента 1\.4 — справка$' || fail "no help window"
sleep 0.5
[ "$(xdotool getactivewindow)" = "$MAIN" ] || fail "the help window took the focus"
import -window root "$artifacts/gui-desktop-help.png"
helpwin=$(xdotool search --onlyvisible --name '^Ормента 1\.4 — справка$' | head -1)
xprop -id "$helpwin" WM_HINTS | grep -q 'input focus: True' || fail "the help window cannot take the focus later"

# "Выйти" while hidden ends the program and writes the settings.
click_tray 1
wait_gone '^Бытие$' || fail "a tray click did not hide the reader"
click_tray 3
xdotool key Up Return
wait_exit || fail "Выйти while hidden did not end the program"
wait "$APP_PID" || fail "the program ended with an error"
APP_PID=
[ -f "$workdir/run/Settings.dat" ] || fail "no settings file written"

# No tray host: minimising goes to the task bar, and back.
kill "$TRAY_PID"
wait "$TRAY_PID" 2>/dev/null || true
TRAY_PID=
sleep 0.5
rm -f "$workdir/run/Settings.dat"
start_reader "$exe"
# The go-to dialog as the open tool window this time.
other_has_focus
xdotool key ctrl+g
wait_visible '^Перейти к \.\.\.$' || fail "no go-to dialog"
other_has_focus
xdotool key ctrl+o
sleep 0.5
xprop -id "$MAIN" WM_STATE | grep -q Iconic || fail "without a tray the reader was not minimised to the task bar"
visible '^Перейти к \.\.\.$' && fail "the go-to dialog stayed beside the minimised reader"
xdotool key ctrl+o
wait_visible '^Бытие$' || fail "Ctrl+O did not restore from the task bar"
xprop -id "$MAIN" WM_STATE | grep -q Normal || fail "the reader is not back in the normal state"
wait_visible '^Перейти к \.\.\.$' || fail "the go-to dialog did not come back"
xdotool windowminimize "$MAIN"
wait_gone '^Перейти к \.\.\.$' || fail "the title-bar minimise left the go-to dialog"
activate "$MAIN"
wait_visible '^Перейти к \.\.\.$' || fail "restoring from the task bar did not bring the go-to dialog back"
other_has_focus
xdotool key ctrl+alt+x
wait_exit || fail "Ctrl+Alt+X did not end the program"
APP_PID=
[ -f "$workdir/run/Settings.dat" ] || fail "no settings file written at Ctrl+Alt+X"
echo "gui desktop: passed"
