/*
 * Indexes the text's lines once at construction and answers line and search queries against that
 * table. lineStarts_ holds each line's start, then TextLength as a sentinel, so line k spans
 * [lineStarts_[k], lineStarts_[k+1]).
 */
#include "core/text/BibleText.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace ormenta {

BibleText::BibleText(std::string_view bytes) : bytes_(bytes) {
  // The capacity guesses about 100 bytes per line; it is only a reservation.
  lineStarts_.reserve(bytes.size() / 100 + 2);
  lineStarts_.push_back(0);
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  for (const char* p = begin; p < end;) {
    const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    if (lf == nullptr) break;
    p = static_cast<const char*>(lf) + 1;
    // An LF at the very end starts no empty line: "a\r\nb\r\n" gives {0, 3, 6}, which is two
    // lines.
    if (p < end) lineStarts_.push_back(static_cast<int32_t>(p - begin));
  }
  lineStarts_.push_back(TextLength());
}

BibleText::BibleText(std::string_view bytes, std::span<const int32_t> lineStarts)
    : bytes_(bytes), lineStarts_(lineStarts.begin(), lineStarts.end()) {}

int32_t BibleText::LineOf(int32_t pos) const {
  if (pos <= 0) return 0;
  auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end() - 1, pos);
  return static_cast<int32_t>(it - lineStarts_.begin()) - 1;
}

int32_t BibleText::LineEnd(int32_t line) const {
  int32_t end = lineStarts_[line + 1];
  // Strips LF first and then CR, never going below the line's start. For "a\r\n" this gives 1.
  if (end > lineStarts_[line] && bytes_[end - 1] == '\n') --end;
  if (end > lineStarts_[line] && bytes_[end - 1] == '\r') --end;
  return end;
}

int32_t BibleText::FindText(std::string_view pattern, int32_t start, int32_t length) const {
  if (pattern.empty() || start < 0 || start >= TextLength() || length <= 0) return -1;
  // 64-bit arithmetic keeps start + length from overflowing before the clip.
  const int64_t stop = std::min<int64_t>(static_cast<int64_t>(start) + length, TextLength());
  const std::string_view range = bytes_.substr(start, static_cast<std::size_t>(stop - start));
  const auto it = std::search(range.begin(), range.end(),
                              std::boyer_moore_horspool_searcher(pattern.begin(), pattern.end()));
  return it == range.end() ? -1 : start + static_cast<int32_t>(it - range.begin());
}

}  // namespace ormenta
