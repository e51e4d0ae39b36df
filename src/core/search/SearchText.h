#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ormenta {

// The search text typed as UTF-8, in the code page of the scripture text.
// Nothing when a character is outside the code page or the UTF-8 is broken:
// such a character must not turn into "?" and then match a real "?".
std::optional<std::string> SearchTextBytes(std::string_view utf8);

// Number of characters of a UTF-8 text.
std::size_t Utf8Length(std::string_view utf8);

}  // namespace ormenta
