/*
 * Finds the next commentary match after the selection, and builds the question asked when there is
 * none.
 */
#include "core/search/CommentarySearch.h"

namespace ormenta {

std::optional<int32_t> FindPril(std::u16string_view paneText, std::u16string_view searchText,
                                int32_t selectionStart, int32_t selectionLength) {
  // The sum is taken in 64 bits so that start plus length cannot overflow: a selection at 10 of
  // length 4 resumes at 14, and with no selection the search starts at 0.
  const int64_t start = selectionLength > 0 ? int64_t{selectionStart} + selectionLength : 0;
  if (start < 0 || start > static_cast<int64_t>(paneText.size())) return std::nullopt;
  const std::size_t at = paneText.find(searchText, static_cast<std::size_t>(start));
  if (at == std::u16string_view::npos) return std::nullopt;
  return static_cast<int32_t>(at);
}

std::string FindPrilQuestion(std::string_view searchText) {
  std::string question = "Текст \"";
  question += searchText;
  question += "\" не найден. Продолжить диалог?";
  return question;
}

}  // namespace ormenta
