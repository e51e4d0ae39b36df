#pragma once
#include <array>
#include <cstdint>

#include "core/text/BookCatalogue.h"

namespace ormenta {

// Matches per book for the chart "Распределение по книгам", from the lines of
// a search result (BibleSearch, WordMatches, YoSearch::Result()).
struct BookDistribution {
  std::array<int32_t, kBookCount> counts{};     // by book index (book number - 1)
  std::array<int32_t, kBookCount> firstLine{};  // the book's first line of the list, -1 for none
  int32_t largest = 0;                          // the greatest count, the chart's scale
};

template <class Result>
BookDistribution DistributeByBook(const Result& result) {
  BookDistribution d;
  d.firstLine.fill(-1);
  for (int32_t i = 0; i < result.Count(); ++i) {
    const int b = result.Ref(i).book - 1;
    if (d.counts[b]++ == 0) d.firstLine[b] = i;
    if (d.counts[b] > d.largest) d.largest = d.counts[b];
  }
  return d;
}

// Books 1..50 are the Old Testament; the eleven non-canonical books are marked.
bool IsNonCanonicalBook(int book);

}  // namespace ormenta
