#!/usr/bin/env bash
# Installs what is missing, builds, and starts the reader.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
# The reader opens its help document from the folder it starts in.
ln -sf resources/help/Ormenta.hlp Ormenta.hlp
exec build/ormenta
