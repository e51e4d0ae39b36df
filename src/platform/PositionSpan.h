#pragma once
#include <cstdint>

namespace ormenta {

// A span of text positions: [start, end).
struct PositionSpan {
  int32_t start = -1;
  int32_t end = -1;
};

}  // namespace ormenta
