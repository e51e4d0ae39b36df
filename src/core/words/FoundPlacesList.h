#pragma once
#include <cstdint>
#include <string>

#include "core/search/BibleSearch.h"
#include "core/words/WordMatches.h"

namespace ormenta {

// What the list window shows: the places of the last Bible search, however it
// ran (as typed, with е = ё, or every form of a word). It points at the
// search's own result, which stays where it is until the next search.
class FoundPlacesList {
 public:
  void Show(const BibleSearch& search) {
    bible_ = &search;
    words_ = nullptr;
  }
  void Show(const WordMatches& matches) {
    words_ = &matches;
    bible_ = nullptr;
  }

  // False until the first Bible search.
  bool HasSearch() const { return bible_ != nullptr || words_ != nullptr; }
  bool AllForms() const { return words_ != nullptr; }
  int32_t Count() const;
  // Line i's match: its first character and its length.
  int32_t Place(int32_t i) const;
  int32_t Length(int32_t i) const;
  const FoundRef& Ref(int32_t i) const;
  std::string Line(int32_t i) const;
  std::string Caption() const;
  bool Incomplete() const;

 private:
  const BibleSearch* bible_ = nullptr;
  const WordMatches* words_ = nullptr;
};

}  // namespace ormenta
