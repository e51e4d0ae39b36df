#!/usr/bin/env bash
# Installs what is missing, builds the reader and its material libraries
# (not the tests or benchmarks), and starts it in build/data: its data files
# (Settings.dat, BibleBookmarks.dat) are kept there, out of the checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_TARGETS="ormenta Zamrel Ostiva Kuvrin Delmor Ravesk Gorvat" scripts/build.sh build
mkdir -p build/data
# The reader opens its help document from the folder it starts in.
ln -sf "$PWD/resources/help/Ormenta.hlp" build/data/Ormenta.hlp
cd build/data
exec ../ormenta
