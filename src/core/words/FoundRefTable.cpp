/*
 * Builds sorted tables once per text: where each book's header line ends, every chapter or psalm
 * marker (exact and case-folded), and every verse number. A Pass then names any match's reference
 * by binary search over them. A Pass carries a verse floor across calls, so its matches must be
 * visited in ascending text order from its start, and a match on a header line raises that floor.
 */
#include "core/words/FoundRefTable.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/search/AnsiUpper.h"
#include "core/text/TextGrammar.h"

namespace ormenta {

FoundRefTable::FoundRefTable(std::string_view w, std::span<const int32_t> bookStarts)
    : bookStarts_(bookStarts.begin(), bookStarts.end()) {
  const auto size = static_cast<int32_t>(w.size());
  for (const int32_t s : bookStarts_) {
    const void* lf =
        s < size ? std::memchr(w.data() + s, '\n', w.size() - static_cast<std::size_t>(s)) : nullptr;
    // The header ends after the LF of the book's first line, or at the text's end when none
    // follows.
    headerEnds_.push_back(lf ? static_cast<int32_t>(static_cast<const char*>(lf) - w.data()) + 1 : size);
  }

  // Each character may match either marker's, as in the scan.
  const std::string upper1 = AnsiUpper(kChapterMarker), upper2 = AnsiUpper(kPsalmMarker);
  auto markerAt = [&w](int32_t q, std::string_view m1, std::string_view m2, bool fold) {
    for (int i = 0; i < 3; ++i) {
      // Each of the three characters may match either marker at that place, so mixed spellings
      // count as markers too.
      const char c = fold ? AnsiUpper(w[q + i]) : w[q + i];
      if (c != m1[i] && c != m2[i]) return false;
    }
    return true;
  };
  auto chapterAt = [&w, size](int32_t q, bool fold) {
    auto at = [&](int32_t i) { return i < size ? (fold ? AnsiUpper(w[i]) : w[i]) : ' '; };
    // The character after the marker, then up to three digits, with non-digits left blank: "Гл.
    // 12" then CR gives {' ','1','2',' '}.
    std::array<char, 4> chapter{at(q + 3), ' ', ' ', ' '};
    for (int i = 4; i <= 6; ++i) {
      if (IsDigit(at(q + i))) chapter[i - 3] = at(q + i);
    }
    return chapter;
  };
  for (int32_t q = 0; q + 2 < size; ++q) {
    // Both markers end in '.', so most positions are rejected by this single byte before the full
    // comparison.
    if (w[q + 2] != kChapterMarker[2]) continue;
    if (markerAt(q, kChapterMarker, kPsalmMarker, false)) exactMarkers_.push_back({q, chapterAt(q, false)});
    if (markerAt(q, upper1, upper2, true)) foldedMarkers_.push_back({q, chapterAt(q, true)});
  }

  // Every digit ends a number of up to three digits that becomes the verse
  // when passed; one in a run of four or more sets nothing.
  int run = 0;
  for (int32_t d = 0; d < size; ++d) {
    // Each digit records the number ended so far: "123" yields entries 1, 12 and 123, while in
    // "1234" the fourth digit records nothing.
    run = IsDigit(w[d]) ? run + 1 : 0;
    if (run == 0) continue;
    const int length = std::min(run, 4);
    if (length > 3) continue;
    VerseDigits v{d, static_cast<uint8_t>(length), {}};
    for (int i = 0; i < length; ++i) v.digits[i] = w[d - length + 1 + i];
    verses_.push_back(v);
  }
}

FoundRefTable::Pass::Pass(const FoundRefTable& table, int32_t start, bool matchCase)
    : table_(table), start_(start), matchCase_(matchCase), verseFloor_(std::max(start - 1, 0)) {}

FoundRef FoundRefTable::Pass::RefAt(int32_t pos) {
  const auto& starts = table_.bookStarts_;
  const auto after = std::upper_bound(starts.begin(), starts.end(), pos);
  // The book is the last one starting at or before pos; a position before the first start falls to
  // book 1.
  const int book = std::max(0, static_cast<int>(after - starts.begin()) - 1);
  FoundRef ref;
  ref.book = static_cast<uint8_t>(book + 1);
  auto put = [&ref](char c) { ref.text[ref.length++] = c; };
  // A match on the header line names no chapter or verse and moves the floor, so numbers passed
  // before it are no longer its book's verses.
  if (pos < table_.headerEnds_[book]) {
    verseFloor_ = pos;
    put(':');
    return ref;
  }

  const auto& markers = matchCase_ ? table_.exactMarkers_ : table_.foldedMarkers_;
  const auto m = std::upper_bound(markers.begin(), markers.end(), pos,
                                  [](int32_t p, const Marker& mk) { return p < mk.pos; });
  // Before the book's first heading no chapter is named, and only a number
  // passed since the header line is a verse of this book.
  const bool preface = m == markers.begin() || std::prev(m)->pos < start_ || std::prev(m)->pos < starts[book];
  if (!preface) {
    for (char c : std::prev(m)->chapter) put(c);
  }
  put(':');

  const int32_t verseFrom = preface ? std::max(verseFloor_, table_.headerEnds_[book]) : verseFloor_;
  const auto& verses = table_.verses_;
  // This finds the last number whose final digit lies before pos; it is used only if it ends at or
  // after verseFrom.
  const auto v = std::upper_bound(verses.begin(), verses.end(), pos - 1,
                                  [](int32_t p, const VerseDigits& vd) { return p < vd.last; });
  if (v != verses.begin() && std::prev(v)->last >= verseFrom) {
    for (int i = 0; i < std::prev(v)->length; ++i) put(std::prev(v)->digits[i]);
  }
  return ref;
}

}  // namespace ormenta
