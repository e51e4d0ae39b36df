# The hot keys in a Wayland session whose desktop portal has global
# shortcuts: a stand-in portal on a private bus (portal.py) is asked for the
# five combinations with their keys, and what it reports pressed acts
# whichever program has the focus: Ctrl+F opens the find dialog, Ctrl+Alt+X
# closes the reader. No note in the status bar then.
set -euo pipefail
driver=$(realpath "$1")
artifacts=$(realpath -m "$2")
mkdir -p "$artifacts"
fail() {
  echo "FAIL: $*"
  [ -n "${log:-}" ] && cat "$log" "$portal_log" "$workdir/stderr.txt"
  exit 1
}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wlsession.sh"
start_wayland_session
start_session_bus
workdir=$(mktemp -d)
WL_CLEANUP=$workdir
cd "$workdir"
log=$workdir/session.log portal_log=$workdir/portal.log
: >"$log"
: >"$portal_log"
/usr/bin/python3 "$here/portal.py" "$portal_log" hotkey3 hotkey2 &
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.freedesktop.portal.Desktop 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.05
done

ORMENTA_TEST_WATCH=1 ORMENTA_TEST_LOG=$log "$driver" 2>"$workdir/stderr.txt" &
APP_PID=$!
for _ in $(seq 200); do
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null && fail "the portal's Ctrl+Alt+X did not close the program"
wait "$APP_PID" || fail "program ended with an error: $(cat "$workdir/stderr.txt")"
APP_PID=
cat "$log" "$portal_log"

expected="session
bind hotkey CTRL+o
bind hotkey2 CTRL+ALT+x
bind hotkey3 CTRL+f
bind hotkey4 CTRL+g
bind hotkey5 CTRL+ALT+c
activated hotkey3
activated hotkey2"
[ "$(grep -v '^closed' "$portal_log")" = "$expected" ] || fail "the portal was asked otherwise"
grep -qx 'platform wayland' "$log" || fail "not on Wayland"
grep -qx 'note ' "$log" || grep -qx 'note' "$log" || fail "a note in the status bar: $(grep '^note' "$log")"
grep -qx 'find 1' "$log" || fail "the portal's Ctrl+F showed no find dialog"
[ -s Settings.dat ] && [ -e BibleBookmarks.dat ] || fail "data files not written"
echo "gui portal: passed"
