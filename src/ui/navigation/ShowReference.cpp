#include "ui/navigation/ShowReference.h"

#include "core/ReaderState.h"
#include "core/references/ReferenceJump.h"
#include "ui/app/Navigator.h"

namespace ormenta {

bool ShowReference(ReaderState& state, Navigator& navigator, const Reference& reference) {
  const auto place = LocateReference(state.text, reference);
  if (!place) return false;
  // A stretch is selected from its end back to its start, so that the pane
  // scrolls to the start and the place shown and recorded is the start.
  navigator.ScrollToPlace(place->end, place->start);
  navigator.ShowPlace();
  navigator.RecordJump();
  return true;
}

}  // namespace ormenta
