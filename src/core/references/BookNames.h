#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ormenta {

// How a typed book name is compared: Windows-1251 text in lower case, ё as е,
// full stops, commas, stars, brackets and dashes as blanks, blanks collapsed; a
// leading ordinal ("1", "1-е", "1-я", "1 ") becomes the digit and one blank.
std::string BookNameKey(std::string_view cp1251);

// One name under which a book may be typed.
struct BookName {
  int book = 0;      // 1..77
  std::string key;   // BookNameKey of the name
  std::string text;  // the name as offered for completion (UTF-8); empty for names not offered
};

// Every name of every book: the catalogue's abbreviations, go-to names and
// titles (offered for completion, in that order), then the usual short forms
// (the Russian names offered after the catalogue's) and the Latin names of
// references in other languages (accepted only).
const std::vector<BookName>& BookNames();

// The book whose name key is exactly key, or else the one book all of whose
// names starting with key agree on; 0 for none or more than one.
int BookByNameKey(std::string_view key);

// "Послании к Римлянам" / "Послания к Римлянам": the book's name after "в" and
// after "главе N"; with the preposition "В" or "Во" in front for a message.
std::string_view BookPrepositional(int book);
std::string_view BookGenitive(int book);
std::string InBook(int book);  // "В Послании к Римлянам", "Во Втором послании Петра"

}  // namespace ormenta
