#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/BibleText.h"
#include "core/text/BookCatalogue.h"

namespace ormenta {

int ChapterIndex(int book, int chapter);  // index into VerseCounts, both from 1
int VerseCount(int book, int chapter);

// A place reached by number: the heading ".N" searched from the book's start,
// then the verse line "TAB V" searched from the heading.
struct JumpTarget {
  std::string chapterPattern;
  std::string versePattern;
  int32_t start = 0;
  bool operator==(const JumpTarget&) const = default;
};
JumpTarget ChapterTarget(int book, int chapter, int verse);

// Chapter steps from the place last shown (abbreviation and chapter text);
// nothing before the first chapter of the Bible, after its last, or for an
// unknown book.
std::optional<JumpTarget> NextChapterTarget(std::string_view placeBook, std::string_view placeChapter);
std::optional<JumpTarget> PreviousChapterTarget(std::string_view placeBook, std::string_view placeChapter);

// The heading (p1) and the verse line (p2) of a target; nothing when either
// search fails.
struct JumpPositions {
  int32_t p1 = -1;
  int32_t p2 = -1;
};
std::optional<JumpPositions> LocateJump(const BibleText& text, const JumpTarget& target);

}  // namespace ormenta
