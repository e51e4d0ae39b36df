/*
 * Tests chapter stepping in four parts. PreviousChapterTarget and NextChapterTarget turn a book
 * abbreviation and a chapter field into a JumpTarget that can cross into the neighbouring book,
 * and give none before the first chapter, after the last, or for an unknown book. VerseCount and
 * ChapterIndex are checked on fixed values. On the real text, LocateJump finds the first and last
 * verse of every chapter, and PlaceTracker names each place back.
 */
#include <gtest/gtest.h>

#include "core/navigation/ChapterSteps.h"
#include "core/text/BookCatalogue.h"
#include "core/text/PlaceTracker.h"
#include "fixtures/RealText.h"

namespace ormenta {
namespace {

using testing::RealText;

// Chapter fields come blank-padded to three characters ("1  ", "50 ", "150"). An empty field, as
// in a preface, steps back to the last chapter of the previous book and forward to chapter 1 of
// the same book.
TEST(ChapterSteps, TargetsOfThePreviousAndNextChapter) {
  struct Case {
    std::string_view book, chapter;
    std::optional<JumpTarget> previous, next;
  } cases[] = {
      {"Быт.", "1  ", std::nullopt, ChapterTarget(1, 2, 1)},
      {"Быт.", "1", std::nullopt, ChapterTarget(1, 2, 1)},  // on a header line
      {"Исх.", "1  ", ChapterTarget(1, 50, 1), ChapterTarget(2, 2, 1)},
      {"Быт.", "50 ", ChapterTarget(1, 49, 1), ChapterTarget(2, 1, 1)},
      {"Пс.", "150", ChapterTarget(22, 149, 1), ChapterTarget(23, 1, 1)},
      {"Пс.", "12 ", ChapterTarget(22, 11, 1), ChapterTarget(22, 13, 1)},
      {"Откр.", "22 ", ChapterTarget(77, 21, 1), std::nullopt},
      {"Авд.", "1  ", ChapterTarget(37, 9, 1), ChapterTarget(39, 1, 1)},
      {"Иов.", "3  ", std::nullopt, std::nullopt},  // no such book
      // Before a book's first heading (Sirach's preface) no chapter is named.
      {"Сир.", "", ChapterTarget(26, 19, 1), ChapterTarget(27, 1, 1)},
      {"Мф.", "", ChapterTarget(50, 16, 1), ChapterTarget(51, 1, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PreviousChapterTarget(c.book, c.chapter), c.previous) << c.book << c.chapter;
    EXPECT_EQ(NextChapterTarget(c.book, c.chapter), c.next) << c.book << c.chapter;
  }
  // The target holds ".118" as the chapter pattern, "\t105" as the verse pattern, and the start of
  // book 22, which is BookStarts[21], since books are numbered from 1 and the table from 0.
  EXPECT_EQ(ChapterTarget(22, 118, 105), (JumpTarget{".118", "\t105", BookStarts[21]}));
}

TEST(ChapterSteps, VerseCountsIndexing) {
  EXPECT_EQ(VerseCount(1, 1), 31);
  EXPECT_EQ(VerseCount(22, 118), 176);
  EXPECT_EQ(VerseCount(22, 150), 6);
  EXPECT_EQ(VerseCount(77, 22), 21);
  EXPECT_EQ(VerseCount(65, 11), 32);
  // The last chapter of the last book has index kChapterTotal - 1, so the index counts every
  // chapter of all books from 0.
  EXPECT_EQ(ChapterIndex(77, 22), kChapterTotal - 1);
}

// Every chapter's first and last verse is reached and named back correctly.
TEST(ChapterSteps, EveryChapterIsReachedOnTheRealText) {
  const BibleText& text = RealText();
  const TextLines lines(text);
  PlaceTracker tracker;
  for (int book = 1; book <= kBookCount; ++book) {
    for (int chapter = 1; chapter <= ChapterCounts[book - 1]; ++chapter) {
      for (int verse : {1, VerseCount(book, chapter)}) {
        const auto at = LocateJump(text, ChapterTarget(book, chapter, verse));
        ASSERT_TRUE(at) << book << " " << chapter << ":" << verse;
        // A found jump lands right after an LF, that is, at the start of the verse's line.
        EXPECT_EQ(text.At(at->p2 - 1), '\n');
        tracker.ShowPlace(text, lines, at->p2);
        ASSERT_EQ(tracker.PlaceBook, BookAbbrevs[book - 1]);
        // stoi strips the blank padding that the tracker keeps in the chapter.
        ASSERT_EQ(std::stoi(tracker.PlaceChapter), chapter);
        ASSERT_EQ(tracker.PlaceVerse, std::to_string(verse)) << book << " " << chapter;
      }
    }
  }
}

// A jump is found only when both the chapter pattern and the verse pattern are present; if either
// is missing there is no result.
TEST(ChapterSteps, AMissingPatternIsNoJump) {
  const BibleText text("\t\tX\r\n\xC3\xEB.1\r\n\t1\tA\r\n");
  EXPECT_TRUE(LocateJump(text, JumpTarget{".1", "\t1", 0}));
  EXPECT_FALSE(LocateJump(text, JumpTarget{".2", "\t1", 0}));
  EXPECT_FALSE(LocateJump(text, JumpTarget{".1", "\t2", 0}));
}

}  // namespace
}  // namespace ormenta
