#!/usr/bin/env bash
# Fuzzes the two data-file loaders with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang). Seeds are the files' edge cases.
#
#   scripts/fuzz.sh --smoke          each target for a few seconds
#   scripts/fuzz.sh [SECONDS]        each target for SECONDS (default 600)
#   scripts/fuzz.sh --runs N         each target for N executions
#
# FUZZ_BUILD names the build folder (default build-fuzz). A finding stops the
# script with libFuzzer's report and leaves the crashing input in that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build-fuzz}
limit=(-max_total_time=600)
case "${1:-}" in
  --smoke) limit=(-max_total_time=5) ;;
  --runs) limit=(-runs="${2:?--runs needs a count}") ;;
  "") ;;
  *) limit=(-max_total_time="$1") ;;
esac

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >/dev/null

# bytes FILE HEX...: writes the given bytes; zeros N: N zero bytes.
bytes() { local f=$1; shift; printf "$(printf '\\x%s' "$@")" >>"$f"; }
zeros() { head -c "$2" /dev/zero >>"$1"; }
# record FILE POSITION-HEX(4, little-endian) CAPTION: one 260-byte bookmark.
record() {
  local f=$1 caption=$3
  bytes "$f" $2
  bytes "$f" "$(printf '%02x' "${#caption}")"
  printf '%s' "$caption" >>"$f"
  zeros "$f" $((255 - ${#caption}))
}

seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds/settings" "$seeds/bookmarks"
s="$seeds/settings"
: >"$s/empty"
bytes "$s/half_colour" ff ff
bytes "$s/colour_only" 16 00 00 80
bytes "$s/size_zero" 16 00 00 80 00 01
bytes "$s/fresh_start" 16 00 00 80 09 00 00 00 00 00 00 00 d2 04 00 00
bytes "$s/parallels_2" 16 00 00 80 09 02 00 00 08 00 00 80 00 00 00 00
bytes "$s/size_26" 33 22 11 00 1a 01 ab cd 00 00 00 00 e8 03 00 00
bytes "$s/size_30" 33 22 11 00 1e 00 00 00 ff ff ff 00 e8 03 00 00
bytes "$s/caret_negative" 00 00 00 00 09 00 00 00 00 00 00 00 ff ff ff ff
bytes "$s/longer" 16 00 00 80 09 00 00 00 08 00 00 80 05 00 00 00 01 02 03 04
b="$seeds/bookmarks"
: >"$b/empty"
record "$b/one" "07 00 00 00" "Gen 1  :1"
record "$b/bytes_520" "07 00 00 00" "Gen 1  :1"
record "$b/bytes_520" "00 a3 2d 00" "Jn 3  :16"
head -c 130 "$b/one" >"$b/bytes_130"
cp "$b/one" "$b/bytes_390" && head -c 130 "$b/one" >>"$b/bytes_390"
record "$b/caption_255" "e8 03 00 00" "$(head -c 255 /dev/zero | tr '\0' 'x')"
for i in 1 2 3; do record "$b/three" "0$i 00 00 00" "Mt $i  :$i"; done
bytes "$b/length_past_record" 01 00 00 00 ff && head -c 135 /dev/zero >>"$b/length_past_record"

for target in settings bookmarks; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  max_len=64
  [ "$target" = bookmarks ] && max_len=2100
  echo "== fuzz $target ${limit[*]}"
  (cd "$build" && "./${target}_fuzz" "${limit[@]}" -max_len=$max_len -print_final_stats=1 \
    "corpus/$target" "seeds/$target" 2>&1) |
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY|==[0-9]+==|Test unit written' || true
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz $target: finding (see $build)"; exit 1; }
done
echo "fuzz: no finding"
