#pragma once
#include <cstdint>
#include <string>

#include "core/navigation/ChapterSteps.h"

namespace ormenta {

// How any window moves the reader. The main window implements it; the
// other windows and the per-feature classes get it by reference.
class Navigator {
 public:
  virtual ~Navigator() = default;

  // Selects start..end and brings its line to the top of the pane.
  virtual void ScrollToPlace(int32_t start, int32_t end) = 0;
  // Names book, chapter and verse at the caret in the status bar, tree and caption.
  virtual void ShowPlace() = 0;
  // Finds a chapter heading and a verse line, moves there, shows and records it.
  virtual void JumpToPlace(const JumpTarget& target) = 0;
  // Records the caret as a jump that Back can undo.
  virtual void RecordJump() = 0;
  // Writes one status-bar panel (UTF-8).
  virtual void SetStatusPanel(int index, const std::string& text) = 0;
};

}  // namespace ormenta
