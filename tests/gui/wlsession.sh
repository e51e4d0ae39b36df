# Sourced: a private Wayland session for a real-window test, weston's
# headless compositor with its own XDG_RUNTIME_DIR, stopped on exit (with
# APP_PID, when set). Sets WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland and
# drops DISPLAY. Ends the script with 77 (skipped) when weston cannot start
# on this machine. wl_shot NAME: the compositor's own screenshot into the
# sourcing script's $artifacts as gui-NAME.png. start_session_bus: a private
# D-Bus session bus, so that the desktop's own services are not met.
start_wayland_session() {
  command -v weston >/dev/null || { echo "SKIP: no weston"; exit 77; }
  WL_RUNTIME=$(mktemp -d)
  chmod 700 "$WL_RUNTIME"
  trap stop_wayland_session EXIT
  # Pixman renders, so that screenshots hold pixels; --debug lets the
  # screenshot client in.
  XDG_RUNTIME_DIR=$WL_RUNTIME weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 \
    --socket=ormenta-test --idle-time=0 --debug >"$WL_RUNTIME/weston.log" 2>&1 &
  WESTON_PID=$!
  for _ in $(seq 100); do
    [ -S "$WL_RUNTIME/ormenta-test" ] && break
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.05
  done
  if ! [ -S "$WL_RUNTIME/ormenta-test" ]; then
    cat "$WL_RUNTIME/weston.log"
    echo "SKIP: weston does not start here"
    exit 77
  fi
  export XDG_RUNTIME_DIR=$WL_RUNTIME WAYLAND_DISPLAY=ormenta-test QT_QPA_PLATFORM=wayland
  # The headless compositor has no seat, and Qt's Wayland text input then
  # crashes drawing the cursor of a focused line edit: no input method here
  # (a desktop always has a seat).
  export QT_IM_MODULE=none
  unset DISPLAY
}

stop_wayland_session() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "${WESTON_PID:-}" ] && kill "$WESTON_PID" 2>/dev/null || true
  [ -n "${BUS_PID:-}" ] && kill "$BUS_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WL_RUNTIME"
  [ -n "${WL_CLEANUP:-}" ] && rm -rf $WL_CLEANUP
  return 0
}

wl_shot() {
  (cd "$WL_RUNTIME" && rm -f wayland-screenshot-*.png && timeout 10 weston-screenshooter) ||
    fail "no screenshot from the compositor"
  mv "$WL_RUNTIME"/wayland-screenshot-*.png "$artifacts/gui-$1.png"
}

start_session_bus() {
  read -r DBUS_SESSION_BUS_ADDRESS BUS_PID < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
    paste -s -d ' ')
  export DBUS_SESSION_BUS_ADDRESS
}
