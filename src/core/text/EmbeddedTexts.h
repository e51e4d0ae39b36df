#pragma once
#include <string_view>

namespace ormenta {

// The two texts built into the executable, as their raw Windows-1251 bytes.
std::string_view EmbeddedBible();
std::string_view EmbeddedParall();

}  // namespace ormenta
