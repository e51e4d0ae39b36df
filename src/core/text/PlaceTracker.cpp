#include "core/text/PlaceTracker.h"

#include <algorithm>

#include "core/text/BookCatalogue.h"
#include "core/text/PlaceStrings.h"
#include "core/text/TextGrammar.h"

namespace ormenta {
namespace {

constexpr int32_t kVerseScan = 8;   // characters of a line looked at for a verse number
constexpr int32_t kMarkerScan = 6;  // characters of a line at which a heading marker may start
constexpr std::string_view kPsalterAbbrev = "Пс.";

}  // namespace

PlaceShown PlaceTracker::ShowPlace(const BibleText& text, const PaneLines& lines, int32_t selectionStart) {
  PlaceShown shown;
  // Step A: the book.
  const PaneLine caretLine = lines.LineOf(selectionStart);
  const int book = std::max(1, BookAt(caretLine.start, text.TextLength()));
  shown.book = book;
  PlaceChapter = "1";
  PlaceBook = std::string(BookAbbrevs[book - 1]);
  shown.panel0 = PlaceBook;

  // Step B: the verse, from the nearest line above that starts with a number.
  int32_t verseLine = -1;
  for (PaneLine line = caretLine; line.Valid() && verseLine < 0; line = lines.LineAbove(line)) {
    const int32_t end = line.end;
    const int32_t scanEnd = std::min(end, line.start + kVerseScan);
    for (int32_t i = line.start; i < scanEnd; ++i) {
      const char c = text.At(i);
      if (c == kTab && i + 1 < end && text.At(i + 1) == kTab) return shown;  // a book header line
      if (IsDigit(c)) {
        int32_t j = i + 1;
        while (j < end && j < i + 3 && IsDigit(text.At(j))) ++j;
        PlaceVerse.assign(text.Bytes().substr(i, j - i));
        verseLine = line.start;
        break;
      }
    }
  }

  // Step C: the chapter, from the nearest heading line above, never past the
  // book's own header line. Lines before the book's first heading (a
  // preface) belong to no chapter: none is named, so no reference is made
  // for them and the next chapter is the first.
  const int32_t bookStart = BookStarts[book - 1];
  bool headingFound = false;
  for (PaneLine line = caretLine; line.Valid() && line.start > bookStart; line = lines.LineAbove(line)) {
    const int32_t end = line.end;
    const int32_t scanEnd = std::min(end, line.start + kMarkerScan);
    int32_t marker = -1;
    for (int32_t i = line.start; i < scanEnd && marker < 0; ++i) {
      const std::string_view here = text.Bytes().substr(i, std::min<int32_t>(3, end - i));
      if (here == kChapterMarker || here == kPsalmMarker) marker = i;
    }
    if (marker < 0) continue;
    PlaceChapter.clear();
    for (int32_t i = marker + 3; i < marker + 6; ++i) PlaceChapter.push_back(i < end ? text.At(i) : ' ');
    if (Trimmed(PlaceChapter) == Trimmed(PlaceVerse) && verseLine == line.start) PlaceVerse.clear();
    headingFound = true;
    break;
  }
  if (!headingFound) PlaceChapter.clear();

  // Step D: the place becomes the last complete one and is shown.
  LastPlaceBook = PlaceBook;
  LastPlaceChapter = PlaceChapter;
  LastPlaceVerse = PlaceVerse;
  shown.complete = true;
  shown.panel1 = (PlaceBook == kPsalterAbbrev ? "Пс." : "Гл.") + PlaceChapter;
  shown.panel2 = "Ст." + PlaceVerse;
  return shown;
}

}  // namespace ormenta
