# The program in a Wayland session: weston's headless compositor, Qt's
# Wayland plug-in, no X server at all. The session driver walks it from
# inside (no xdotool here): the main window with its text, the in-window hot
# keys and their note in the status bar, a search that lists its places, a
# bookmark, Ctrl+Alt+X, and both data files written; then with the global
# keys switched off, no note. The screenshots are the compositor's own.
# Skipped (77) only when weston cannot start here.
set -euo pipefail
driver=$(realpath "$1")
artifacts=$(realpath -m "$2")
mkdir -p "$artifacts"
fail() {
  echo "FAIL: $*"
  [ -n "${log:-}" ] && [ -f "$log" ] && cat "$log"
  exit 1
}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wlsession.sh"
start_wayland_session
start_session_bus
workdir=$(mktemp -d)
WL_CLEANUP=$workdir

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
    wl_shot "wayland-$shots"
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

# With the global keys switched off there is nothing to tell.
grep -qx 'GlobalHotKeys=1' Ormenta.ini || fail "Ormenta.ini: $(cat Ormenta.ini)"
sed -i 's/^GlobalHotKeys=1$/GlobalHotKeys=0/' Ormenta.ini
: >"$log"
ORMENTA_TEST_WATCH=1 ORMENTA_TEST_LOG=$log "$driver" 2>"$workdir/stderr.txt" &
APP_PID=$!
for _ in $(seq 100); do
  grep -q '^note' "$log" && break
  sleep 0.1
done
kill -TERM "$APP_PID"
wait "$APP_PID" || fail "program ended with an error after SIGTERM"
APP_PID=
grep -qx 'note ' "$log" || fail "keys off, yet the status bar says: $(grep '^note' "$log")"
echo "gui wayland: passed"
