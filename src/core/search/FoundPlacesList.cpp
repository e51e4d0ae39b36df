/*
 * Until a result is shown, one static empty list is returned.
 */
#include "core/search/FoundPlacesList.h"

namespace ormenta {

const FoundRefs& FoundPlacesList::Shown() const {
  static const FoundRefs none;
  return shown_ != nullptr ? *shown_ : none;
}

}  // namespace ormenta
