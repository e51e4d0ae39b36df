#pragma once
#include "core/search/BibleSearch.h"
#include "core/search/FoundRefs.h"
#include "core/words/WordIndex.h"

namespace ormenta {

// "Все формы слова": whole words that share the Russian stem of the typed
// word, by the word index. Several typed words find those words in a row
// (blanks and punctuation between them aside), the match running from the
// first to the end of the last. Case is ignored, except that with matchCase
// each word found starts with a capital exactly when the typed one does
// ("Бог" and not "бог"); ё and е are one letter here. The range of books and
// the limit of kFoundPlacesCapacity places are those of the Bible search.
// The places differ in length: the list is one of every form.
class StemmedSearch {
 public:
  static FoundRefs Find(const WordIndex& index, const FindRequest& request);
};

}  // namespace ormenta
