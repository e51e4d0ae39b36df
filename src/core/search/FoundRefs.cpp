#include "core/search/FoundRefs.h"

#include "core/search/CountNoun.h"
#include "core/text/BookCatalogue.h"
#include "core/text/Cp1251.h"

namespace ormenta {

std::string FoundRefs::Line(int32_t i) const {
  const FoundRef& ref = Ref(i);
  std::string line(BookAbbrevs[ref.book - 1]);
  line += ' ';
  line += Cp1251ToUtf8(std::string_view(ref.text.data(), ref.length));
  return line;
}

std::string FoundRefs::Caption() const {
  const std::string count = CountWithNoun(Count(), "совпадение", "совпадения", "совпадений");
  return allForms_ ? count + " (все формы)" : count;
}

void FoundRefs::Clear() {
  FoundPlaces.clear();
  FoundLength = 0;
  FoundLengths.clear();
  refs_.clear();
  incomplete_ = false;
}

bool FoundRefs::Add(int32_t place, int32_t length, const FoundRef& ref) {
  if (Count() == kFoundPlacesCapacity) {
    incomplete_ = true;
    return false;
  }
  // The place goes in last: Count() follows it, so memory running out half-way
  // leaves no line without its reference or length.
  refs_.push_back(ref);
  if (allForms_) FoundLengths.push_back(length);
  FoundPlaces.push_back(place);
  return true;
}

}  // namespace ormenta
