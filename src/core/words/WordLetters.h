#pragma once

namespace ormenta {

// Letters of the Windows-1251 text: Latin, А..я, Ё and ё. A word is a longest
// run of them; a hyphen, a digit or a stroke ends it.
inline constexpr bool IsWordLetter(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

inline constexpr bool IsCapitalLetter(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF) || c == 0xA8;
}

// Lower case, ё kept apart from е.
inline constexpr char LowerLetter(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF)) return static_cast<char>(c + 32);
  if (c == 0xA8) return static_cast<char>(0xB8);
  return ch;
}

// Upper case, the inverse of LowerLetter.
inline constexpr char UpperLetter(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if ((c >= 'a' && c <= 'z') || c >= 0xE0) return static_cast<char>(c - 32);
  if (c == 0xB8) return static_cast<char>(0xA8);
  return ch;
}

}  // namespace ormenta
