#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ormenta {

// The key of a verse's entry line: "!" book "-" chapter ":" verse and a
// double quote. The leading "!" ties it to the start of a line and the quote
// keeps "!1-1:1" off the lines of verse 10 and chapter 11.
std::string ParallelKey(std::string_view bookText, std::string_view chapterText, std::string_view verseText);

// Entry lines of ParallText by key, built in one pass so that a lookup costs
// one hash probe instead of a scan of the whole resource. Holds positions in
// the text it was built from, which must outlive it.
class ParallelIndex {
 public:
  ParallelIndex() = default;  // finds nothing
  explicit ParallelIndex(std::string_view parallText);

  // The references of the last line that starts with key: the text after the
  // key up to the line's closing double quote (up to the line's end when that
  // quote is missing). Nothing when no line starts with key.
  std::optional<std::string_view> Find(std::string_view key) const;

  std::size_t KeyCount() const { return keyCount_; }

 private:
  // An entry line: its key from "!" to the first double quote, and the
  // references after it. Open addressing over a power-of-two table.
  struct Slot {
    uint32_t start = 0;
    uint32_t keyLength = 0;  // 0: an empty slot
    uint32_t referencesLength = 0;
  };
  std::size_t SlotOf(std::string_view key) const;

  std::string_view text_;
  std::vector<Slot> slots_;
  std::size_t keyCount_ = 0;
};

}  // namespace ormenta
