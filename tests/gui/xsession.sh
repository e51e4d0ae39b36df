# A command that ends the script through set -e names itself first.
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND (status $?)" >&2' ERR

# The splash window's second is a tenth here, where the program is started
# many times; the tests of the splash itself ask for the real second.
export ORMENTA_TEST_SPLASH_TICK_MS=${ORMENTA_TEST_SPLASH_TICK_MS:-100}

# Ends the script with a message and a screenshot of the screen, named after
# the script, in the sourcing script's $artifacts.
fail() {
  echo "FAIL: $*"
  import -window root "$artifacts/gui-$(basename "$0" .sh)-failure.png" 2>/dev/null || true
  exit 1
}

# Sourced: starts a private Xvfb display with a window manager (screen size
# WxH, 1280x800 when none is given), and stops it on exit or on
# stop_x_session, after which another may be started. Sets DISPLAY.
start_x_session() {
  local n
  for n in $(seq 90 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  export DISPLAY=":$n"
  Xvfb "$DISPLAY" -screen 0 "${1:-1280x800}x24" -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
  done
  icewm >/dev/null 2>&1 &
  WM_PID=$!
  # The window manager is ready once it announces what it supports, window
  # activation among it (claiming the screen comes a moment earlier).
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
    sleep 0.05
  done
  trap stop_x_session EXIT
}

stop_x_session() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
  kill "$WM_PID" "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  APP_PID=
}

# Alt+F4 to the active window, then the program (APP_PID) must end cleanly
# within 5 s. Uses the sourcing script's fail.
close_reader() {
  xdotool key alt+F4
  for _ in $(seq 50); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$APP_PID" 2>/dev/null; then
    # Where it hangs, for whoever reads the log.
    command -v gdb >/dev/null && gdb -p "$APP_PID" -batch -ex "thread apply all bt 25" 2>/dev/null | grep -E "^#|^Thread" >&2
    fail "program still running after the close request"
  fi
  wait "$APP_PID" || fail "program ended with an error"
  APP_PID=
}

# Starts a program (the reader or a driver) in the current folder: APP_PID.
launch_reader() {
  "$1" &
  APP_PID=$!
}

# Waits for the main window, named CAPTION (^Бытие$ when none is given), and
# then for the splash window to leave at its third second: MAIN. Uses the
# sourcing script's fail.
wait_reader() {
  local caption=${1:-'^Бытие$'}
  # A window that goes while xdotool walks the tree (the splash) fails that
  # search: it is tried again.
  MAIN=
  for _ in $(seq 150); do
    MAIN=$(xdotool search --onlyvisible --name "$caption" 2>/dev/null | head -1) || true
    [ -n "$MAIN" ] && break
    sleep 0.1
  done
  [ -n "$MAIN" ] || fail "no main window named $caption"
  for _ in $(seq 80); do
    xdotool search --onlyvisible --name '^Ормента 1\.4$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the splash window stayed"
}

# start_reader PROGRAM [CAPTION]: both of the above.
start_reader() {
  launch_reader "$1"
  wait_reader "${2:-}"
}

# find_and_list WORD: Ctrl+F to the active window opens the find dialog
# (FIND), WORD is typed there and searched, and the list window shows (LIST).
find_and_list() {
  xdotool key ctrl+f
  FIND=$(timeout 10 xdotool search --sync --onlyvisible --name '^Поиск$' | head -1) || fail "no find dialog after Ctrl+F"
  # The dialog switches the keyboard layout as it opens: typing waits for that and for the focus.
  sleep 0.3
  xdotool windowactivate --sync "$FIND"
  xdotool type --delay 50 "$1"
  xdotool key Return
  LIST=$(timeout 10 xdotool search --sync --onlyvisible --name 'совпадени(е|я|й)$' | head -1) || fail "no list window for $1"
}
