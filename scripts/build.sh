#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given). Extra arguments go to CMake.
# Line tables only (-g1): backtraces name file and line, and the build is much quicker.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  -DREADER_WERROR=ON "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
