#!/usr/bin/env bash
# The program in a real window: the splash window and its three seconds, the
# main window maximised with its caption, typing that changes nothing, a
# verse copied to the clipboard, and a clean close. Screenshots go to the
# artifacts folder.
set -euo pipefail
exe=$(realpath "$1")
artifacts=$2
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
export ORMENTA_TEST_SPLASH_TICK_MS=1000  # the splash window is what is tried here
source "$here/xsession.sh"
start_x_session

now() { date +%s.%N; }
elapsed() { echo "$(now) - $1" | bc -l; }

workdir=$(mktemp -d)
cd "$workdir"
"$exe" &
APP_PID=$!

splash=$(timeout 10 xdotool search --sync --onlyvisible --name '^Ормента 1\.4$' | head -1) || fail "no splash window"
splash_seen=$(now)
geometry=$(xdotool getwindowgeometry "$splash" | grep Geometry | awk '{print $2}')
[ "$geometry" = "141x221" ] || fail "splash geometry $geometry"
main=$(timeout 10 xdotool search --sync --onlyvisible --name '^Бытие$' | head -1) || fail "no main window with the caption Бытие"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT || fail "main window not maximised"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fail "main window not maximised"
import -window root "$artifacts/gui-smoke-splash.png"

# The splash leaves at the third tick of a one-second timer.
while xdotool search --onlyvisible --name '^Ормента 1\.4$' >/dev/null 2>&1; do
  sleep 0.1
  [ "$(echo "$(elapsed "$splash_seen") > 8" | bc)" = 1 ] && fail "splash still there after 8 s"
done
shown=$(elapsed "$splash_seen")
[ "$(echo "$shown > 1.8 && $shown < 5" | bc)" = 1 ] || fail "splash shown for $shown s"
echo "splash shown for $shown s"

xdotool windowraise "$main" windowfocus --sync "$main"
# Typed characters change nothing; page keys still move the caret.
xdotool key a b c 1 2 Return BackSpace
sleep 0.2
xdotool search --onlyvisible --name '^Бытие$' >/dev/null || fail "typing changed the caption"

# The verse at the caret, with its reference, to the clipboard.
xdotool key ctrl+Home Down Down Down Down End Left Menu
sleep 0.5
xdotool key Escape
sleep 0.2
xdotool key ctrl+alt+c
sleep 0.3
copied=$(timeout 5 xclip -o -selection clipboard)
[ "$copied" = "[Быт.1:3] И сказал Бог: да будет свет. И стал свет." ] || fail "clipboard: $copied"

xdotool key Next Next Next
sleep 0.3
import -window root "$artifacts/gui-smoke.png"

# A close request ends the program.
close_reader
echo "gui smoke: passed"
