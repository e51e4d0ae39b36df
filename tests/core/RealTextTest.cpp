// Figures that must hold for the embedded text; the constant tables are
// derived again from its header, heading and verse lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/navigation/ChapterSteps.h"
#include "core/text/BookCatalogue.h"
#include "core/text/Cp1251.h"
#include "core/text/EmbeddedTexts.h"
#include "core/text/TextGrammar.h"
#include "fixtures/RealText.h"

namespace ormenta {
namespace {

using testing::RealText;

enum class Kind { Blank, Header, Psalm151, Preface, Heading, Verse, Other };

Kind Classify(std::string_view line) {
  if (line.empty()) return Kind::Blank;
  if (line.starts_with("\t\t"))
    return line.starts_with(Utf8ToCp1251("\t\t[Псалом")) ? Kind::Psalm151 : Kind::Header;
  if (line == Utf8ToCp1251("Предисловие:")) return Kind::Preface;
  if (line.starts_with(kChapterMarker) || line.starts_with(kPsalmMarker)) return Kind::Heading;
  if (line.size() > 1 && line[0] == '\t' && IsDigit(line[1])) return Kind::Verse;
  return Kind::Other;
}

struct Derived {
  std::vector<int32_t> bookStarts;
  std::vector<int> chapterCounts;
  std::vector<int> verseCounts;
  int verseLines = 0, blankAfterNumber = 0, others = 0;
};

const Derived& Derive() {
  static const Derived derived = [] {
    Derived d;
    const BibleText& text = RealText();
    bool inChapter = false;
    for (int32_t l = 0; l < text.LineCount(); ++l) {
      const std::string_view line =
          text.Bytes().substr(text.LineStart(l), text.LineEnd(l) - text.LineStart(l));
      switch (Classify(line)) {
        case Kind::Header:
          d.bookStarts.push_back(text.LineStart(l));
          d.chapterCounts.push_back(0);
          inChapter = false;
          break;
        case Kind::Psalm151:
        case Kind::Preface:
          inChapter = false;
          break;
        case Kind::Heading:
          ++d.chapterCounts.back();
          d.verseCounts.push_back(0);
          inChapter = true;
          break;
        case Kind::Verse:
          ++d.verseLines;
          if (line.find(" \t") != std::string_view::npos && line.find(" \t") < 6) ++d.blankAfterNumber;
          if (inChapter) ++d.verseCounts.back();
          break;
        case Kind::Blank:
          break;
        case Kind::Other:
          ++d.others;
          break;
      }
    }
    return d;
  }();
  return derived;
}

TEST(RealText, SizeLinesAndCharacters) {
  const BibleText& text = RealText();
  EXPECT_EQ(text.TextLength(), 4224282);
  EXPECT_EQ(text.LineCount(), 38608);
  EXPECT_TRUE(text.Bytes().ends_with("\r\n"));
  for (char c : text.Bytes()) {
    const auto u = static_cast<unsigned char>(c);
    ASSERT_TRUE(u >= 0x20 || c == '\t' || c == '\r' || c == '\n') << "control byte " << int(u);
  }
  EXPECT_EQ(Derive().others, 0) << "lines outside the grammar";
  EXPECT_EQ(Derive().verseLines, 37093);
  EXPECT_EQ(Derive().blankAfterNumber, 355);
}

// The line table made at build time is the one the text itself gives.
TEST(RealText, BuiltLineTableEqualsTheText) {
  const auto built = EmbeddedBibleLineStarts();
  const auto scanned = RealText().LineStarts();
  ASSERT_EQ(built.size(), scanned.size());
  EXPECT_TRUE(std::equal(built.begin(), built.end(), scanned.begin()));
  EXPECT_EQ(BibleText(EmbeddedBible(), built).LineEnd(100), RealText().LineEnd(100));
}

TEST(RealText, BookTablesEqualTheText) {
  const Derived& d = Derive();
  ASSERT_EQ(d.bookStarts.size(), static_cast<size_t>(kBookCount));
  for (int k = 0; k < kBookCount; ++k) {
    EXPECT_EQ(BookStarts[k], d.bookStarts[k]) << "book " << k + 1;
    EXPECT_EQ(ChapterCounts[k], d.chapterCounts[k]) << "book " << k + 1;
  }
  ASSERT_EQ(d.verseCounts.size(), static_cast<size_t>(kChapterTotal));
  for (int i = 0; i < kChapterTotal; ++i)
    EXPECT_EQ(VerseCounts[i], d.verseCounts[i]) << "chapter entry " << i;
}

TEST(RealText, EdgePlacesOfTheText) {
  const BibleText& text = RealText();
  EXPECT_EQ(text.At(0), '\t');
  EXPECT_EQ(Cp1251ToUtf8(text.Bytes().substr(2, 5)), "БЫТИЕ");
  // Every book starts with TAB TAB, and the line before it is blank.
  for (int k = 1; k < kBookCount; ++k) {
    EXPECT_EQ(text.Bytes().substr(BookStarts[k], 2), "\t\t");
    EXPECT_EQ(text.Bytes().substr(BookStarts[k] - 4, 4), "\r\n\r\n");
  }
  // A verse number with a blank after it (book 19): number after the first TAB.
  const int32_t judith = BookStarts[18];
  const int32_t verse = text.FindText("\t1 \t", judith, 1000);
  ASSERT_GT(verse, judith);
  // Book 27: the preface comes before the heading of chapter 1.
  const int32_t sirach = BookStarts[26];
  const int32_t preface = testing::FindUtf8(text, "Предисловие:", sirach);
  const int32_t firstVerse = text.FindText("\t1\t", sirach, 100000);
  const int32_t chapter1 = text.FindText(kChapterMarker, sirach, 100000);
  EXPECT_LT(preface, firstVerse);
  EXPECT_LT(firstVerse, chapter1);
  // Seven verses follow the psalm 151 heading, up to the next book.
  const int32_t psalm151 = testing::FindUtf8(text, "\t\t[Псалом", BookStarts[21]);
  const int32_t afterLine = text.LineStart(text.LineOf(psalm151) + 1);
  const int32_t proverbs = BookStarts[22];
  EXPECT_EQ(text.LineOf(proverbs) - text.LineOf(afterLine), 8);  // seven verses and the blank line
  // The end position lies in the last line.
  EXPECT_EQ(text.LineOf(text.TextLength() - kEndOffset), text.LineCount() - 1);
}

}  // namespace
}  // namespace ormenta
