#pragma once
#include <cstdint>
#include <string>

#include "core/text/BibleText.h"
#include "core/text/PaneLines.h"

namespace ormenta {

// What one run of ShowPlace found, for the window to show.
struct PlaceShown {
  int book = 1;           // 1..77, the book that holds the caret's line
  bool complete = false;  // false when the run stopped at a book header line
  std::string panel0;     // book abbreviation
  std::string panel1;     // "Гл." / "Пс." and chapter; empty on a header line
  std::string panel2;     // "Ст." and verse; empty on a header line
};

// Works out book, chapter and verse at the caret from the lines around it.
class PlaceTracker {
 public:
  // Runs the place search for the selection start; keeps the place strings.
  PlaceShown ShowPlace(const BibleText& text, const PaneLines& lines, int32_t selectionStart);

  std::string PlaceBook;     // abbreviation of the book at the caret
  std::string PlaceChapter;  // "1" on a header line, the three characters after the heading
                             // marker, or empty before the book's first heading
  std::string PlaceVerse;    // verse digits; empty on a heading line
  std::string LastPlaceBook, LastPlaceChapter, LastPlaceVerse;  // of the last complete run
};

}  // namespace ormenta
