#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace ormenta {

// The two texts built into the executable, as their raw Windows-1251 bytes.
std::string_view EmbeddedBible();
std::string_view EmbeddedParall();
// The start of every line of the scripture, then its length, made when the
// program was built: BibleText needs not read the whole text for it.
std::span<const int32_t> EmbeddedBibleLineStarts();

}  // namespace ormenta
