/*
 * Narrows string views without copying, either by trimming both ends or by cutting UTF-8 after a
 * count of characters.
 */
#include "core/text/PlaceStrings.h"

namespace ormenta {

std::string_view Trimmed(std::string_view s) {
  const auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view Utf8Prefix(std::string_view s, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Only lead bytes are counted, so a cut falls before a character's lead byte and never splits
    // one.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;  // continuation byte
    if (chars == maxChars) return s.substr(0, i);
    ++chars;
  }
  return s;
}

}  // namespace ormenta
