#pragma once

#include "core/references/ParseReference.h"

namespace ormenta {

struct ReaderState;
class Navigator;

// Moves the pane to a reference as a typed one moves it: the stretch selected,
// the place named and recorded as a jump. False, and nothing moves, when the
// text does not hold the place.
bool ShowReference(ReaderState& state, Navigator& navigator, const Reference& reference);

}  // namespace ormenta
