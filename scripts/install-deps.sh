#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need;
# does nothing when they are all there.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libxcb1-dev libstemmer-dev
  # run: Qt's own Russian texts (edit menus, colour dialog)
  qt6-translations-l10n
  # the project's checks: format, lint, fuzzing
  clang libclang-rt-14-dev clang-format clang-tidy
  # a real window for the desktop tests and the start-up benchmark
  xvfb icewm xdotool xclip x11-utils imagemagick fonts-dejavu-core time bc
  x11-xkb-utils xterm libxtst-dev trayer
  # the Debian package: hardening flags, shlibdeps, its checks
  dpkg-dev lintian desktop-file-utils appstream
  # the accessibility test: the AT-SPI bus, pyatspi, a private session bus
  python3-pyatspi at-spi2-core dbus-daemon dbus-bin
  # a headless Wayland compositor, Qt's Wayland plug-in; the D-Bus tray test
  weston qt6-wayland python3-dbus python3-gi
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
