/*
 * Converts between Windows-1251 bytes and Unicode. Decoding passes ASCII through, maps 0xC0-0xFF
 * by offset and 0x80-0xBF through kHighTable. Cp1251Table caches all 256 results, and Cp1251ToUtf8
 * emits each as UTF-8. Utf8ToCp1251 decodes UTF-8 sequences and maps each code point back through
 * EncodeOne, writing '?' for malformed bytes or characters with no byte.
 */
#include "core/text/Cp1251.h"

#include <array>
#include <cstdint>

namespace ormenta {
namespace {

// 0x80..0xBF; 0xC0..0xFF are the contiguous А..я (U+0410..U+044F).
constexpr std::array<char16_t, 64> kHighTable = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98 (0x98 is unassigned)
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// Only one- to three-byte forms are produced, which covers every char16_t the decoder yields.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The reverse of Cp1251ToUnicode. For example, U+0416 gives 0xC0 + 6 = 0xC6; other non-ASCII
// characters need a linear scan of the 64 entries.
char EncodeOne(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  if (c >= 0x0410 && c <= 0x044F) return static_cast<char>(0xC0 + (c - 0x0410));
  for (std::size_t i = 0; i < kHighTable.size(); ++i) {
    if (kHighTable[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

char16_t Cp1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return static_cast<char16_t>(0x0410 + (byte - 0xC0));
  return kHighTable[byte - 0x80];
}

const std::array<char16_t, 256>& Cp1251Table() {
  // Built on the first call and reused afterwards.
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = Cp1251ToUnicode(static_cast<unsigned char>(b));
    return t;
  }();
  return table;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char b : bytes) AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(b)));
  return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const std::size_t n = utf8.size();
  for (std::size_t i = 0; i < n;) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // extra is the number of continuation bytes the lead byte announces. A stray continuation byte
    // (0x80-0xBF) gives -1.
    const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // A sequence cut off by the end of the input gives one '?' and advances one byte, so the
    // remaining bytes are tried afresh.
    if (extra < 0 || i + extra >= n) {
      out.push_back('?');
      ++i;
      continue;
    }
    // Example: D0 96 has extra 1, so c = 0xD0 & 0x1F = 0x10, then (0x10 << 6) | 0x16 = 0x416.
    char32_t c = extra == 0 ? lead : (lead & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(utf8[i + k]);
      ok = ok && (cont & 0xC0) == 0x80;
      c = (c << 6) | (cont & 0x3F);
    }
    // Only the lead byte is consumed, so a following byte that is not a continuation is decoded
    // normally.
    if (!ok) {
      out.push_back('?');
      ++i;
      continue;
    }
    out.push_back(EncodeOne(c));
    // Four-byte sequences decode above U+FFFF, which EncodeOne turns into '?'.
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace ormenta
