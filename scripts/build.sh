#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given). Extra arguments go
# to CMake. The build is the release the package ships: Release with Debian's
# hardening flags (dpkg-buildflags, bind-now included), and -Werror. Line
# tables only (-g1 for Debian's -g): backtraces name file and line, the build
# is much quicker, and the package is stripped anyway. A build that passes its
# own -DCMAKE_BUILD_TYPE keeps that type's flags. BUILD_TARGETS, when set,
# names the only targets to build.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true

export DEB_BUILD_MAINT_OPTIONS=${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}
flags() {
  if command -v dpkg-buildflags >/dev/null; then
    dpkg-buildflags --get "$1" | sed 's/\(^\| \)-g\( \|$\)/\1-g1\2/'
  fi
}
cppflags=$(flags CPPFLAGS)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_C_FLAGS_RELEASE=$cppflags $(flags CFLAGS) -DNDEBUG" \
  "-DCMAKE_CXX_FLAGS_RELEASE=$cppflags $(flags CXXFLAGS) -DNDEBUG" \
  "-DCMAKE_EXE_LINKER_FLAGS_RELEASE=$(flags LDFLAGS)" \
  "-DCMAKE_SHARED_LINKER_FLAGS_RELEASE=$(flags LDFLAGS)" \
  "-DCMAKE_MODULE_LINKER_FLAGS_RELEASE=$(flags LDFLAGS)" \
  -DREADER_WERROR=ON -DREADER_WINDOW_TESTS=ON "$@" >/dev/null
# shellcheck disable=SC2086 # a list of target names
cmake --build "$dir" --parallel "$(nproc)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
