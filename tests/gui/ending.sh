#!/usr/bin/env bash
# Every way the program ends saves first, and nothing ends it unsaved: a
# SIGTERM to a running reader with a bookmark set; the help window closed
# while the main window is in the tray (the program goes on, and saves at
# the SIGTERM after it); a bookmark file that cannot be read at start is
# told in a message box and is still whole after the close (as an
# unprivileged user, where a file of mode 0200 cannot be read).
set -euo pipefail
driver=$(realpath "$1")  # the program with the test's geometry file; its dialogs answer themselves
exe=$(realpath "$2")     # the program itself, whose message boxes show
help=$(realpath "$3")
artifacts=$4
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x_session

workdir=$(mktemp -d)
chmod 755 "$workdir"
export ORMENTA_TEST_GEOMETRY="$workdir/geometry.txt"
field() { awk -v n="$1" -v f="$2" '$1 == n { print $f }' "$ORMENTA_TEST_GEOMETRY"; }
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
wait_visible() {
  for _ in $(seq 100); do visible "$1" && return 0; sleep 0.1; done
  return 1
}
alive() { kill -0 "$APP_PID" 2>/dev/null; }
# 32-bit little-endian number at an offset of a file.
le32() { od -An -tu4 -j "$2" -N 4 "$1" | tr -d ' '; }

# Starts a program in a folder (as the user given, else as this one) and
# waits for its main window.
start() {
  local program=$1 folder=$2 user=${3:-}
  rm -f "$ORMENTA_TEST_GEOMETRY"
  if [ -n "$user" ]; then
    (cd "$folder" && exec setpriv --reuid="$user" --regid=nogroup --clear-groups "$program") &
  else
    (cd "$folder" && exec "$program") &
  fi
  APP_PID=$!
  MAIN=$(timeout 15 xdotool search --sync --onlyvisible --name '^Бытие$' | head -1) || fail "no main window"
  [ "$program" = "$driver" ] || return 0
  for _ in $(seq 50); do [ -s "$ORMENTA_TEST_GEOMETRY" ] && break; sleep 0.1; done
}
past_splash() {
  for _ in $(seq 80); do visible '^Ормента 1\.4$' || return 0; sleep 0.1; done
  fail "the splash window stayed"
}
focus_main() {
  xdotool windowraise "$MAIN" windowfocus --sync "$MAIN" 2>/dev/null || true
  sleep 0.3
}
# A bookmark where the pane is pressed: the context menu from the keyboard,
# its item "Установить закладку" sixth from the bottom.
set_bookmark() {
  local px py
  px=$(field pane 2) py=$(field pane 3)
  xdotool mousemove $((px + 150)) $((py + 120)) click 1
  sleep 0.3
  xdotool key Menu
  sleep 0.5
  xdotool key Up Up Up Up Up Up Return
  sleep 0.5
}
wait_end() {
  for _ in $(seq 100); do alive || break; sleep 0.1; done
  alive && fail "the program did not end"
  wait "$APP_PID" || fail "the program ended with status $?"
  APP_PID=
}
# Both files as the close writes them, with the bookmark at the caret.
check_saved() {
  local folder=$1
  [ "$(stat -c %s "$folder/BibleBookmarks.dat")" = 260 ] || fail "BibleBookmarks.dat holds $(stat -c %s "$folder/BibleBookmarks.dat") bytes, not one bookmark"
  [ "$(stat -c %s "$folder/Settings.dat")" = 16 ] || fail "Settings.dat is not 16 bytes"
  local mark caret
  mark=$(le32 "$folder/BibleBookmarks.dat" 0)
  caret=$(le32 "$folder/Settings.dat" 12)
  [ "$mark" -gt 0 ] || fail "the bookmark is at the start of the text"
  [ "$mark" = "$caret" ] || fail "bookmark at $mark, caret saved at $caret"
  [ "$(le32 "$folder/Settings.dat" 0)" = $((0x80000016)) ] || fail "Settings.dat's background is not the start colour"
}

# 1. SIGTERM to a reader with a bookmark set.
mkdir "$workdir/term"
start "$driver" "$workdir/term"
past_splash
focus_main
set_bookmark
kill -TERM "$APP_PID"
wait_end
check_saved "$workdir/term"
echo "SIGTERM: both files written"

# 2. The help window closed while the main window is in the tray.
mkdir "$workdir/help"
cp "$help" "$workdir/help/Ormenta.hlp"
start "$driver" "$workdir/help"
past_splash
focus_main
set_bookmark
xdotool key Menu
sleep 0.5
xdotool key Up Up Return  # "О программе", before "Чтения дня"
wait_visible 'справка' || fail "no help window"
helpwin=$(xdotool search --onlyvisible --name 'справка' | head -1)
focus_main
xdotool key ctrl+o
for _ in $(seq 50); do visible '^Бытие$' || break; sleep 0.1; done
visible '^Бытие$' && fail "Ctrl+O did not hide the main window"
xdotool windowactivate --sync "$helpwin" 2>/dev/null || xdotool windowfocus --sync "$helpwin"
xdotool key alt+F4
for _ in $(seq 30); do visible 'справка' || break; sleep 0.1; done
sleep 1
alive || fail "closing the help window while the reader was in the tray ended the program"
[ -e "$workdir/help/Settings.dat" ] && fail "the data files were written before any close"
kill -TERM "$APP_PID"
wait_end
check_saved "$workdir/help"
echo "help closed in the tray: the program went on, and saved at its end"

# 3. A bookmark file that cannot be read, as an unprivileged user.
user=
[ "$(id -u)" -eq 0 ] && user=nobody
mkdir "$workdir/unread"
record() {  # position, caption (ASCII)
  printf "$(printf '\\%03o' $(($1 & 255)) $(($1 >> 8 & 255)) 0 0)"
  printf "$(printf '\\%03o' ${#2})%s" "$2"
  head -c $((255 - ${#2})) /dev/zero
}
{ record 100 "A 1:1"; record 2000 "B 2:2"; record 30000 "C 3:3"; } >"$workdir/unread/BibleBookmarks.dat"
cp "$workdir/unread/BibleBookmarks.dat" "$workdir/expected.dat"
[ -n "$user" ] && chown -R "$user" "$workdir/unread"
chmod 0200 "$workdir/unread/BibleBookmarks.dat"
start "$exe" "$workdir/unread" "$user"
# The message box after the first show, titled with the program's name.
box=
for _ in $(seq 80); do
  for w in $(xdotool search --onlyvisible --name '^Ормента 1\.4$' 2>/dev/null); do
    [ "$(xdotool getwindowgeometry "$w" | awk '/Geometry/ {print $2}')" != 141x221 ] && box=$w
  done
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "no message about the unreadable bookmark file"
import -window root "$artifacts/gui-ending-unreadable.png"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
sleep 0.5
focus_main
xdotool key alt+F4
# The message at the close: the file was left as it was.
for _ in $(seq 50); do visible '^Ормента 1\.4$' && break; sleep 0.1; done
xdotool key Return
wait_end
chmod 0600 "$workdir/unread/BibleBookmarks.dat"
cmp -s "$workdir/unread/BibleBookmarks.dat" "$workdir/expected.dat" ||
  fail "the unreadable bookmark file was replaced ($(stat -c %s "$workdir/unread/BibleBookmarks.dat") bytes)"
[ "$(stat -c %s "$workdir/unread/Settings.dat")" = 16 ] || fail "Settings.dat was not written"
echo "unreadable bookmark file: told, and kept whole"

rm -rf "$workdir"
echo "gui ending: passed"
