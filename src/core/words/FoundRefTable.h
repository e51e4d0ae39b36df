#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/search/FoundRefs.h"

namespace ormenta {

// The references of found places, worked out the way the Bible search's scan
// holds them (heading marker and verse number passed last), but from tables
// made once, so that a search by the word index need not scan the text.
class FoundRefTable {
 public:
  FoundRefTable(std::string_view text, std::span<const int32_t> bookStarts);

  // One search's matches, visited in text order from the range start: a match
  // on a book's header line clears the verse, as it does in the scan.
  class Pass {
   public:
    Pass(const FoundRefTable& table, int32_t start, bool matchCase);
    FoundRef RefAt(int32_t pos);

   private:
    const FoundRefTable& table_;
    int32_t start_;
    bool matchCase_;
    int32_t verseFloor_;  // verse numbers before this do not count
  };

  std::span<const int32_t> BookStarts() const { return bookStarts_; }

 private:
  struct Marker {
    int32_t pos;
    std::array<char, 4> chapter;  // the four characters after the marker, as the list shows them
  };
  struct VerseDigits {
    int32_t last;  // position of the number's last digit
    uint8_t length;
    std::array<char, 3> digits;
  };
  std::vector<int32_t> bookStarts_;
  std::vector<int32_t> headerEnds_;    // position after each book's header line
  std::vector<Marker> exactMarkers_;   // "Гл." and "Пс." as the case-matching search sees them
  std::vector<Marker> foldedMarkers_;  // the same in upper case
  std::vector<VerseDigits> verses_;
};

}  // namespace ormenta
