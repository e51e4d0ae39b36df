# The program in a Wayland session: weston's headless compositor, Qt's
# Wayland plug-in, no X server at all. The session driver walks it from
# inside (no xdotool here): the main window with its text, the in-window hot
# keys and their note in the status bar, a search that lists its places, a
# bookmark, Ctrl+Alt+X, and both data files written. The screenshots are the
# compositor's own. Skipped (77) only when weston cannot start here.
set -euo pipefail
driver=$(realpath "$1")
artifacts=$(realpath -m "$2")
mkdir -p "$artifacts"
fail() {
  echo "FAIL: $*"
  [ -n "${log:-}" ] && [ -f "$log" ] && cat "$log"
  exit 1
}
command -v weston >/dev/null || { echo "SKIP: no weston"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
workdir=$(mktemp -d)
cleanup() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "${WESTON_PID:-}" ] && kill "$WESTON_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime" "$workdir"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
# Pixman renders, so that the screenshots hold pixels; --debug lets the
# screenshot client in.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 --socket=ormenta-test \
  --idle-time=0 --debug >"$runtime/weston.log" 2>&1 &
WESTON_PID=$!
for _ in $(seq 100); do
  [ -S "$runtime/ormenta-test" ] && break
  kill -0 "$WESTON_PID" 2>/dev/null || break
  sleep 0.05
done
if ! [ -S "$runtime/ormenta-test" ]; then
  cat "$runtime/weston.log"
  echo "SKIP: weston does not start here"
  exit 77
fi
export WAYLAND_DISPLAY=ormenta-test QT_QPA_PLATFORM=wayland
unset DISPLAY

shot() {
  (cd "$runtime" && rm -f wayland-screenshot-*.png && timeout 10 weston-screenshooter) ||
    fail "no screenshot from the compositor"
  mv "$runtime"/wayland-screenshot-*.png "$artifacts/gui-wayland-$1.png"
}
value() { awk -v name="$1" '$1 == name { $1 = ""; sub(/^ /, ""); v = $0 } END { print v }' "$log"; }

cd "$workdir"
log=$workdir/session.log
: >"$log"
ORMENTA_TEST_LOG=$log "$driver" 2>"$workdir/stderr.txt" &
APP_PID=$!
shots=0
for _ in $(seq 300); do
  kill -0 "$APP_PID" 2>/dev/null || break
  while [ "$(grep -c '^shot ' "$log")" -gt "$shots" ]; do
    shots=$((shots + 1))
    shot "$shots"
  done
  sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null && fail "program still running after Ctrl+Alt+X"
wait "$APP_PID" || fail "program ended with an error: $(cat "$workdir/stderr.txt")"
APP_PID=
cat "$log"

[ "$(value platform)" = wayland ] || fail "platform $(value platform)"
[ "$(value title)" = "Бытие" ] || fail "main window titled $(value title)"
[ "$(value text)" -gt 4000000 ] || fail "the pane holds $(value text) bytes"
[ "$(value note)" = "Клавиши лишь в Орменте" ] || fail "status bar note: $(value note)"
[ "$(value find)" = 1 ] || fail "Ctrl+F in the main window showed no find dialog"
[ "$(value found)" -gt 100 ] || fail "the list shows $(value found) places"
[ "$(value bookmarks)" = 1 ] || fail "$(value bookmarks) bookmark tabs"
[ "$shots" = 2 ] || fail "$shots screenshots"
[ -s BibleBookmarks.dat ] || fail "no BibleBookmarks.dat"
[ -s Settings.dat ] || fail "no Settings.dat"
echo "gui wayland: passed"
