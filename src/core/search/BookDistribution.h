#pragma once
#include <array>
#include <cstdint>

#include "core/search/FoundRefs.h"
#include "core/text/BookCatalogue.h"

namespace ormenta {

// Matches per book for the chart "Распределение по книгам", from the lines of
// a search result.
struct BookDistribution {
  std::array<int32_t, kBookCount> counts{};     // by book index (book number - 1)
  std::array<int32_t, kBookCount> firstLine{};  // the book's first line of the list, -1 for none
  int32_t largest = 0;                          // the greatest count, the chart's scale
};

BookDistribution DistributeByBook(const FoundRefs& found);

// Books 1..50 are the Old Testament; the eleven non-canonical books are marked.
bool IsNonCanonicalBook(int book);

}  // namespace ormenta
