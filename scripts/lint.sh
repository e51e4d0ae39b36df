#!/usr/bin/env bash
# Runs clang-tidy with the project's checks over its own sources, using the
# compile commands of build/ (made by scripts/build.sh); fails on a finding.
# `--since REF` checks only the sources changed since the commit REF (a
# changed header brings the source of its name), uncommitted ones included.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || scripts/build.sh build
if [ "${1:-}" = --since ]; then
  listed() {
    git diff --name-only --diff-filter=d "$2" -- 'src/*' 'plugins/*'
    git ls-files -o --exclude-standard -- 'src/*' 'plugins/*'
  }
  mapfile -t files < <(listed "$@" | sed 's/\.h$/.cpp/' | grep '\.cpp$' | sort -u \
    | while read -r f; do [ -f "$f" ] && echo "$PWD/$f"; done)
  if [ ${#files[@]} = 0 ]; then
    echo "lint: no source changed since $2"
    exit 0
  fi
else
  mapfile -t files < <(git ls-files -co --exclude-standard -- 'src/*.cpp' 'plugins/*.cpp' \
    | while read -r f; do [ -f "$f" ] && echo "$PWD/$f"; done)
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
# GCC-only warning options in the compile commands are not clang's business.
run-clang-tidy -quiet -p build -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option "${files[@]}" >"$report" 2>/dev/null || true
if grep -E -A3 '(warning|error):' "$report"; then
  echo "lint: findings above"
  exit 1
fi
echo "lint: clean (${#files[@]} files)"
