/*
 * Turns book and chapter numbers into searches of the text, and steps from the place last shown to
 * the next or previous chapter. ChapterIndex flattens a book and chapter through ChapterCounts for
 * the VerseCounts lookup. ChapterTarget builds the ".N" heading and TAB-verse patterns, searched
 * from the book's start. The step functions produce such a target. LocateJump runs its two
 * searches in order, with the verse search starting at the heading it found.
 */
#include "core/navigation/ChapterSteps.h"

#include <charconv>

#include "core/text/BookCatalogue.h"
#include "core/text/PlaceStrings.h"
#include "core/text/TextGrammar.h"

namespace ormenta {

int ChapterIndex(int book, int chapter) {
  int index = 0;
  // Adds up the chapters of every earlier book, so chapter 3 of book 2 is index ChapterCounts[0] +
  // 2.
  for (int k = 1; k < book; ++k) index += ChapterCounts[k - 1];
  return index + chapter - 1;
}

int VerseCount(int book, int chapter) {
  return VerseCounts[ChapterIndex(book, chapter)];
}

JumpTarget ChapterTarget(int book, int chapter, int verse) {
  return JumpTarget{"." + std::to_string(chapter), std::string(1, kTab) + std::to_string(verse),
                    BookStarts[book - 1]};
}

namespace {

// Book and chapter of the place last shown; no book when the abbreviation is
// unknown, chapter 0 before the book's first heading.
struct StepFrom {
  int book = 0;
  int chapter = 1;
};

StepFrom CurrentChapter(std::string_view placeBook, std::string_view placeChapter) {
  StepFrom from;
  const std::string_view digits = Trimmed(placeChapter);
  // An empty chapter text means the place lies before the book's first heading, so it is chapter
  // 0. Text that is not a whole positive number leaves chapter 1.
  if (digits.empty()) from.chapter = 0;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc() && end == digits.data() + digits.size() && value > 0) from.chapter = value;
  from.book = BookByAbbrev(placeBook);
  return from;
}

}  // namespace

std::optional<JumpTarget> NextChapterTarget(std::string_view placeBook, std::string_view placeChapter) {
  const StepFrom from = CurrentChapter(placeBook, placeChapter);
  if (from.book == 0) return std::nullopt;
  if (from.chapter == ChapterCounts[from.book - 1]) {
    if (from.book == kBookCount) return std::nullopt;  // the end of the Bible: nowhere to go
    return ChapterTarget(from.book + 1, 1, 1);
  }
  return ChapterTarget(from.book, from.chapter + 1, 1);
}

std::optional<JumpTarget> PreviousChapterTarget(std::string_view placeBook, std::string_view placeChapter) {
  const StepFrom from = CurrentChapter(placeBook, placeChapter);
  if (from.book == 0) return std::nullopt;
  // Chapter 0 counts like chapter 1 here, so both step back to the last chapter of the previous
  // book.
  if (from.chapter <= 1) {
    if (from.book == 1) return std::nullopt;
    return ChapterTarget(from.book - 1, ChapterCounts[from.book - 2], 1);
  }
  return ChapterTarget(from.book, from.chapter - 1, 1);
}

std::optional<JumpPositions> LocateJump(const BibleText& text, const JumpTarget& target) {
  const int32_t range = text.TextLength() - kEndOffset;
  const int32_t p1 = text.FindText(target.chapterPattern, target.start, range);
  if (p1 < 0) return std::nullopt;
  const int32_t p2 = text.FindText(target.versePattern, p1, range);
  if (p2 < 0) return std::nullopt;
  return JumpPositions{p1, p2};
}

}  // namespace ormenta
