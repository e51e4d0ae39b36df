#!/usr/bin/env bash
# The running program read through the accessibility bus, as a screen reader
# reads it: Qt's AT-SPI bridge on a private session bus under Xvfb, checked
# by accessibility.py with Debian's pyatspi. A screenshot with the pane's
# context menu open goes to the artifacts folder.
set -euo pipefail
exe=$(realpath "$1")
artifacts=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)

# A session bus of our own, which ends with this script.
if [ -z "${ORMENTA_A11Y_SESSION:-}" ]; then
  ORMENTA_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

mkdir -p "$artifacts"
source "$here/xsession.sh"
start_x_session

workdir=$(mktemp -d)
BUS_PID=
stop() {
  [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true
  stop_x_session
  rm -rf "$workdir"
}
trap stop EXIT

# The accessibility bus, started here rather than by the session bus on
# first request: what the session bus starts keeps this script's output open
# after it ends.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 </dev/null &
BUS_PID=$!
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
  sleep 0.05
done

# One run of the program in a fresh folder, read by Debian's python, which
# has pyatspi (the PATH's may be another build).
attempt() {
  rm -rf "$workdir/run" && mkdir "$workdir/run" && cd "$workdir/run"
  # The help file, which the "О программе" button opens from here.
  cp "$here/../../resources/help/Ormenta.hlp" .
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$exe" &
  APP_PID=$!
  local status=0
  APP_PID=$APP_PID /usr/bin/python3 "$here/accessibility.py" "$artifacts" || status=$?
  # The script ends with the exit button's action: the program closes by
  # itself, cleanly, with the screen reader's interfaces still alive.
  if [ "$status" = 0 ]; then
    for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$APP_PID" 2>/dev/null; then
      echo "FAIL: the program did not end after the exit button's action"
      status=1
    else
      wait "$APP_PID" || { status=$?; echo "FAIL: the program ended with status $status"; }
    fi
  fi
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=
  return "$status"
}

# The bridge now and then misses an event on a loaded machine: one more run
# then, with the first one's failure kept in the log.
if ! attempt; then
  echo "accessibility: the first run failed (above); once more"
  attempt
fi
