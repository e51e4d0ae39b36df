#pragma once
#include <array>
#include <string>
#include <string_view>

namespace ormenta {

// Upper case of Windows-1251 bytes as the desktop's ANSI upper-casing does it:
// а–я, ё, a–z and the other lower-case Cyrillic letters of the code page become
// their capitals; every other byte stays, so the length never changes.
const std::array<unsigned char, 256>& AnsiUpperTable();

inline char AnsiUpper(char c) {
  return static_cast<char>(AnsiUpperTable()[static_cast<unsigned char>(c)]);
}
std::string AnsiUpper(std::string_view bytes);
// Converts size bytes from in to out (which may be in itself).
void AnsiUpper(const char* in, std::size_t size, char* out);

}  // namespace ormenta
