#!/usr/bin/env bash
# Runs the X11 platform test program in a private Xvfb session with a window
# manager, so that another client (an xterm) can hold the focus.
set -euo pipefail
exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
start_x_session
QT_QPA_PLATFORM=xcb "$exe"
