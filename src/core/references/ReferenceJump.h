#pragma once
#include <cstdint>
#include <optional>

#include "core/navigation/ChapterSteps.h"
#include "core/references/ParseReference.h"
#include "core/text/BibleText.h"

namespace ormenta {

// Where a typed reference leads, found in the text the way the go-to dialog
// finds its places: the heading (as LocateJump's p1), the first verse line's
// tab (p2, where the caret goes and what the history records) and, for a
// stretch, the end of its last verse line (before the CR), so that
// [start, end) selects the stretch. end == start for a single place.
struct ReferencePlace {
  int32_t heading = -1;
  int32_t start = -1;
  int32_t end = -1;
  bool operator==(const ReferencePlace&) const = default;
};

// The go-to target of the reference's first verse (verse 1 when none is given)
// and of its last verse. Psalm 151 has no ".151" heading: its target is the
// line with two tabs that opens it, searched from just after the Psalter's own.
JumpTarget ReferenceTarget(const Reference& ref);
JumpTarget ReferenceLastTarget(const Reference& ref);

// Nothing when the text does not hold the place (a text other than the one
// whose tables the reference was checked against).
std::optional<ReferencePlace> LocateReference(const BibleText& text, const Reference& ref);

}  // namespace ormenta
