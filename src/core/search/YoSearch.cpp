#include "core/search/YoSearch.h"

namespace ormenta {

std::string WithoutYo(std::string_view utf8) {
  std::string out(utf8);
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] == '\xD1' && out[i + 1] == '\x91') {  // ё -> е
      out[i] = '\xD0';
      out[i + 1] = '\xB5';
    } else if (out[i] == '\xD0' && out[i + 1] == '\x81') {  // Ё -> Е
      out[i + 1] = '\x95';
    }
  }
  return out;
}

void YoSearch::Find(const BibleText& text, const FindRequest& request) {
  const std::string_view bytes = text.Bytes();
  if (copyOf_ != bytes.data() || folded_.size() != bytes.size()) {
    // A new copy may reuse the old buffer: the search must not keep what it
    // made of the old one.
    copyOf_ = nullptr;
    search_ = BibleSearch(bookStarts_);
    foldedText_.reset();
    folded_.assign(bytes);
    for (char& c : folded_) {
      if (c == '\xB8')
        c = '\xE5';  // ё -> е
      else if (c == '\xA8')
        c = '\xC5';  // Ё -> Е
    }
    foldedText_ = std::make_unique<BibleText>(folded_);
    copyOf_ = bytes.data();
  }
  const std::string typed = WithoutYo(request.text);
  FindRequest folded = request;
  folded.text = typed;
  search_.Find(*foldedText_, folded);
}

}  // namespace ormenta
