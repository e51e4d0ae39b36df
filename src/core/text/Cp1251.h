#pragma once
#include <array>
#include <string>
#include <string_view>

namespace ormenta {

// Windows-1251, the code page of the scripture text and of the data files.
char16_t Cp1251ToUnicode(unsigned char byte);
// The same as a table, for converting the whole text in one pass.
const std::array<char16_t, 256>& Cp1251Table();
std::string Cp1251ToUtf8(std::string_view bytes);
// Characters outside the code page become '?'.
std::string Utf8ToCp1251(std::string_view utf8);

}  // namespace ormenta
