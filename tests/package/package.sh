#!/usr/bin/env bash
# The Debian package as a user gets it: lintian on the .deb, the menu entry
# and the AppStream file as shipped, then the package unpacked into a
# temporary root (dpkg-deb -x) and its launcher started under Xvfb with a
# fresh home, then once more in a Wayland session. The launcher's choice of
# data folder is checked first with a stand-in for the reader, under a
# prefix with a blank in its name.
# Screenshots go to the artifacts folder.
#   tests/package/package.sh <package.deb> <artifacts folder>
set -euo pipefail
deb=$(realpath "$1")
artifacts=$2
mkdir -p "$artifacts"
artifacts=$(realpath "$artifacts")
here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "FAIL: $*"
  [ -n "${DISPLAY:-}" ] && import -window root "$artifacts/package-failure.png" 2>/dev/null
  exit 1
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root

echo "-- lintian"
lintian_ok=1
lintian --fail-on error --tag-display-limit 0 "$deb" >"$tmp/lintian.txt" 2>&1 || lintian_ok=0
grep -v '^running with root' "$tmp/lintian.txt" || true
((lintian_ok)) || fail "lintian reports errors"

# Dependencies computed from the binaries, and Qt's Russian texts named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6widgets6 libstemmer0d qt6-translations-l10n; do
  [[ $depends == *"$lib "* || $depends == *"$lib,"* || $depends == *"$lib" ]] || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"

dpkg-deb -x "$deb" "$root"
for file in usr/bin/ormenta usr/libexec/ormenta/ormenta; do
  [ -x "$root/$file" ] || fail "$file is not an executable"
done
for file in usr/libexec/ormenta/{Zamrel,Ostiva,Kuvrin,Delmor,Ravesk,Gorvat}.so usr/share/ormenta/Ormenta.hlp \
  usr/share/applications/ormenta.desktop usr/share/metainfo/io.github.ormenta.Ormenta.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/ormenta.svg usr/share/doc/ormenta/copyright \
  usr/share/doc/ormenta/changelog.Debian.gz usr/share/man/man1/ormenta.1.gz \
  usr/share/lintian/overrides/ormenta; do
  [ -f "$root/$file" ] || fail "$file is not in the package"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x$size/apps/ormenta.png
  [ "$(identify -format '%wx%h' "$png")" = "${size}x$size" ] || fail "icon $png is not ${size}x$size"
done

echo "-- desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/ormenta.desktop" || fail "menu entry"
echo "-- appstreamcli validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.ormenta.Ormenta.metainfo.xml" ||
  fail "AppStream file"

echo "-- launcher"
# A stand-in for the reader prints where it was started and its arguments.
fake="$tmp/a prefix/usr"
mkdir -p "$fake/bin" "$fake/libexec/ormenta" "$fake/share/ormenta" "$tmp/links"
cp "$root/usr/bin/ormenta" "$fake/bin/ormenta"
cp "$root/usr/share/ormenta/Ormenta.hlp" "$fake/share/ormenta/"
printf '#!/bin/sh\npwd\nfor a in "$@"; do echo "[$a]"; done\n' >"$fake/libexec/ormenta/ormenta"
chmod +x "$fake/libexec/ormenta/ormenta"
ln -s "$fake/bin/ormenta" "$tmp/links/ormenta"
fakehome="$tmp/the home"
# XDG_DATA_HOME | the launcher's path | expected data folder
cases=(
  "$tmp/xdg data|$fake/bin/ormenta|$tmp/xdg data/ormenta"
  "|$fake/bin/ormenta|$fakehome/.local/share/ormenta"
  "relative/data|$fake/bin/ormenta|$fakehome/.local/share/ormenta"
  "|$tmp/links/ormenta|$fakehome/.local/share/ormenta"
)
for row in "${cases[@]}"; do
  IFS='|' read -r xdg launcher expected <<<"$row"
  got=$(cd / && HOME=$fakehome XDG_DATA_HOME=$xdg "$launcher" "two words" '$HOME' "")
  want=$(printf '%s\n[two words]\n[$HOME]\n[]' "$expected")
  [ "$got" = "$want" ] || fail "XDG_DATA_HOME='$xdg' via $launcher: got '$got', want '$want'"
  [ "$(readlink "$expected/Ormenta.hlp")" = "$fake/share/ormenta/Ormenta.hlp" ] ||
    fail "no link to the help document in $expected"
done
# A second start keeps the folder and the link.
(cd / && HOME=$fakehome "$fake/bin/ormenta" >/dev/null) || fail "second start"
[ -f "$fakehome/.local/share/ormenta/Ormenta.hlp" ] || fail "the link broke on a second start"

echo "-- the reader from the package"
source "$here/../gui/xsession.sh"
start_x_session
trap 'stop_x_session; rm -rf "$tmp"' EXIT
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
wait_visible() {
  for _ in $(seq 100); do visible "$1" && return 0; sleep 0.1; done
  return 1
}

home=$tmp/home
data=$tmp/data/ormenta
mkdir -p "$home"
(cd / && exec env HOME="$home" XDG_DATA_HOME="$tmp/data" "$root/usr/bin/ormenta") &
APP_PID=$!
wait_visible '^Бытие$' || fail "no main window"
main=$(xdotool search --onlyvisible --name '^Бытие$' | head -1)
[ "$(readlink "/proc/$APP_PID/exe")" = "$root/usr/libexec/ormenta/ormenta" ] || fail "the launcher did not exec the reader"
[ "$(readlink "/proc/$APP_PID/cwd")" = "$data" ] || fail "the reader runs in $(readlink "/proc/$APP_PID/cwd")"
[ "$(readlink "$data/Ormenta.hlp")" = "$root/usr/share/ormenta/Ormenta.hlp" ] || fail "help not linked"
xprop -id "$main" WM_CLASS | grep -q '"ormenta", "ormenta"' || fail "WM_CLASS: $(xprop -id "$main" WM_CLASS)"
# Past the splash window's three seconds.
for _ in $(seq 80); do visible '^Ормента 1\.4$' || break; sleep 0.1; done

# Help by F1 from the reading pane, then closed.
help='^Ормента 1\.4 — справка$'
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 1000 650 click 1
sleep 0.3
xdotool key F1
wait_visible "$help" || fail "no help window"
sleep 0.5
import -window root "$artifacts/package-help.png"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name "$help" | head -1)" key alt+F4
for _ in $(seq 50); do visible "$help" || break; sleep 0.1; done
visible "$help" && fail "the help window did not close"

# A material from the package's libraries: the last group of the contents
# tree opened, its fourth entry (the genealogy) opened with Return.
material='^Родословие Иисуса, последовательность евангельских событий и др\.$'
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 50 120 click 1
sleep 0.3
xdotool key End Right Down Down Down Down Return
wait_visible "$material" || fail "the genealogy material did not open"
sleep 0.5
import -window root "$artifacts/package-material.png"

# A close request ends the program, which writes its settings where it runs.
xdotool windowactivate --sync "$main"
close_reader
[ -s "$data/Settings.dat" ] || fail "no Settings.dat in the data folder"
stray=$(find "$home" "$tmp/root" -name '*.dat')
[ -z "$stray" ] || fail "data files outside the data folder: $stray"

# The same launcher in a Wayland session (weston's headless compositor):
# the reader starts in its data folder with its window, and a SIGTERM, as
# the session's end sends, leaves the data files written.
echo "-- the launcher under Wayland"
stop_x_session
status=0
(
  source "$here/../gui/wlsession.sh"
  start_wayland_session
  start_session_bus
  home=$tmp/home-wayland
  data=$tmp/data-wayland/ormenta
  mkdir -p "$home"
  (cd / && exec env HOME="$home" XDG_DATA_HOME="$tmp/data-wayland" "$root/usr/bin/ormenta") &
  APP_PID=$!
  sleep 4
  kill -0 "$APP_PID" 2>/dev/null || fail "the reader ended under Wayland"
  [ "$(readlink "/proc/$APP_PID/exe")" = "$root/usr/libexec/ormenta/ormenta" ] || fail "the launcher did not exec the reader"
  [ "$(readlink "/proc/$APP_PID/cwd")" = "$data" ] || fail "the reader runs in $(readlink "/proc/$APP_PID/cwd")"
  wl_shot package-wayland
  kill -TERM "$APP_PID"
  wait "$APP_PID" || fail "the reader ended with an error after SIGTERM"
  APP_PID=
  [ -s "$data/Settings.dat" ] || fail "no Settings.dat in the data folder under Wayland"
) || status=$?
[ "$status" = 77 ] && echo "no Wayland compositor here: that part skipped"
[ "$status" = 0 ] || [ "$status" = 77 ] || exit "$status"
echo "package: passed"
