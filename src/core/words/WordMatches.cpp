/*
 * Turns the stored refs of a stem search into list lines and the list caption.
 */
#include "core/words/WordMatches.h"

#include "core/text/BookCatalogue.h"
#include "core/text/Cp1251.h"

namespace ormenta {

std::string WordMatches::Line(int32_t i) const {
  const FoundRef& ref = refs_[i];
  // ref.book counts from 1, hence the -1. Only the first ref.length bytes of the Windows-1251
  // ref.text are used.
  std::string line(BookAbbrevs[ref.book - 1]);
  line += ' ';
  line += Cp1251ToUtf8(std::string_view(ref.text.data(), ref.length));
  return line;
}

std::string WordMatches::Caption() const {
  return std::to_string(Count()) + " совпадений (все формы)";
}

}  // namespace ormenta
