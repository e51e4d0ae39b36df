#include "core/search/BibleSearch.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/search/AnsiUpper.h"
#include "core/search/SearchText.h"
#include "core/text/TextGrammar.h"

namespace ormenta {
namespace {

// Both heading markers end with the same character, in either case, so a
// marker can be looked for by that character alone.
static_assert(kChapterMarker.size() == 3 && kPsalmMarker.size() == 3);
static_assert(kChapterMarker[2] == kPsalmMarker[2]);
constexpr char kMarkerEnd = kChapterMarker[2];

// The last c in [first, last), or nullptr.
const char* LastOf(const char* first, const char* last, char c) {
#if defined(__GLIBC__)
  return static_cast<const char*>(memrchr(first, c, static_cast<std::size_t>(last - first)));
#else
  while (last != first) {
    if (*--last == c) return last;
  }
  return nullptr;
#endif
}

}  // namespace

// One pass over W from start to end - n. Only the places where P matches are
// visited; the marker and the verse that the position-by-position scan would
// hold there are worked out by looking back from the match over the stretch
// passed since the previous match, which gives the same values.
struct BibleSearch::Scan {
  std::string_view w;
  std::array<char, 3> marker1{}, marker2{};
  std::span<const int32_t> bookStarts;

  int32_t scannedTo = 0;    // positions up to here have been accounted for
  int32_t lastMarker = 0;   // position of the last heading marker passed
  bool markerSeen = false;  // lastMarker is a marker, not the initial 0
  std::array<char, 3> verse{};
  int verseLength = 0;
  int32_t verseLast = -1;  // position of the verse number's last digit
  int headerBook = -1;     // index of the book whose header line end is known
  int32_t headerEnd = 0;   // position after that header line

  bool IsMarker(int32_t q) const {
    for (int i = 0; i < 3; ++i) {
      const std::size_t at = static_cast<std::size_t>(q) + i;
      if (at >= w.size() || (w[at] != marker1[i] && w[at] != marker2[i])) return false;
    }
    return true;
  }

  bool DigitAt(int32_t i) const { return i >= 0 && IsDigit(w[i]); }

  // The marker test of every q in (scannedTo, pos]: the last one that passes wins.
  void PassMarkers(int32_t pos) {
    const int32_t lo = scannedTo + 1;
    const char* base = w.data();
    int64_t hi = std::min<int64_t>(int64_t{pos} + 2, static_cast<int64_t>(w.size()) - 1);
    while (hi >= int64_t{lo} + 2) {
      const char* dot = LastOf(base + lo + 2, base + hi + 1, kMarkerEnd);
      if (!dot) return;
      const auto q = static_cast<int32_t>(dot - base - 2);
      if (IsMarker(q)) {
        lastMarker = q;
        markerSeen = true;
        return;
      }
      hi = q + 1;
    }
  }

  // The verse tracking of every q in (scannedTo, pos]: at q a digit before it
  // ending a run of one to three digits sets the verse to that run.
  void PassVerses(int32_t pos) {
    const int32_t lo = std::max(scannedTo, 0);
    for (int32_t d = pos - 1; d >= lo; --d) {
      if (!IsDigit(w[d])) continue;
      int run = 1;
      while (run < 4 && DigitAt(d - run)) ++run;
      if (run > 3) continue;
      verseLength = run;
      verseLast = d;
      for (int i = 0; i < run; ++i) verse[i] = w[d - run + 1 + i];
      return;
    }
  }

  int32_t HeaderEnd(int book) {
    if (book != headerBook) {
      const int32_t s = bookStarts[book];
      const void* lf =
          s < static_cast<int32_t>(w.size()) ? std::memchr(w.data() + s, '\n', w.size() - s) : nullptr;
      headerEnd = lf ? static_cast<int32_t>(static_cast<const char*>(lf) - w.data()) + 1
                     : static_cast<int32_t>(w.size());
      headerBook = book;
    }
    return headerEnd;
  }

  FoundRef RefAt(int32_t pos) {
    PassMarkers(pos);
    PassVerses(pos);
    scannedTo = pos;

    const auto after = std::upper_bound(bookStarts.begin(), bookStarts.end(), pos);
    const int book = std::max(0, static_cast<int>(after - bookStarts.begin()) - 1);
    FoundRef ref;
    ref.book = static_cast<uint8_t>(book + 1);
    auto put = [&ref](char c) { ref.text[ref.length++] = c; };
    if (pos < HeaderEnd(book)) {
      // Anywhere on the book's header line: no chapter and no verse.
      verseLength = 0;
      put(':');
      return ref;
    }
    if (!markerSeen || lastMarker < bookStarts[book]) {
      // Before the book's first heading (the preface of Sirach) no chapter is
      // named, as in the place display; only a number passed since the header
      // line is a verse of this book.
      put(':');
      if (verseLast >= HeaderEnd(book)) {
        for (int i = 0; i < verseLength; ++i) put(verse[i]);
      }
      return ref;
    }
    const auto at = [this](int32_t i) { return i < static_cast<int32_t>(w.size()) ? w[i] : ' '; };
    put(at(lastMarker + 3));
    for (int i = 4; i <= 6; ++i) put(IsDigit(at(lastMarker + i)) ? at(lastMarker + i) : ' ');
    put(':');
    for (int i = 0; i < verseLength; ++i) put(verse[i]);
    return ref;
  }
};

void BibleSearch::Find(const BibleText& text, const FindRequest& request) {
  found_.Clear();
  found_.FoundLength = static_cast<int32_t>(Utf8Length(request.text));

  // A character the code page cannot hold matches nothing in the text.
  const auto typed = SearchTextBytes(request.text);
  if (!typed) return;

  const auto lastBook = static_cast<int>(bookStarts_.size()) - 1;
  const bool fromChosen = request.fromBook >= 0 && request.fromBook <= lastBook;
  const bool toChosen = request.toBook >= 0 && request.toBook < lastBook;
  const int32_t start = fromChosen ? bookStarts_[request.fromBook] : 0;
  const int32_t end = toChosen ? bookStarts_[request.toBook + 1] : text.TextLength();
  try {
    if (request.matchCase) {
      Run(text.Bytes(), *typed, true, start, end);
    } else {
      const std::string pattern = AnsiUpper(*typed);
      Run(UpperCopy(text), pattern, false, start, end);
    }
  } catch (const std::bad_alloc&) {
    found_.MarkIncomplete();
  }
}

void BibleSearch::Run(std::string_view w, std::string_view pattern, bool matchCase, int32_t start,
                      int32_t end) {
  const auto n = static_cast<int32_t>(pattern.size());
  const int32_t last = end - n;  // the last position the pattern fits at
  if (last < start || start < 0) return;

  Scan scan;
  scan.w = w;
  const std::string m1 = matchCase ? std::string(kChapterMarker) : AnsiUpper(kChapterMarker);
  const std::string m2 = matchCase ? std::string(kPsalmMarker) : AnsiUpper(kPsalmMarker);
  std::copy(m1.begin(), m1.end(), scan.marker1.begin());
  std::copy(m2.begin(), m2.end(), scan.marker2.begin());
  scan.bookStarts = bookStarts_;
  scan.scannedTo = start - 1;

  auto onMatch = [&](int32_t pos) { return found_.Add(pos, found_.FoundLength, scan.RefAt(pos)); };

  if (n == 0) {
    for (int32_t pos = start; pos <= last; ++pos) {
      if (!onMatch(pos)) return;
    }
    return;
  }

  // Look for the pattern's least frequent byte, then compare the whole pattern.
  const auto& counts = Histogram(w);
  int k = 0;
  for (int i = 1; i < n; ++i) {
    if (counts[static_cast<unsigned char>(pattern[i])] < counts[static_cast<unsigned char>(pattern[k])])
      k = i;
  }
  const char* base = w.data();
  for (int32_t pos = start; pos <= last;) {
    const void* hit = std::memchr(base + pos + k, pattern[k], static_cast<std::size_t>(last - pos) + 1);
    if (!hit) return;
    const auto candidate = static_cast<int32_t>(static_cast<const char*>(hit) - base - k);
    if (std::memcmp(base + candidate, pattern.data(), static_cast<std::size_t>(n)) == 0 &&
        !onMatch(candidate))
      return;
    pos = candidate + 1;
  }
}

std::string_view BibleSearch::UpperCopy(const BibleText& text) {
  const std::string_view bytes = text.Bytes();
  if (upperFor_ != bytes.data() || upper_.size() != bytes.size()) {
    upperFor_ = nullptr;
    histograms_[1] = {};
    upper_ = AnsiUpper(bytes);
    upperFor_ = bytes.data();
  }
  return upper_;
}

const std::array<uint32_t, 256>& BibleSearch::Histogram(std::string_view w) {
  for (auto& h : histograms_) {
    if (h.data == w.data() && h.size == w.size()) return h.counts;
  }
  // Slot 0 for the text itself, slot 1 for its upper-case copy.
  CountedBytes& h = histograms_[w.data() == upper_.data() ? 1 : 0];
  h.counts.fill(0);
  for (char c : w) ++h.counts[static_cast<unsigned char>(c)];
  h.data = w.data();
  h.size = w.size();
  return h.counts;
}

}  // namespace ormenta
