#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/search/BibleSearch.h"

namespace ormenta {

struct ReaderState;

// The find dialog's Bible search as the search options choose it: as typed
// (the plain search, exactly as without the options), with е = ё, or every
// form of a word. Points state.found at the result. Throws what the search
// throws (out of memory).
void RunBibleSearch(ReaderState& state, const FindRequest& request);

// "Did you mean" for a search that found nothing: after a search that matched
// case the word in its other case, then up to three words of the text close
// to the typed one, most frequent first (UTF-8); none for a text that is not
// one word.
std::vector<std::string> SuggestionsFor(ReaderState& state, std::string_view typedUtf8,
                                        bool matchCase = false);

}  // namespace ormenta
