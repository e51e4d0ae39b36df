#pragma once
#include <string>
#include <string_view>

struct sb_stemmer;

namespace ormenta {

// The Snowball stemmer for Russian (libstemmer). One object per thread: the
// library keeps its working state in it.
class RussianStemmer {
 public:
  RussianStemmer();
  ~RussianStemmer();
  RussianStemmer(const RussianStemmer&) = delete;
  RussianStemmer& operator=(const RussianStemmer&) = delete;

  // The stem of one lower-case word given in Windows-1251, as UTF-8. The
  // stemmer reads ё as е.
  std::string Stem(std::string_view cp1251Word);

 private:
  sb_stemmer* stemmer_;
};

}  // namespace ormenta
