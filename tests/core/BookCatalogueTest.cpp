/*
 * Checks the book catalogue: which book a position falls in, exact title and abbreviation lookups,
 * and that the parallel per-book tables agree with each other.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/text/BookCatalogue.h"

namespace ormenta {
namespace {

constexpr int32_t kLength = 4224282;

// Books count from 1, and a position before the text or at its length gives 0. Book 1 runs through
// 173911, so the CR LF of the blank line before book 2 still belongs to it.
TEST(BookCatalogue, BookAtAPosition) {
  struct Case {
    int32_t pos;
    int book;
  } cases[] = {
      {0, 1},
      {173911, 1} /*CR LF of the blank line*/,
      {173912, 2},
      {BookStarts[76] - 1, 76},
      {BookStarts[76], 77},
      {kLength - 1, 77},
      {kLength, 0},
      {-1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(BookAt(c.pos, kLength), c.book) << "pos " << c.pos;
}

// A lookup returns 0 unless the text equals an entry byte for byte: no case folding, ё and е
// differ, and the spacing after a comma, a trailing dot or a trailing blank all break the match.
TEST(BookCatalogue, TitlesAndAbbreviationsMatchOnlyExactly) {
  struct Case {
    std::string_view text;
    int byTitle, byAbbrev;
  } cases[] = {
      {"Бытие", 1, 0},
      {"Книга Екклезиаста,или Проповедника", 24, 0},
      {"Книга Екклезиаста, или Проповедника", 0, 0},
      {"Четвёртая книга Царств", 12, 0},
      {"Четвертая книга Царств", 0, 0},
      {"бытие", 0, 0},
      {"Иов", 0, 21},
      {"Иов.", 0, 0},
      {"Иудифь", 0, 19},
      {"Посл. Иер.", 0, 31},
      {"Откр.", 0, 77},
      {"Откр. ", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BookByTitle(c.text), c.byTitle) << c.text;
    EXPECT_EQ(BookByAbbrev(c.text), c.byAbbrev) << c.text;
  }
}

TEST(BookCatalogue, TablesAreConsistent) {
  std::set<std::string_view> titles(BookTitles.begin(), BookTitles.end());
  std::set<std::string_view> abbrevs(BookAbbrevs.begin(), BookAbbrevs.end());
  EXPECT_EQ(titles.size(), 77u);
  EXPECT_EQ(abbrevs.size(), 77u);
  // These books' titles end in " *" and their short names in a bare *; no abbreviation carries a
  // star, and book starts rise strictly from 0.
  const std::set<int> marked = {17, 18, 19, 26, 27, 31, 32, 47, 48, 49, 50};
  for (int k = 1; k <= kBookCount; ++k) {
    const bool isMarked = marked.count(k) > 0;
    EXPECT_EQ(BookTitles[k - 1].ends_with(" *"), isMarked) << k;
    EXPECT_EQ(BookShortNames[k - 1].ends_with("*") && !BookShortNames[k - 1].ends_with(" *"), isMarked) << k;
    EXPECT_FALSE(BookAbbrevs[k - 1].ends_with("*")) << k;
    EXPECT_LE(std::string(BookAbbrevs[k - 1]).size(), 20u);  // at most 10 characters of two bytes
    if (k > 1) {
      EXPECT_LT(BookStarts[k - 2], BookStarts[k - 1]);
    }
    EXPECT_GE(ChapterCounts[k - 1], 1);
  }
  EXPECT_EQ(BookStarts[0], 0);
}

}  // namespace
}  // namespace ormenta
