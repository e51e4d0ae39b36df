#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ormenta {

// Places one search lists at most; the scan stops at the next match.
inline constexpr int32_t kFoundPlacesCapacity = 32737;

// The reference of one found place: a book and the text after its abbreviation.
struct FoundRef {
  uint8_t book = 0;            // 1..77
  uint8_t length = 0;          // bytes used in text
  std::array<char, 8> text{};  // Windows-1251: chapter (4 characters or none), ':', verse (0..3 digits)
};

// The places one Bible search found, in text order, each with its reference:
// what the found-words list and the chart per book show, however the search
// ran (as typed, with е = ё, or every form of a word).
class FoundRefs {
 public:
  // A list of every form of a word has a length per place and says so in its caption.
  explicit FoundRefs(bool allForms = false) : allForms_(allForms) {}

  // Line i of the list belongs to FoundPlaces[i]: the position of the match's
  // first character. Every found place is FoundLength characters long, except
  // in a list of every form of a word, where place i is FoundLengths[i] long.
  std::vector<int32_t> FoundPlaces;
  int32_t FoundLength = 0;
  std::vector<int32_t> FoundLengths;

  int32_t Count() const { return static_cast<int32_t>(FoundPlaces.size()); }
  int32_t Place(int32_t i) const { return FoundPlaces[static_cast<std::size_t>(i)]; }
  int32_t Length(int32_t i) const {
    return allForms_ ? FoundLengths[static_cast<std::size_t>(i)] : FoundLength;
  }
  const FoundRef& Ref(int32_t i) const { return refs_[static_cast<std::size_t>(i)]; }
  // Line i of the found-words list, UTF-8: abbreviation, blank, chapter, ':', verse.
  std::string Line(int32_t i) const;
  // The list window's caption: the count and the noun that agrees with it
  // ("1 совпадение", "3 совпадения", "15 совпадений"), and " (все формы)".
  std::string Caption() const;
  // True when the scan stopped early (the list was full, or memory ran out);
  // the window then shows kSearchIncompleteMessage. The lines found stay usable.
  bool Incomplete() const { return incomplete_; }
  bool AllForms() const { return allForms_; }

  // Empties the list for a new search, keeping its memory.
  void Clear();
  // Adds a place at the end; false, and the list incomplete, when it is full.
  // length counts only in a list of every form of a word.
  bool Add(int32_t place, int32_t length, const FoundRef& ref);
  void MarkIncomplete() { incomplete_ = true; }

 private:
  std::vector<FoundRef> refs_;
  bool incomplete_ = false;
  bool allForms_ = false;
};

}  // namespace ormenta
