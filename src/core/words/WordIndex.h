#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/BibleText.h"
#include "core/text/BookCatalogue.h"
#include "core/words/FleetingVowels.h"
#include "core/words/FoundRefTable.h"

namespace ormenta {

// Every word of the scripture text: where each occurs, how often, and which
// word forms share a Russian stem (stems that differ only by a fleeting
// vowel counted as one). Built once by BuildWordIndex (long enough to
// belong on a worker thread), then only read, from any thread. It keeps no
// reference to the text it was built from.
class WordIndex {
 public:
  // One occurrence of a word, in text order: where, which form, and whether
  // its first letter is a capital (eight bytes: the text has ~700,000).
  struct Token {
    int32_t pos = 0;
    uint32_t formAndCapital = 0;  // the form; the top bit: a capital
    Token(int32_t at, int32_t form, bool capital)
        : pos(at), formAndCapital(static_cast<uint32_t>(form) | (capital ? 0x80000000u : 0u)) {}
    int32_t Form() const { return static_cast<int32_t>(formAndCapital & 0x7FFFFFFFu); }
    bool Capital() const { return (formAndCapital & 0x80000000u) != 0; }
  };
  // One word form: the lower-case text (Windows-1251, ё kept) and its stem.
  struct Form {
    std::string text;
    int32_t stem = 0;
    int32_t count = 0;
    int32_t capitals = 0;  // occurrences written with a capital
    int32_t length = 0;
  };

  std::span<const Token> Tokens() const { return tokens_; }
  std::span<const Form> Forms() const { return forms_; }
  // The tokens (indices into Tokens()) of a form, in text order.
  std::span<const int32_t> Occurrences(int32_t form) const;
  // The forms that share a stem; empty for a stem the text lacks.
  std::span<const int32_t> FormsOfStem(std::string_view stemUtf8) const;
  // The form whose lower-case text is cp1251Lower, or -1.
  int32_t FormId(std::string_view cp1251Lower) const;
  const std::string& Stem(int32_t stem) const { return stems_[stem]; }
  // The stems joined because a fleeting vowel told them apart (ids for Stem);
  // a form's stem is the one its group is known by.
  std::span<const FleetingVowelPair> FleetingVowelMerges() const { return merges_; }
  // The form as the text mostly writes it (a name keeps its capital), UTF-8.
  std::string Display(int32_t form) const;

  const FoundRefTable& Refs() const { return refs_; }
  int32_t TextLength() const { return textLength_; }

 private:
  friend WordIndex BuildWordIndex(const BibleText& text, std::span<const int32_t> bookStarts);
  WordIndex(std::string_view text, std::span<const int32_t> bookStarts) : refs_(text, bookStarts) {}

  std::vector<Token> tokens_;
  std::vector<Form> forms_;
  std::vector<int32_t> formStarts_;   // forms_.size() + 1 offsets into occurrences_
  std::vector<int32_t> occurrences_;  // token indices grouped by form
  std::vector<int32_t> formsByText_;  // form ids in the order of their text, for lookups
  std::vector<std::string> stems_;
  std::vector<int32_t> stemsByText_;  // stem ids in the order of their text, for lookups
  std::vector<int32_t> stemGroups_;   // the stem each stem is known by
  std::vector<int32_t> stemStarts_;   // stems_.size() + 1 offsets into stemForms_
  std::vector<int32_t> stemForms_;
  std::vector<FleetingVowelPair> merges_;
  FoundRefTable refs_;
  int32_t textLength_ = 0;
};

// The heading markers "Гл." and "Пс." are not words of the text; a letter
// run directly followed by ".digit" is left out for that reason.
WordIndex BuildWordIndex(const BibleText& text, std::span<const int32_t> bookStarts = BookStarts);

}  // namespace ormenta
