#pragma once
#include <string_view>

namespace ormenta {

// Pieces of the line grammar of the scripture text, as Windows-1251 bytes.
inline constexpr std::string_view kChapterMarker = "\xC3\xEB.";  // "Гл." opens a chapter heading line
inline constexpr std::string_view kPsalmMarker = "\xCF\xF1.";    // "Пс." opens a psalm heading line
inline constexpr char kTab = '\t';

inline constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The place in the last line of the text from which navigation scrolls back
// up, and the length of the forward searches that find chapters and verses.
inline constexpr int kEndOffset = 7;

}  // namespace ormenta
