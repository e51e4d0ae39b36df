#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ormenta::data_format {

// Fixed-layout little-endian fields of the data files, whatever the host's order.
inline uint32_t GetLE32(std::string_view bytes, std::size_t at) {
  uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i)
    v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return v;
}

inline void PutLE32(std::string& out, std::size_t at, uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<char>(v >> (8 * i));
}

// A position read from a file may belong to another text or be damaged: it is
// brought inside [0, textLength], the positions a caret can take.
inline int32_t ClampToText(int32_t position, int32_t textLength) {
  return std::clamp(position, int32_t{0}, std::max(textLength, int32_t{0}));
}

}  // namespace ormenta::data_format
