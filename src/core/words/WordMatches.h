#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/search/BibleSearch.h"

namespace ormenta {

// The found places of a search whose matches differ in length (every form of
// a word): the same list lines and positions as BibleSearch, with a length per
// match. The list window selects FoundPlaces[i] .. FoundPlaces[i] + FoundLengths[i].
class WordMatches {
 public:
  std::vector<int32_t> FoundPlaces;
  std::vector<int32_t> FoundLengths;

  int32_t Count() const { return static_cast<int32_t>(FoundPlaces.size()); }
  const FoundRef& Ref(int32_t i) const { return refs_[i]; }
  // Line i of the found-words list, UTF-8, in the form of BibleSearch::Line.
  std::string Line(int32_t i) const;
  // The count, " совпадений" and " (все формы)".
  std::string Caption() const;
  bool Incomplete() const { return incomplete_; }

 private:
  friend class StemmedSearch;
  std::vector<FoundRef> refs_;
  bool incomplete_ = false;
};

}  // namespace ormenta
