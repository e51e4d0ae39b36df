/*
 * Checks BibleText's line table, byte access and bounded forward search on tiny texts, where a CR
 * LF ends a line but a final one starts no new line.
 */
#include <gtest/gtest.h>

#include "core/text/BibleText.h"

namespace ormenta {
namespace {

// Three lines: "ab", "" and "cde", each ended by CR LF.
constexpr std::string_view kSmall = "ab\r\n\r\ncde\r\n";

// CR and LF belong to the line they end, and position 11, the text's length, still maps to the
// last line. LineEnd stops before the CR LF, and At gives zero outside the text.
TEST(BibleText, LinesCountCrLfAsTwoCharacters) {
  const BibleText text(kSmall);
  EXPECT_EQ(text.TextLength(), 11);
  ASSERT_EQ(text.LineCount(), 3);
  struct Case {
    int32_t pos, line;
  } cases[] = {{0, 0}, {1, 0}, {2, 0} /*CR*/, {3, 0} /*LF*/, {4, 1},
               {5, 1}, {6, 2}, {9, 2},        {10, 2},       {11, 2}};
  for (const auto& c : cases) EXPECT_EQ(text.LineOf(c.pos), c.line) << "pos " << c.pos;
  EXPECT_EQ(text.LineStart(2), 6);
  EXPECT_EQ(text.LineEnd(0), 2);
  EXPECT_EQ(text.LineEnd(1), 4);
  EXPECT_EQ(text.LineEnd(2), 9);
  EXPECT_EQ(text.At(-1), '\0');
  EXPECT_EQ(text.At(11), '\0');
}

// A match must lie wholly in [start, start + length): from 1 over 7 the window ends at 8, one byte
// short of abc at 6.
TEST(BibleText, FindTextIsForwardCaseSensitiveAndStaysInItsRange) {
  const BibleText text("abcABCabc\r\n");
  struct Case {
    std::string_view pattern;
    int32_t start, length, found;
  } cases[] = {
      {"abc", 0, 11, 0},  {"abc", 1, 10, 6},   {"ABC", 0, 11, 3},
      {"Abc", 0, 11, -1}, {"abc", 1, 7, -1},  // match would end past the range
      {"abc", 1, 8, 6},   {"abc", 6, 1000, 6}, {"", 0, 11, -1},
      {"a", 11, 5, -1},   {"a", -1, 5, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text.FindText(c.pattern, c.start, c.length), c.found)
        << c.pattern << " from " << c.start << " over " << c.length;
  }
}

TEST(BibleText, EmptyTextHasOneEmptyLine) {
  const BibleText text("");
  EXPECT_EQ(text.LineCount(), 1);
  EXPECT_EQ(text.LineOf(0), 0);
  EXPECT_EQ(text.LineEnd(0), 0);
}

}  // namespace
}  // namespace ormenta
