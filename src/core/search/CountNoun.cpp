/*
 * Picks the Russian noun form for a count from its last two digits, and writes the number before
 * it.
 */
#include "core/search/CountNoun.h"

namespace ormenta {

std::string_view CountNoun(int64_t n, std::string_view one, std::string_view few, std::string_view many) {
  const int64_t tens = (n < 0 ? -n : n) % 100;
  const int64_t units = tens % 10;
  // 11–14 take the many form whatever their last digit: 112 gives tens 12, so many, though its
  // units are 2.
  if (tens >= 11 && tens <= 14) return many;
  if (units == 1) return one;
  if (units >= 2 && units <= 4) return few;
  return many;
}

std::string CountWithNoun(int64_t n, std::string_view one, std::string_view few, std::string_view many) {
  std::string out = std::to_string(n);
  out += ' ';
  out += CountNoun(n, one, few, many);
  return out;
}

}  // namespace ormenta
