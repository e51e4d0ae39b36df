/*
 * Checks that PlaceTracker::ShowPlace turns a caret position in the real text into book, chapter
 * and verse panels, plus a flag saying whether the place is complete. The same case list runs over
 * whole text lines and over lines wrapped to a fixed width, so the place named must not depend on
 * how the pane breaks lines. Positions are found by searching the text from BookStarts for
 * headings and tab-framed verse numbers, never by fixed offsets. One test drives a single tracker
 * through several calls to check the Place and LastPlace fields it keeps between them.
 */
#include <gtest/gtest.h>

#include "core/text/BookCatalogue.h"
#include "core/text/Cp1251.h"
#include "core/text/PlaceTracker.h"
#include "fixtures/FixedWidthLines.h"
#include "fixtures/RealText.h"

namespace ormenta {
namespace {

using testing::FindUtf8;
using testing::FixedWidthLines;
using testing::RealText;

// Start of the line "TAB verse TAB" of a chapter, found as the go-to dialog finds it.
int32_t VerseLine(int book, std::string_view heading, std::string_view verse) {
  // BookStarts is indexed from zero, so book 1 searches from BookStarts[0]. The heading is found
  // first, so the verse search over the rest of the text from there lands in that chapter and not
  // in an earlier one with the same number. The verse is turned into CP1251 bytes before FindText
  // compares it.
  const BibleText& text = RealText();
  const int32_t h = FindUtf8(text, heading, BookStarts[book - 1]);
  return text.FindText(Utf8ToCp1251(verse), h, text.TextLength() - h);
}

// One expectation: what labels failure messages, caret is the byte position given to ShowPlace,
// and the rest is the expected result.
struct PlaceCase {
  const char* what;
  int32_t caret;
  bool complete;
  std::string panel0, panel1, panel2;
};

void ExpectPlaces(const PaneLines& lines, const std::vector<PlaceCase>& cases) {
  for (const auto& c : cases) {
    // A fresh tracker per case, so no case sees state left by the case before.
    PlaceTracker tracker;
    const PlaceShown shown = tracker.ShowPlace(RealText(), lines, c.caret);
    EXPECT_EQ(shown.complete, c.complete) << c.what;
    EXPECT_EQ(shown.panel0, c.panel0) << c.what;
    EXPECT_EQ(shown.panel1, c.panel1) << c.what;
    EXPECT_EQ(shown.panel2, c.panel2) << c.what;
  }
}

std::vector<PlaceCase> Cases() {
  const BibleText& text = RealText();
  const int32_t esther417 = VerseLine(20, "Гл.4", "\t17\t");
  // BookStarts[21] is book 22, the Psalms; verse 3 of psalm 151 is searched within 10000 bytes
  // after its bracketed heading.
  const int32_t psalm151 = FindUtf8(text, "\t\t[Псалом", BookStarts[21]);
  const int32_t psalm151v3 = text.FindText("\t3\t", psalm151, 10000);
  // The chapter panel is padded with blanks to six characters when it carries a number ("Гл.1"
  // gets two blanks, "Пс.118" none). An incomplete place leaves the chapter and verse panels
  // empty, and a heading line shows "Ст." with no number.
  return {
      {"Genesis 1:3, words", VerseLine(1, "Гл.1", "\t3\t") + 10, true, "Быт.", "Гл.1  ", "Ст.3"},
      {"Genesis 1:3, on its tab", VerseLine(1, "Гл.1", "\t3\t"), true, "Быт.", "Гл.1  ", "Ст.3"},
      {"Genesis 12 heading", FindUtf8(text, "Гл.12") + 2, true, "Быт.", "Гл.12 ", "Ст."},
      {"Exodus header", BookStarts[1] + 3, false, "Исх.", "", ""},
      {"blank line ending Genesis", BookStarts[1] - 2, true, "Быт.", "Гл.50 ", "Ст.26"},
      {"Psalm 23:4", VerseLine(22, "Пс.23", "\t4\t") + 5, true, "Пс.", "Пс.23 ", "Ст.4"},
      {"Psalm 118:176", VerseLine(22, "Пс.118", "\t176\t") + 6, true, "Пс.", "Пс.118", "Ст.176"},
      {"Psalm 151:3", psalm151v3 + 4, true, "Пс.", "Пс.150", "Ст.3"},
      {"Psalm 151 heading", psalm151 + 5, false, "Пс.", "", ""},
      {"Habakkuk 2:15", VerseLine(42, "Гл.2", "\t15\t") + 4, true, "Авв.", "Гл.2  ", "Ст.15"},
      {"Sirach preface label", FindUtf8(text, "Предисловие:", BookStarts[26]) + 3, false, "Сир.", "", ""},
      // The preface stands before chapter 1: no chapter is named there.
      {"Sirach preface verse 3", text.FindText("\t3\t", BookStarts[26], 10000) + 4, true, "Сир.", "Гл.",
       "Ст.3"},
      {"Sirach 1:1", VerseLine(27, "Гл.1", "\t1\t") + 4, true, "Сир.", "Гл.1  ", "Ст.1"},
      {"Judith 2:12, blank after number", VerseLine(19, "Гл.2", "\t12 \t") + 6, true, "Иудифь", "Гл.2  ",
       "Ст.12"},
      {"Esther 4:17, near its end", text.LineEnd(text.LineOf(esther417)) - 3, true, "Есф.", "Гл.4  ",
       "Ст.17"},
      {"last character of the text", text.TextLength() - 1, true, "Откр.", "Гл.22 ", "Ст.21"},
  };
}

TEST(PlaceTracker, NamesThePlaceOnUnwrappedLines) {
  ExpectPlaces(TextLines(RealText()), Cases());
}

// Width 17 splits most lines, so a caret often lies in a pane line that does not start its text
// line.
TEST(PlaceTracker, NamesThePlaceOnNarrowWrappedLines) {
  ExpectPlaces(FixedWidthLines(RealText(), 17), Cases());
}

TEST(PlaceTracker, HeaderLineKeepsTheLastCompletePlace) {
  const BibleText& text = RealText();
  const TextLines lines(text);
  PlaceTracker tracker;
  // The caret is 4 bytes into Genesis 50:26, a complete place.
  tracker.ShowPlace(text, lines, VerseLine(1, "Гл.50", "\t26\t") + 4);
  EXPECT_EQ(tracker.PlaceVerse, "26");
  // On the Exodus header the current place moves to Exodus chapter 1 but keeps verse 26, while the
  // LastPlace copies keep Genesis 50:26; the chapter copy carries a trailing blank.
  const PlaceShown shown = tracker.ShowPlace(text, lines, BookStarts[1]);
  EXPECT_FALSE(shown.complete);
  EXPECT_EQ(tracker.PlaceBook, "Исх.");
  EXPECT_EQ(tracker.PlaceChapter, "1");
  EXPECT_EQ(tracker.PlaceVerse, "26");
  EXPECT_EQ(tracker.LastPlaceBook, "Быт.");
  EXPECT_EQ(tracker.LastPlaceChapter, "50 ");
  EXPECT_EQ(tracker.LastPlaceVerse, "26");
  // A heading line empties the verse, and the copies follow.
  tracker.ShowPlace(text, lines, FindUtf8(text, "Гл.12"));
  EXPECT_EQ(tracker.PlaceVerse, "");
  EXPECT_EQ(tracker.LastPlaceVerse, "");
  EXPECT_EQ(tracker.LastPlaceChapter, "12 ");
}

// While the main window is created the pane is still empty.
TEST(PlaceTracker, AnEmptyTextIsTheFirstBookWithoutChapterOrVerse) {
  // A text of no bytes: position 0 still names book 1, with no chapter or verse number.
  const BibleText empty{std::string_view()};
  PlaceTracker tracker;
  const PlaceShown shown = tracker.ShowPlace(empty, TextLines(empty), 0);
  EXPECT_EQ(shown.book, 1);
  EXPECT_EQ(shown.panel0, "Быт.");
  EXPECT_EQ(shown.panel1, "Гл.");
  EXPECT_EQ(shown.panel2, "Ст.");
  EXPECT_EQ(tracker.PlaceChapter, "");
  EXPECT_EQ(tracker.PlaceVerse, "");
}

TEST(PlaceTracker, WrappedAndUnwrappedWalksAgreeAcrossTheText) {
  const BibleText& text = RealText();
  const TextLines unwrapped(text);
  // Two trackers keep their state through the whole walk, one per line layout; 23 is a different
  // width from the case tests.
  const FixedWidthLines wrapped(text, 23);
  PlaceTracker a, b;
  // A step of 211 bytes samples positions all through the text; ASSERT stops at the first position
  // where the two layouts disagree and prints it.
  for (int32_t pos = 0; pos < text.TextLength(); pos += 211) {
    const PlaceShown x = a.ShowPlace(text, unwrapped, pos);
    const PlaceShown y = b.ShowPlace(text, wrapped, pos);
    ASSERT_EQ(x.complete, y.complete) << pos;
    ASSERT_EQ(x.panel0 + x.panel1 + x.panel2, y.panel0 + y.panel1 + y.panel2) << pos;
    ASSERT_EQ(a.PlaceVerse, b.PlaceVerse) << pos;
  }
}

}  // namespace
}  // namespace ormenta
