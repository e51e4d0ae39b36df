#!/usr/bin/env bash
# Builds everything and runs every test: the format check; the core and the
# windows (offscreen) under AddressSanitizer and UndefinedBehaviorSanitizer
# with bounds-checked containers, and a minute's soak of the program in a
# real window under them; the word index's worker thread under
# ThreadSanitizer; a short run of the benchmarks and of the fuzz targets; the
# Debian package, checked, unpacked and started; the lint of the sources
# changed since main as CI last saw it; then all tests (core, windows
# offscreen, real windows under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Each step names the seconds spent so far: the whole must stay under 15 minutes.
SECONDS=0
step() { echo "== $1 (at ${SECONDS} s)"; }

step format
scripts/format.sh --check

step "core and windows with sanitizers"
scripts/build.sh build-asan -DREADER_SANITIZE=ON -DREADER_ASSERTIONS=ON -DREADER_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
# The tests under the sanitizers wait on timers and on the X server much of
# the time: the word index under ThreadSanitizer and the release build go on
# beside them, in a process group of their own, stopped if the script ends
# first. The core and the offscreen window tests run only under the
# sanitizers: the release build leaves them out.
builds_log=$(mktemp)
setsid bash -c 'set -e
  echo "== word index under ThreadSanitizer"
  scripts/tsan.sh --words
  echo "== release build"
  scripts/build.sh build -DREADER_CORE_TESTS=OFF -DREADER_WINDOW_TESTS=OFF' >"$builds_log" 2>&1 &
builds=$!
trap 'kill -- -"$builds" 2>/dev/null || true' EXIT
(
  cd build-asan
  ctest --output-on-failure --parallel "$(nproc)" -E '^(gui|ui)_'
  # Qt's own caches live until the process ends; leaks are looked for in the core.
  ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure --parallel "$(nproc)" -R '^ui_'
  # A minute of a reader's random actions in a real window (seeded, so a
  # failure replays): crashes, hangs and sanitizer reports fail it.
  ctest --output-on-failure -R '^gui_soak$'
)

step "word index under ThreadSanitizer, and the release build"
status=0
wait "$builds" || status=$?
trap - EXIT
cat "$builds_log"
rm -f "$builds_log"
[ "$status" = 0 ] || { echo "FAIL: the ThreadSanitizer run or the release build (status $status)"; exit 1; }

step "lint of the changed sources"
# clang-tidy over the whole tree takes longer than all the rest (more than
# 13 minutes on two cores): here only the sources changed since the last
# commit of main that CI saw, that is the merge base with origin/main, or the
# commit before when this is main itself. scripts/lint.sh checks them all.
head=$(git rev-parse HEAD)
base=$(git merge-base HEAD origin/main 2>/dev/null || true)
if [ -z "$base" ] || [ "$base" = "$head" ]; then
  base=$(git rev-parse -q --verify HEAD~1 || true)
fi
if [ -n "$base" ]; then
  scripts/lint.sh --since "$base"
else
  scripts/lint.sh
fi

step "package"
deb=$(scripts/package.sh build)
tests/package/package.sh "$deb" build/artifacts

step "bench smoke"
scripts/bench.sh --smoke

step "fuzz smoke"
scripts/fuzz.sh --smoke

step "tests"
# Core, platform and real-window tests of the release build; the real-window
# tests run one at a time (RUN_SERIAL), the others two at once.
(cd build && ctest --output-on-failure --parallel "$(nproc)")
echo "== all passed in ${SECONDS} s"
