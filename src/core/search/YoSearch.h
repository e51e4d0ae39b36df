#pragma once
#include <memory>
#include <span>
#include <string>

#include "core/search/BibleSearch.h"

namespace ormenta {

// The Bible search with е and ё (Е and Ё) taken as one letter: the plain search
// run over a copy of the text in which every ё is written е, which has the
// same length, lines and numbers, so its positions, lines, FoundLength and
// caption are those of the plain search.
class YoSearch {
 public:
  explicit YoSearch(std::span<const int32_t> bookStarts = BookStarts)
      : bookStarts_(bookStarts), search_(bookStarts) {}

  // The copy of the text is made on the first search and kept for the next
  // searches of the same text, so the text must not change while this lives.
  void Find(const BibleText& text, const FindRequest& request);
  const FoundRefs& Result() const { return search_.Result(); }

 private:
  std::span<const int32_t> bookStarts_;
  BibleSearch search_;
  const char* copyOf_ = nullptr;
  std::string folded_;
  std::unique_ptr<BibleText> foldedText_;
};

// UTF-8 text with ё written е and Ё written Е.
std::string WithoutYo(std::string_view utf8);

}  // namespace ormenta
