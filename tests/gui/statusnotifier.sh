# The tray as KDE Plasma and GNOME's AppIndicator extension host it: a
# StatusNotifierWatcher on a private session bus (statusnotifier.py), which
# the toolkit prefers to an XEmbed tray when one is there. The item's tool
# tip, icon and menu, and a click on it hiding the reader and bringing it
# back.
set -euo pipefail
exe=$(realpath "$1")
artifacts=$2
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x_session

workdir=$(mktemp -d)
read -r DBUS_SESSION_BUS_ADDRESS BUS_PID < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -s -d ' ')
export DBUS_SESSION_BUS_ADDRESS
WATCHER_PID=""
stop() {
  [ -n "$WATCHER_PID" ] && kill "$WATCHER_PID" 2>/dev/null || true
  stop_x_session
  kill "$BUS_PID" 2>/dev/null || true
  rm -rf "$workdir"
}
trap stop EXIT
sni() { /usr/bin/python3 "$here/statusnotifier.py" "$@"; }
sni watch "$workdir/items" &
WATCHER_PID=$!
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.kde.StatusNotifierWatcher 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.05
done

visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
wait_visible() {
  for _ in $(seq 50); do visible "$1" && return 0; sleep 0.1; done
  return 1
}
wait_gone() {
  for _ in $(seq 50); do visible "$1" || return 0; sleep 0.1; done
  return 1
}

cd "$workdir"
start_reader "$exe"
for _ in $(seq 50); do [ -s items ] && break; sleep 0.1; done
[ -s items ] || fail "no item registered with the watcher"
item=$(head -1 items)
shown=$(sni show "$item")
echo "$shown"
field() { sed -n "s/^$1 //p" <<<"$shown"; }
[ "$(field tooltip)" = "Ормента 1.4" ] || fail "tool tip: $(field tooltip)"
[ "$(field iconpixels)" -gt 0 ] || [ "$(field iconname)" != - ] || fail "no icon"
[ "$(field menu)" = "Свернуть|О программе|Глобальные клавиши|-|Выйти" ] || fail "menu: $(field menu)"

sni activate "$item"
wait_gone '^Бытие$' || fail "activating the item left the main window shown"
shown=$(sni show "$item")
[ "$(field menu)" = "Развернуть|О программе|Глобальные клавиши|-|Выйти" ] || fail "menu while hidden: $(field menu)"
sni activate "$item"
wait_visible '^Бытие$' || fail "activating the item again did not bring the main window back"
import -window root "$artifacts/gui-statusnotifier.png"

xdotool search --onlyvisible --name '^Бытие$' windowactivate --sync >/dev/null 2>&1 || true
close_reader
echo "gui statusnotifier: passed"
