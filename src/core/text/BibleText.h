#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ormenta {

// The scripture text: Windows-1251 bytes, every line ended by CR LF. A text
// position is a byte offset, so CR LF counts as two characters.
class BibleText {
 public:
  explicit BibleText(std::string_view bytes);
  // With the line table already made (the start of every line, then the
  // length), which the text must match.
  BibleText(std::string_view bytes, std::span<const int32_t> lineStarts);

  std::string_view Bytes() const { return bytes_; }
  int32_t TextLength() const { return static_cast<int32_t>(bytes_.size()); }
  // The byte at pos, or 0 outside the text.
  char At(int32_t pos) const { return pos >= 0 && pos < TextLength() ? bytes_[pos] : '\0'; }

  // Lines of the text itself (not as a pane wraps them), numbered from 0.
  int32_t LineCount() const { return static_cast<int32_t>(lineStarts_.size()) - 1; }
  // The line that holds pos; its CR and LF belong to it. Positions past the
  // end belong to the last line.
  int32_t LineOf(int32_t pos) const;
  int32_t LineStart(int32_t line) const { return lineStarts_[line]; }
  // The start of every line, then TextLength.
  std::span<const int32_t> LineStarts() const { return lineStarts_; }
  // Position of the line's CR (or of the text's end for a last line without one).
  int32_t LineEnd(int32_t line) const;

  // Forward, case-sensitive search for pattern in [start, start + length),
  // clipped to the text; the position of the first match or -1.
  int32_t FindText(std::string_view pattern, int32_t start, int32_t length) const;

 private:
  std::string_view bytes_;
  std::vector<int32_t> lineStarts_;  // one per line, then TextLength
};

}  // namespace ormenta
