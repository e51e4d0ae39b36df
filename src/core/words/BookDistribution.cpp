#include "core/words/BookDistribution.h"

namespace ormenta {

bool IsNonCanonicalBook(int book) {
  // Their titles end with the mark " *".
  return book >= 1 && book <= kBookCount && BookTitles[book - 1].ends_with(" *");
}

}  // namespace ormenta
