#!/usr/bin/env bash
# Builds everything and runs every test: the core under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of the benchmarks, then all tests
# (core, windows offscreen, a real window under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

echo "== core tests with sanitizers"
scripts/build.sh build-asan -DREADER_SANITIZE=ON -DREADER_CORE_ONLY=ON -DREADER_BENCH=OFF
(cd build-asan && ctest --output-on-failure --parallel "$(nproc)")

echo "== build"
scripts/build.sh build

echo "== bench smoke"
scripts/bench.sh --smoke

echo "== tests"
cd build && ctest --output-on-failure
