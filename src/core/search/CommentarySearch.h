#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ormenta {

inline constexpr std::string_view kFindCaption = "Найти";
inline constexpr std::string_view kFindNextCaption = "Найти далее";  // B1 after a commentary match

// The commentary search: the first occurrence of searchText in the pane's text
// at or after the end of the selection (the beginning of the text when nothing
// is selected), matching case, with no whole-word rule. Positions are those of
// the text the window hands over (one UTF-16 unit per position).
// On a match the window selects [result, result + searchText.size()), sets
// B1's caption to kFindNextCaption, scrolls the selection into view and
// focuses the pane; on none it asks FindPrilQuestion (OK keeps the dialog,
// Cancel hides it).
std::optional<int32_t> FindPril(std::u16string_view paneText, std::u16string_view searchText,
                                int32_t selectionStart, int32_t selectionLength);

// "Текст "S" не найден. Продолжить диалог?" (UTF-8).
std::string FindPrilQuestion(std::string_view searchText);

}  // namespace ormenta
