#!/usr/bin/env bash
# Runs clang-tidy with the project's checks over its own sources, using the
# compile commands of build/ (made by scripts/build.sh); fails on a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || scripts/build.sh build
mapfile -t files < <(git ls-files -co --exclude-standard -- 'src/*.cpp' 'plugins/*.cpp' \
  | while read -r f; do [ -f "$f" ] && echo "$PWD/$f"; done)
report=$(mktemp)
trap 'rm -f "$report"' EXIT
# GCC-only warning options in the compile commands are not clang's business.
run-clang-tidy -quiet -p build -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option "${files[@]}" >"$report" 2>/dev/null || true
if grep -E -A3 '(warning|error):' "$report"; then
  echo "lint: findings above"
  exit 1
fi
echo "lint: clean (${#files[@]} files)"
