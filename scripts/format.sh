#!/usr/bin/env bash
# Formats the project's C++ sources in place; --check only reports files
# that are not formatted and fails on them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -co --exclude-standard -- 'src/*' 'tests/*' 'bench/*' 'plugins/*' 'fuzz/*' \
  | grep -E '\.(cpp|h|hpp|c)$' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run -Werror "${files[@]}"
  echo "format: ${#files[@]} files formatted"
else
  clang-format -i "${files[@]}"
fi
