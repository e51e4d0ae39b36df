#!/usr/bin/env bash
# Builds the Debian package from the release build in build/ (or the folder
# given): <folder>/ormenta_<version>-1_<arch>.deb, with its dependencies
# computed from the binaries. Builds first when the folder has no build.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
if [ -f "$dir/CMakeCache.txt" ]; then
  cmake --build "$dir" --parallel "$(nproc)" >&2
else
  scripts/build.sh "$dir" >&2
fi
cd "$dir"
# Prints the package's path.
cpack -G DEB | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p'
