#!/usr/bin/env bash
# The global hot keys as the reader's choice, in a real X session where
# only a key grab shows: with "GlobalHotKeys=0" in the options file Ctrl+F
# pressed in another program leaves the reader alone, and the choice is
# kept at the close; switched on again, Ctrl+F from there opens the find
# dialog.
set -euo pipefail
exe=$(realpath "$1")
artifacts=$2
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"

workdir=$(mktemp -d)
start_x_session
TERM_PID=""
stop() {
  [ -n "$TERM_PID" ] && kill "$TERM_PID" 2>/dev/null || true
  stop_x_session
  rm -rf "$workdir"
}
trap stop EXIT
xterm -geometry 60x10+20+500 -title other &
TERM_PID=$!
OTHER=$(timeout 10 xdotool search --sync --onlyvisible --name '^other$' | head -1) || fail "no xterm"

visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# icewm now and then refuses an activation for a moment: asked again, it obliges.
activate() {
  for _ in $(seq 50); do
    timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "cannot activate window $1"
}
other_has_focus() {
  activate "$OTHER"
  sleep 0.3
}

cd "$workdir"
printf 'GlobalHotKeys=0\n' >Ormenta.ini
start_reader "$exe"
# The tree at its default width, the materials with no text greyed.
sleep 0.5
import -window root "$artifacts/gui-globalkeys-reader.png"
other_has_focus
xdotool key ctrl+f
sleep 1.5
visible '^Поиск$' && fail "Ctrl+F in another program opened the find dialog with the global keys off"
activate "$MAIN"
close_reader
grep -qx 'GlobalHotKeys=0' Ormenta.ini || fail "the choice was not kept: $(cat Ormenta.ini)"

sed -i 's/^GlobalHotKeys=0$/GlobalHotKeys=1/' Ormenta.ini
start_reader "$exe"
other_has_focus
xdotool key ctrl+f
for _ in $(seq 150); do visible '^Поиск$' && break; sleep 0.1; done
visible '^Поиск$' || fail "Ctrl+F in another program opened no find dialog with the global keys on"
activate "$MAIN"
close_reader
echo "PASS"
