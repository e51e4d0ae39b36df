/*
 * Keeps the jump log as a ring of slots 1..255 above the start place in slot 0. Back and Forward
 * move HistoryBack and read slot HistoryHead − HistoryBack in uint8_t arithmetic, which wraps.
 */
#include "core/navigation/History.h"

namespace ormenta {

void History::PushHistory(int32_t position) {
  HistoryHead = HistoryHead == 255 ? 1 : static_cast<uint8_t>(HistoryHead + 1);
  HistoryPlaces[HistoryHead] = position;
}

std::optional<int32_t> History::Back() {
  if (HistoryBack == HistoryHead) return std::nullopt;
  ++HistoryBack;
  return HistoryAt(static_cast<uint8_t>(HistoryHead - HistoryBack));
}

std::optional<int32_t> History::Forward() {
  if (HistoryBack == 0) return std::nullopt;
  --HistoryBack;
  return HistoryAt(static_cast<uint8_t>(HistoryHead - HistoryBack));
}

}  // namespace ormenta
