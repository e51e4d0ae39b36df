#!/usr/bin/env bash
# The search in the running program: Ctrl+F opens the find dialog with the
# Russian layout switched on (keymap "us,ru"), the typed word is searched on
# Enter, the list window shows the right count, a click opens the first
# place and Down the second, which the closing program saves as its caret
# position. Screenshots go to the artifacts folder.
set -euo pipefail
exe=$(realpath "$1")
artifacts=$2
bible=$3
mkdir -p "$artifacts"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x_session

setxkbmap -layout us,ru
# The word, its count and its second place, from the text itself.
read -r expected second < <(python3 - "$bible" <<'PY'
import sys
# The case box is clear when the dialog opens: any case counts.
text = open(sys.argv[1], 'rb').read().decode('cp1251').upper()
first = text.find('БОГ')
print(text.count('БОГ'), text.find('БОГ', first + 1))
PY
)

workdir=$(mktemp -d)
cd "$workdir"
"$exe" &
APP_PID=$!
main=$(timeout 10 xdotool search --sync --onlyvisible --name '^Бытие$' | head -1) || fail "no main window"
while xdotool search --onlyvisible --name '^Ормента 1\.4$' >/dev/null 2>&1; do sleep 0.1; done

xdotool windowactivate --sync "$main"
xdotool key ctrl+f
find=$(timeout 5 xdotool search --sync --onlyvisible --name '^Поиск$' | head -1) || fail "no find dialog after Ctrl+F"
sleep 0.3
group=$(python3 "$here/xkb_group.py") || fail "cannot read the keyboard group"
[ "$group" = 1 ] || fail "keyboard group $group after the dialog opened, expected 1 (ru)"
xdotool windowactivate --sync "$find"
xdotool type --delay 50 'Бог'
sleep 0.2
import -window root "$artifacts/gui-search-dialog.png"
xdotool key Return
list=$(timeout 10 xdotool search --sync --onlyvisible --name 'совпадений$' | head -1) || fail "no list window"
caption=$(xdotool getwindowname "$list")
[ "$caption" = "$expected совпадений" ] || fail "list caption '$caption', expected '$expected совпадений'"
echo "list caption: $caption"

xdotool windowactivate --sync "$list"
xdotool mousemove --window "$list" 30 8 click 1
sleep 0.3
xdotool key Down
sleep 0.5
import -window root "$artifacts/gui-search.png"

xdotool windowactivate --sync "$main"
close_reader
caret=$(python3 -c 'import struct,sys; print(struct.unpack_from("<i", open(sys.argv[1],"rb").read(), 12)[0])' Settings.dat)
[ "$caret" = "$second" ] || fail "caret saved at $caret, expected the second place $second"
echo "gui search: passed"
