#pragma once
#include <string_view>

namespace ormenta {

// What pressing "Найти" does with the typed text. A refused text shows nothing
// and leaves the dialog as it is.
enum class SearchCommand {
  kNone,              // refused: too short, a bare heading marker, or a leading digit
  kBibleSearch,       // Find
  kCommentarySearch,  // FindPril
};

// True when the typed text (UTF-8, as in the field) starts no search.
bool RefusedSearchText(std::string_view text);

// B1Click's choice: the commentary is searched while the main window is
// visible and the commentary window is visible and not minimized.
SearchCommand B1ClickCommand(std::string_view text, bool mainFormVisible, bool tolkovFormShown);

}  // namespace ormenta
