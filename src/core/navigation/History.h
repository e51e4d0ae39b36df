#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace ormenta {

// The log of jumps walked by Back and Forward. Append-only: going back cuts
// nothing off; slot 0 is the place the run started at.
class History {
 public:
  std::array<int32_t, 256> HistoryPlaces{};
  uint8_t HistoryHead = 0;  // newest record
  uint8_t HistoryBack = 0;  // steps gone back from the newest record

  void Reset() { HistoryHead = 0, HistoryBack = 0; }
  void SetStartPlace(int32_t position) { HistoryPlaces[0] = position; }
  // Records a place after the newest record; after slot 255 it goes on at 1.
  void PushHistory(int32_t position);
  int32_t HistoryAt(uint8_t index) const { return HistoryPlaces[index]; }
  // One step back / forward: the place to show, or nothing at the end of the log.
  std::optional<int32_t> Back();
  std::optional<int32_t> Forward();
};

}  // namespace ormenta
