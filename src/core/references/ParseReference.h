#pragma once
#include <string>
#include <string_view>

namespace ormenta {

// A place typed by the user: a book, a chapter and, if given, a verse, or a
// stretch up to a last verse. The Psalter's chapters are its psalms; psalm
// 151 (after psalm 150, under no heading of its own) is chapter 151.
struct Reference {
  int book = 0;         // 1..77
  int chapter = 1;      // 1..ChapterCounts (151 in the Psalter)
  int verse = 0;        // 0: no verse given, the chapter's first verse is meant
  int lastChapter = 0;  // 0: no stretch; else the last verse of the stretch is
  int lastVerse = 0;    //    (lastChapter, lastVerse)
  bool IsRange() const { return lastChapter != 0; }
  bool operator==(const Reference&) const = default;
};

struct ParsedReference {
  enum class Status { kEmpty, kFound, kError };
  Status status = Status::kEmpty;
  Reference reference;  // when kFound
  std::string message;  // when kError: a Russian sentence for the field, UTF-8
};

// Reads a reference as people type it: "Ин 3:16", "ин3 16", "Иоанн 3:16",
// "Ин. 3,16", "1 Кор 13:4-7", "1кор13", "1-е Петра 2", "Пс 22", "Быт",
// "John 3:16", "Ин 3:16-4:2", "Пс 22-23". A book of one chapter takes a lone
// number as its verse ("Иуд 5"). A chapter or verse the book does not have
// gives a message and no reference ("В Послании к Римлянам 16 глав").
ParsedReference ParseReference(std::string_view utf8);

// Verses of a chapter, psalm 151 included; 0 for a chapter the book lacks.
int ReferenceVerseCount(int book, int chapter);
// Chapters that can be typed for a book: ChapterCounts, 151 for the Psalter.
int ReferenceChapterCount(int book);

}  // namespace ormenta
