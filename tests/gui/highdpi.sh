#!/usr/bin/env bash
# The program in a real window at 1x (1280x800), at QT_SCALE_FACTOR=2 on a
# screen twice as large (2560x1600: the same layout in device-independent
# pixels), and with a dark palette (the driver sets Fusion and Breeze Dark),
# there with the find dialog, the found-words list and the go-to dialog open.
# Screenshots go to the artifacts folder, to be looked at.
set -euo pipefail
exe=$(realpath "$1")
driver=$(realpath "$2")
mkdir -p "$3"
artifacts=$(realpath "$3")

here=$(cd "$(dirname "$0")" && pwd)
export ORMENTA_TEST_SPLASH_TICK_MS=400  # long enough to find and shoot the splash window
source "$here/xsession.sh"
workdir=$(mktemp -d)
# start_x_session sets its own exit trap; this one also removes the folder.
screen() {
  start_x_session "$1"
  trap 'stop_x_session; rm -rf "$workdir"' EXIT
}

# Starts a program in a fresh current folder and waits for its main window
# to be up and the splash window to be gone; the splash is shot on the way.
start_at() {
  local program=$1 name=$2 splash_geometry=$3
  # A second start keeps the data files of the first.
  [ "${KEEP_DATA:-}" = 1 ] || { rm -rf "$workdir/run" && mkdir -p "$workdir/run"; }
  cd "$workdir/run"
  launch_reader "$program"
  local splash
  splash=$(timeout 10 xdotool search --sync --onlyvisible --name '^Ормента 1\.4$' | head -1) ||
    fail "$name: no splash window"
  local geometry
  geometry=$(xdotool getwindowgeometry "$splash" | awk '/Geometry/ {print $2}')
  [ "$geometry" = "$splash_geometry" ] || fail "$name: splash geometry $geometry, not $splash_geometry"
  # The splash may leave while it is shot on a slow machine; the shot is for the eye only.
  eval "$(xdotool getwindowgeometry --shell "$splash" 2>/dev/null)" &&
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$artifacts/gui-highdpi-$name-splash.png" || true
  wait_reader
  timeout 5 xdotool windowraise "$MAIN" windowfocus --sync "$MAIN" || true
  sleep 0.3
}

# The share of light pixels, 0 to 1, in a part of a screenshot: the
# background's share on a light pane, the text's on a dark one.
lightness() { convert "$1" -crop "$2" -colorspace Gray -threshold 50% -format '%[fx:mean]' info:; }

# 1x: the reference.
screen 1280x800
start_at "$exe" 1x 141x221
import -window root "$artifacts/gui-highdpi-1x.png"
pane_1x=$(lightness "$artifacts/gui-highdpi-1x.png" 200x200+700+300)
stop_x_session

# 2x: the same layout on twice the pixels.
screen 2560x1600
export QT_SCALE_FACTOR=2
start_at "$exe" 2x 282x442
main_geometry=$(xdotool getwindowgeometry "$MAIN" | awk '/Geometry/ {print $2}')
width=${main_geometry%x*}
[ "$width" -ge 2500 ] || fail "2x: main window $main_geometry is not maximised on the 2560 screen"
import -window root "$artifacts/gui-highdpi-2x.png"
unset QT_SCALE_FACTOR
stop_x_session

# Dark: the main window, then the find dialog with a search and its list,
# then the go-to dialog.
screen 1280x800
start_at "$driver" dark 141x221
import -window root "$artifacts/gui-highdpi-dark.png"
pane_dark=$(lightness "$artifacts/gui-highdpi-dark.png" 200x200+700+300)
find_and_list 'свет'
sleep 0.5
import -window root "$artifacts/gui-highdpi-dark-find.png"
xdotool key Escape
sleep 0.2
timeout 5 xdotool windowraise "$MAIN" windowfocus --sync "$MAIN" || true
xdotool key ctrl+g
timeout 10 xdotool search --sync --onlyvisible --name '^Перейти к \.\.\.$' >/dev/null || fail "dark: no go-to dialog"
sleep 0.5
import -window root "$artifacts/gui-highdpi-dark-goto.png"
# The second start reads the colours the first one saved: the text must
# still stand light on the dark pane.
xdotool key Escape
timeout 5 xdotool windowraise "$MAIN" windowfocus --sync "$MAIN" || true
close_reader
KEEP_DATA=1 start_at "$driver" dark-again 141x221
import -window root "$artifacts/gui-highdpi-dark-again.png"
pane_again=$(lightness "$artifacts/gui-highdpi-dark-again.png" 200x200+700+300)
stop_x_session

echo "pane lightness: 1x $pane_1x, dark $pane_dark, dark at the second start $pane_again"
[ "$(echo "$pane_1x > 0.6" | bc -l)" = 1 ] || fail "the light pane is not light ($pane_1x)"
[ "$(echo "$pane_dark < 0.3" | bc -l)" = 1 ] || fail "the pane does not follow the dark palette ($pane_dark)"
# Light text on the dark pane: a share of light pixels, as at the first start.
[ "$(echo "$pane_again < 0.3 && $pane_again > $pane_dark / 2" | bc -l)" = 1 ] ||
  fail "the second dark start shows no light text ($pane_again, first start $pane_dark)"
echo "gui highdpi: passed"
