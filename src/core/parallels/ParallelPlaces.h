#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/navigation/ChapterSteps.h"
#include "core/parallels/ParallelIndex.h"

namespace ormenta {

// Where a row of the list leads and what the window shows there.
struct ParallelJump {
  int book = 0, chapter = 0, verse = 0;
  JumpTarget target;   // heading and verse searches, for LocateJump
  std::string panel0;  // book abbreviation
  std::string panel1;  // "Гл." and the chapter, in every book (the Psalter too)
  std::string panel2;  // "Ст." and the verse
  std::string panel3;  // "Просмотр параллельных мест для ..."; empty for the return row
  std::string caption;  // the book's title
  bool operator==(const ParallelJump&) const = default;
};

// The parallel places of the verse last looked up: the list's rows and the
// numbers behind them. Row i of Entries is entry i of the three tables; the
// last row leads back to the looked-up verse.
class ParallelPlaces {
 public:
  // As many rows as a line of 223 references needs; a longer line grows the
  // tables before it is listed, so no line writes past them.
  static constexpr std::size_t kTableSize = 224;

  // Rebuilds the list for a verse: bookText the book number (1..77), the
  // other two the place strings without blanks.
  void FindParallels(const ParallelIndex& index, std::string_view bookText, std::string_view chapterText,
                     std::string_view verseText);
  // The same for the place found by place tracking: book number and the
  // untrimmed PlaceChapter / PlaceVerse.
  void FindParallelsAt(const ParallelIndex& index, int book, std::string_view placeChapter,
                       std::string_view placeVerse);
  // Lists the references of an entry line (nothing: no line for the verse).
  // The rows are always rebuilt; the tables change only when a row is listed.
  // A reference that does not name a verse of the text is skipped; a line
  // with none left lists nothing, not even the return row.
  void ListParallels(std::optional<std::string_view> references, std::string_view bookText,
                     std::string_view chapterText, std::string_view verseText);

  // The jump for a row (a negative row, no selection, means row 0); nothing
  // for an empty list or a row past its end.
  std::optional<ParallelJump> GotoParallel(int row) const;

  std::vector<std::string> Entries;  // the list's texts: "Пс.32:9", ..., "вернуться к Быт.1:3"
  std::vector<uint8_t> ParallBooks = std::vector<uint8_t>(kTableSize);
  std::vector<uint8_t> ParallChapters = std::vector<uint8_t>(kTableSize);
  std::vector<uint8_t> ParallVerses = std::vector<uint8_t>(kTableSize);
};

}  // namespace ormenta
