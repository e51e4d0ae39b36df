/*
 * Counts a search result's lines per book in one pass, and tells the marked non-canonical books
 * apart by the ending of their titles.
 */
#include "core/search/BookDistribution.h"

namespace ormenta {

BookDistribution DistributeByBook(const FoundRefs& found) {
  BookDistribution d;
  d.firstLine.fill(-1);
  for (int32_t i = 0; i < found.Count(); ++i) {
    const int b = found.Ref(i).book - 1;
    // Only a book's first match records its line, so firstLine stays -1 for every book without a
    // match.
    if (d.counts[b]++ == 0) d.firstLine[b] = i;
    if (d.counts[b] > d.largest) d.largest = d.counts[b];
  }
  return d;
}

bool IsNonCanonicalBook(int book) {
  // Their titles end with the mark " *".
  return book >= 1 && book <= kBookCount && BookTitles[book - 1].ends_with(" *");
}

}  // namespace ormenta
