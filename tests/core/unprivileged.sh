#!/usr/bin/env bash
# Runs a test program as an unprivileged user: as root, file permissions
# refuse nothing, and the cases that need them would only be skipped.
set -euo pipefail
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" "$@"
fi
exec setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env "$program" "$@"
