#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ormenta {

// Blanks and control characters removed from both ends.
std::string_view Trimmed(std::string_view s);
// At most maxChars characters of a UTF-8 string (place strings and captions
// hold up to 255 characters).
std::string_view Utf8Prefix(std::string_view s, std::size_t maxChars);
inline constexpr std::size_t kMaxPlaceChars = 255;

}  // namespace ormenta
