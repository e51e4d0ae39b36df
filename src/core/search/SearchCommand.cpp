#include "core/search/SearchCommand.h"

#include "core/search/AnsiUpper.h"
#include "core/search/SearchText.h"
#include "core/text/PlaceStrings.h"
#include "core/text/TextGrammar.h"

namespace ormenta {

bool RefusedSearchText(std::string_view text) {
  if (Utf8Length(text) < 2) return true;
  // A heading marker alone, with or without its dot, in any case and between blanks.
  if (const auto bytes = SearchTextBytes(Trimmed(text))) {
    const std::string upper = AnsiUpper(*bytes);
    for (std::string_view marker : {"\xC3\xCB", "\xC3\xCB.", "\xCF\xD1", "\xCF\xD1."}) {  // ГЛ ГЛ. ПС ПС.
      if (upper == marker) return true;
    }
  }
  return IsDigit(text.front());
}

SearchCommand B1ClickCommand(std::string_view text, bool mainFormVisible, bool tolkovFormShown) {
  if (RefusedSearchText(text)) return SearchCommand::kNone;
  return mainFormVisible && tolkovFormShown ? SearchCommand::kCommentarySearch : SearchCommand::kBibleSearch;
}

}  // namespace ormenta
