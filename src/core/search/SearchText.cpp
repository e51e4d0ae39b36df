/*
 * Converts typed UTF-8 to the scripture's one-byte code page, and counts UTF-8 characters. Each
 * decoded code point is looked up in the code page table, and any failure rejects the whole text.
 */
#include "core/search/SearchText.h"

#include <array>

#include "core/text/Cp1251.h"

namespace ormenta {
namespace {

std::optional<unsigned char> EncodeOne(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  static const std::array<char16_t, 256>& table = Cp1251Table();
  // The table holds 16-bit units, so a code point above U+FFFF can match none of them.
  if (c > 0xFFFF) return std::nullopt;
  for (int b = 0x80; b < 256; ++b) {
    if (table[b] == c) return static_cast<unsigned char>(b);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SearchTextBytes(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const std::size_t n = utf8.size();
  for (std::size_t i = 0; i < n;) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the number of continuation bytes; a stray continuation byte (0x80–0xBF)
    // or a byte from 0xF8 up is invalid.
    const int extra = lead < 0x80    ? 0
                      : lead >= 0xF8 ? -1
                      : lead >= 0xF0 ? 3
                      : lead >= 0xE0 ? 2
                      : lead >= 0xC0 ? 1
                                     : -1;
    // A sequence cut off by the end of the text is refused.
    if (extra < 0 || i + extra >= n) return std::nullopt;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = extra == 0 ? lead : (lead & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (cont & 0x3F);
    }
    const auto byte = EncodeOne(c);
    if (!byte) return std::nullopt;
    out.push_back(static_cast<char>(*byte));
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::size_t Utf8Length(std::string_view utf8) {
  std::size_t chars = 0;
  // Every byte that is not a continuation byte starts one character.
  for (char c : utf8) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return chars;
}

}  // namespace ormenta
