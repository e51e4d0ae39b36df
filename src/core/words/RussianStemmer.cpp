/*
 * Wraps one libstemmer handle for Russian in UTF-8. Words come in as Windows-1251, are converted
 * to UTF-8, and are stemmed. The stem is returned in UTF-8. A null handle or a null result is
 * raised as std::bad_alloc.
 */
#include "core/words/RussianStemmer.h"

#include <libstemmer.h>

#include <new>

#include "core/text/Cp1251.h"

namespace ormenta {

RussianStemmer::RussianStemmer() : stemmer_(sb_stemmer_new("russian", "UTF_8")) {
  if (!stemmer_) throw std::bad_alloc();
}

RussianStemmer::~RussianStemmer() {
  sb_stemmer_delete(stemmer_);
}

std::string RussianStemmer::Stem(std::string_view cp1251Word) {
  const std::string utf8 = Cp1251ToUtf8(cp1251Word);
  const sb_symbol* stem = sb_stemmer_stem(stemmer_, reinterpret_cast<const sb_symbol*>(utf8.data()),
                                          static_cast<int>(utf8.size()));
  if (!stem) throw std::bad_alloc();
  // The stem is copied out at once, because the library's buffer belongs to the handle and is
  // reused by the next call.
  return std::string(reinterpret_cast<const char*>(stem),
                     static_cast<std::size_t>(sb_stemmer_length(stemmer_)));
}

}  // namespace ormenta
