#!/usr/bin/env bash
# The core tests under ThreadSanitizer, in build-tsan (the core only, no Qt):
# the word index is built on a worker thread while the program goes on.
#   scripts/tsan.sh [--words] [cmake arguments]
# --words runs only the tests of the word index and of the searches that
# wait for it (what the test command runs); otherwise every core test.
set -euo pipefail
cd "$(dirname "$0")/.."
filter='*'
files=
if [ "${1:-}" = --words ]; then
  filter='WordIndex*:RunBibleSearch*'
  # Only their files are built: the rest of the core tests take a minute more.
  files='WordIndexTest.cpp;RunBibleSearchTest.cpp'
  shift
fi
scripts/build.sh build-tsan -DREADER_TSAN=ON -DREADER_CORE_ONLY=ON -DREADER_BENCH=OFF \
  "-DREADER_CORE_TEST_FILES=$files" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "$@"
# A race ends the run at once, with both stacks, and fails it.
TSAN_OPTIONS="${TSAN_OPTIONS:+$TSAN_OPTIONS }halt_on_error=1 second_deadlock_stack=1" \
  build-tsan/tests/core_tests --gtest_filter="$filter" --gtest_brief=1
