#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/BibleText.h"
#include "core/text/PlaceTracker.h"

namespace ormenta {

// Captions and enabled states of the reading pane's menu items that depend
// on the caret.
struct CaretMenuState {
  bool findWordEnabled = false;
  std::string findWordCaption;
  bool copyVerseEnabled = false;
  std::string copyVerseCaption;
};

// The word, the verse text and the verse reference at the caret, worked out
// each time the pane's menu opens.
class CaretContext {
 public:
  // c is the selection start; panel1 and panel2 are the chapter and verse
  // panels of the status bar as the last place display left them.
  CaretMenuState Prepare(const BibleText& text, int32_t c, std::string_view panel1, std::string_view panel2,
                         const PlaceTracker& place);
  // "[ref] verse text" for the clipboard, once per preparation.
  std::optional<std::string> TakeVerseCopy();

  std::string CaretWord;       // kept until a word of two letters or more is found
  std::string CaretVerseText;  // the run of text around the caret without tab, CR or digit
  std::string CaretVerseRef;   // e.g. "Быт.1:3"; empty when there is none
};

}  // namespace ormenta
