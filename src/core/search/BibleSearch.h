#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/search/FoundRefs.h"
#include "core/text/BibleText.h"
#include "core/text/BookCatalogue.h"

namespace ormenta {

inline constexpr std::string_view kSearchIncompleteMessage =
    "Невозможно осуществить поиск до конца, вероятно слишком много совпадений";

// What the find dialog hands to the Bible search.
struct FindRequest {
  std::string_view text;   // the search text as typed in E, UTF-8, blanks kept
  bool matchCase = false;  // CB1 ticked
  int fromBook = -1;       // line index of Ot_ (book number - 1); -1 when none is chosen
  int toBook = -1;         // line index of Do_; -1 when none is chosen
};

// The Bible search of the find dialog: every occurrence of the search text in
// a range of books, each with its reference, in text order.
class BibleSearch {
 public:
  // bookStarts: header line positions of books 1, 2, ... (the real text's
  // table, or a shorter one for a small text); abbreviations are BookAbbrevs.
  explicit BibleSearch(std::span<const int32_t> bookStarts = BookStarts) : bookStarts_(bookStarts) {}

  // Runs the search over text and replaces the results. The upper-case copy of
  // the text made for a search that ignores case is kept for the next search
  // of the same text, so the text must not change while this object lives.
  void Find(const BibleText& text, const FindRequest& request);

  // The places found, every one FoundLength (the search text's length in
  // characters) long.
  const FoundRefs& Result() const { return found_; }

 private:
  struct Scan;
  void Run(std::string_view w, std::string_view pattern, bool matchCase, int32_t start, int32_t end);
  std::string_view UpperCopy(const BibleText& text);
  const std::array<uint32_t, 256>& Histogram(std::string_view w);

  std::span<const int32_t> bookStarts_;
  FoundRefs found_;
  // Kept between searches of the same text.
  const char* upperFor_ = nullptr;
  std::string upper_;
  struct CountedBytes {
    const char* data = nullptr;
    std::size_t size = 0;
    std::array<uint32_t, 256> counts{};
  };
  std::array<CountedBytes, 2> histograms_{};
};

}  // namespace ormenta
