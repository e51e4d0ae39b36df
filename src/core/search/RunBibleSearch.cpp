#include "core/search/RunBibleSearch.h"

#include "core/ReaderState.h"
#include "core/search/StemmedSearch.h"
#include "core/words/WordSuggestions.h"

namespace ormenta {

void RunBibleSearch(ReaderState& state, const FindRequest& request) {
  if (state.searchOptions.allForms) {
    // Every form is found by the word index, in which ё and е are one letter.
    state.wordMatches = StemmedSearch::Find(state.wordIndex.Get(state.text), request);
    state.found.Show(state.wordMatches);
  } else if (state.searchOptions.yoAsE) {
    // Shown first: what a search that fails half-way found stays listed.
    state.found.Show(state.yoSearch.Result());
    state.yoSearch.Find(state.text, request);
  } else {
    state.found.Show(state.search.Result());
    state.search.Find(state.text, request);
  }
}

std::vector<std::string> SuggestionsFor(ReaderState& state, std::string_view typedUtf8, bool matchCase) {
  return SuggestWords(state.wordIndex.Get(state.text), typedUtf8, 3, matchCase);
}

}  // namespace ormenta
