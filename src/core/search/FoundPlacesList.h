#pragma once
#include <cstdint>
#include <string>

#include "core/search/FoundRefs.h"

namespace ormenta {

// What the list window shows: the places of the last Bible search, however it
// ran (as typed, with е = ё, or every form of a word). It points at the
// search's own result, which stays where it is until the next search.
class FoundPlacesList {
 public:
  void Show(const FoundRefs& found) { shown_ = &found; }

  // False until the first Bible search.
  bool HasSearch() const { return shown_ != nullptr; }
  // The places shown; an empty list before the first search.
  const FoundRefs& Shown() const;

  bool AllForms() const { return Shown().AllForms(); }
  int32_t Count() const { return Shown().Count(); }
  // Line i's match: its first character and its length.
  int32_t Place(int32_t i) const { return Shown().Place(i); }
  int32_t Length(int32_t i) const { return Shown().Length(i); }
  const FoundRef& Ref(int32_t i) const { return Shown().Ref(i); }
  std::string Line(int32_t i) const { return Shown().Line(i); }
  // Nothing before the first search.
  std::string Caption() const { return HasSearch() ? Shown().Caption() : std::string(); }
  bool Incomplete() const { return Shown().Incomplete(); }

 private:
  const FoundRefs* shown_ = nullptr;
};

}  // namespace ormenta
