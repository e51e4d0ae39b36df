#pragma once
#include <cstdint>

#include "text/BibleText.h"

namespace ormenta {

// Lines as a pane lays them out: a long text line may wrap into several.
// A pane line is named by the text position of its first character, so a
// walk upward needs no line index over the whole text.
class PaneLines {
 public:
  virtual ~PaneLines() = default;
  // First position of the pane line that holds pos.
  virtual int32_t LineStartOf(int32_t pos) const = 0;
  // Position after the last character of the pane line that starts at
  // lineStart; a CR LF that ends the text line is not part of it.
  virtual int32_t LineEndOf(int32_t lineStart) const = 0;

  // The pane line above the one that starts at lineStart, or -1 at the top.
  int32_t PreviousLineStart(int32_t lineStart) const { return lineStart > 0 ? LineStartOf(lineStart - 1) : -1; }
};

// The text's own lines, unwrapped.
class TextLines final : public PaneLines {
 public:
  explicit TextLines(const BibleText& text) : text_(text) {}
  int32_t LineStartOf(int32_t pos) const override { return text_.LineStart(text_.LineOf(pos)); }
  int32_t LineEndOf(int32_t lineStart) const override { return text_.LineEnd(text_.LineOf(lineStart)); }

 private:
  const BibleText& text_;
};

}  // namespace ormenta
