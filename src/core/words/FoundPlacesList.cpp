/*
 * Forwards each query to whichever result Show last pointed at, and the word-form matches take
 * precedence. With neither set, the count is zero, the caption empty and the list complete.
 */
#include "core/words/FoundPlacesList.h"

namespace ormenta {

int32_t FoundPlacesList::Count() const {
  if (words_ != nullptr) return words_->Count();
  return bible_ != nullptr ? bible_->Count() : 0;
}

int32_t FoundPlacesList::Place(int32_t i) const {
  const auto at = static_cast<std::size_t>(i);
  // No null check here: a search must have been shown and i must lie in 0..Count()-1.
  return words_ != nullptr ? words_->FoundPlaces[at] : bible_->FoundPlaces[at];
}

int32_t FoundPlacesList::Length(int32_t i) const {
  // A plain search gives every match one length, while word-form matches each keep their own.
  return words_ != nullptr ? words_->FoundLengths[static_cast<std::size_t>(i)] : bible_->FoundLength;
}

const FoundRef& FoundPlacesList::Ref(int32_t i) const {
  return words_ != nullptr ? words_->Ref(i) : bible_->Ref(i);
}

std::string FoundPlacesList::Line(int32_t i) const {
  return words_ != nullptr ? words_->Line(i) : bible_->Line(i);
}

std::string FoundPlacesList::Caption() const {
  if (words_ != nullptr) return words_->Caption();
  return bible_ != nullptr ? bible_->Caption() : std::string();
}

bool FoundPlacesList::Incomplete() const {
  if (words_ != nullptr) return words_->Incomplete();
  return bible_ != nullptr && bible_->Incomplete();
}

}  // namespace ormenta
