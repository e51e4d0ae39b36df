#pragma once
#include <cstdint>

#include "core/text/BibleText.h"

namespace ormenta {

// A line as a pane lays it out: a long text line may wrap into several. It
// is named by its text positions, so a walk upward needs no line index over
// the whole text.
struct PaneLine {
  int32_t start = -1;  // position of its first character; -1 for none
  int32_t end = -1;    // after its last character; a CR LF is not part of it
  bool Valid() const { return start >= 0; }
  bool operator==(const PaneLine&) const = default;
};

class PaneLines {
 public:
  virtual ~PaneLines() = default;
  // The pane line that holds pos (the CR and LF of a text line belong to its
  // last pane line).
  virtual PaneLine LineOf(int32_t pos) const = 0;

  // The pane line above, or none at the top.
  PaneLine LineAbove(const PaneLine& line) const {
    return line.start > 0 ? LineOf(line.start - 1) : PaneLine{};
  }
  int32_t LineStartOf(int32_t pos) const { return LineOf(pos).start; }
};

// The text's own lines, unwrapped.
class TextLines final : public PaneLines {
 public:
  explicit TextLines(const BibleText& text) : text_(text) {}
  PaneLine LineOf(int32_t pos) const override {
    const int32_t line = text_.LineOf(pos);
    return {text_.LineStart(line), text_.LineEnd(line)};
  }

 private:
  const BibleText& text_;
};

}  // namespace ormenta
