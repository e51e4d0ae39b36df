#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/search/BibleSearch.h"
#include "core/search/BookDistribution.h"
#include "core/search/StemmedSearch.h"
#include "core/text/Cp1251.h"
#include "core/words/WordIndex.h"
#include "core/words/WordLetters.h"
#include "fixtures/RealText.h"

namespace ormenta {
namespace {

using testing::RealText;

const WordIndex& RealIndex() {
  static const WordIndex index = BuildWordIndex(RealText());
  return index;
}

FoundRefs AllForms(std::string_view word, bool matchCase = false, int from = -1, int to = -1) {
  return StemmedSearch::Find(RealIndex(), FindRequest{word, matchCase, from, to});
}

// The word form found at each match, lower case, UTF-8, with its count.
std::map<std::string, int> FormsFound(const FoundRefs& m) {
  std::map<std::string, int> forms;
  const BibleText& text = RealText();
  for (int32_t i = 0; i < m.Count(); ++i) {
    std::string word;
    for (int32_t p = m.FoundPlaces[i]; p < m.FoundPlaces[i] + m.FoundLengths[i]; ++p)
      word += LowerLetter(text.At(p));
    ++forms[Cp1251ToUtf8(word)];
  }
  return forms;
}

// Counted over the text converted to UTF-8, as whole words ignoring case, with
// a regular expression outside this program.
struct Counted {
  std::string_view typed;
  std::map<std::string, int> forms;
};
// The forms of «свет» and how often each stands in the text.
const std::map<std::string, int> kSvetForms = {
    {"свет", 140}, {"света", 45},   {"свету", 8},   {"светом", 20}, {"свете", 18},
    {"светов", 1}, {"светила", 10}, {"светило", 4}, {"светил", 2},  {"светить", 6},
    {"светит", 4}, {"светя", 1},    {"светили", 1}, {"светись", 1}, {"светились", 1}};
const Counted kCounted[] = {
    {"свет", kSvetForms},
    {"Светом", kSvetForms},  // any form finds the same
    {"вода",
     {{"вода", 99},
      {"воды", 256},
      {"воду", 117},
      {"водою", 113},
      {"вод", 78},
      {"водами", 12},
      {"воде", 47},
      {"водах", 30},
      {"водам", 10},
      {"водил", 7},
      {"водить", 7},
      {"водит", 1},
      {"води", 2},
      {"водят", 1},
      {"водятся", 1},
      {"водили", 1},
      {"водитесь", 1}}},
    // A fleeting vowel: «любви», «агнца» are forms of the same words.
    {"любовь", {{"любовь", 72}, {"любовью", 23}, {"любви", 80}}},
    {"любви", {{"любовь", 72}, {"любовью", 23}, {"любви", 80}}},
    {"бог",
     {{"бог", 1915},
      {"бога", 1137},
      {"богу", 473},
      {"богом", 271},
      {"боге", 48},
      {"боги", 58},
      {"богов", 116},
      {"богам", 93},
      {"богами", 21},
      {"богах", 2}}},
    {"агнец",
     {{"агнец", 26},
      {"агнца", 54},
      {"агнцу", 4},
      {"агнцев", 76},
      {"агнцем", 7},
      {"агнцами", 1},
      {"агнцы", 3},
      {"агнцам", 1}}},
};

TEST(StemmedSearch, FindsEveryFormCountedInTheText) {
  for (const Counted& c : kCounted) {
    SCOPED_TRACE(std::string(c.typed));
    const FoundRefs m = AllForms(c.typed);
    EXPECT_EQ(FormsFound(m), c.forms);
    EXPECT_FALSE(m.Incomplete());
  }
}

TEST(StemmedSearch, MatchCaseKeepsTheCapitalOfTheTypedWord) {
  // Counted as above: the capitalised and the lower-case forms of "бог".
  int capital = 0, lower = 0;
  for (const auto& [form, n] : FormsFound(AllForms("Бог", true))) capital += n;
  for (const auto& [form, n] : FormsFound(AllForms("бог", true))) lower += n;
  EXPECT_EQ(capital, 3775);
  EXPECT_EQ(lower, 359);
}

// Each match lies where the plain search finds the stem, with the same list
// line; the mark covers the whole word form.
TEST(StemmedSearch, LinesAndPlacesAreThoseOfThePlainSearch) {
  for (auto [typed, stem] :
       {std::pair{"свет", "свет"}, std::pair{"вода", "вод"}, std::pair{"любовь", "люб"}}) {
    SCOPED_TRACE(typed);
    const FoundRefs m = AllForms(typed);
    BibleSearch plain;
    plain.Find(RealText(), FindRequest{stem, false, -1, -1});
    ASSERT_GT(m.Count(), 0);
    for (int32_t i = 0; i < m.Count(); ++i) {
      const auto at = std::lower_bound(plain.Result().FoundPlaces.begin(), plain.Result().FoundPlaces.end(),
                                       m.FoundPlaces[i]);
      ASSERT_TRUE(at != plain.Result().FoundPlaces.end() && *at == m.FoundPlaces[i]);
      EXPECT_EQ(m.Line(i),
                plain.Result().Line(static_cast<int32_t>(at - plain.Result().FoundPlaces.begin())));
      const int32_t end = m.FoundPlaces[i] + m.FoundLengths[i];
      EXPECT_FALSE(IsWordLetter(RealText().At(m.FoundPlaces[i] - 1)));
      EXPECT_FALSE(IsWordLetter(RealText().At(end)));
    }
  }
  EXPECT_EQ(AllForms("свет").Caption(), "262 совпадения (все формы)");
}

TEST(StemmedSearch, RangeOfBooksIsThatOfThePlainSearch) {
  const FoundRefs all = AllForms("свет");
  const FoundRefs gospels = AllForms("свет", false, 50, 53);  // Мф. .. Ин.
  std::vector<int32_t> expected;
  for (int32_t i = 0; i < all.Count(); ++i) {
    if (all.Ref(i).book >= 51 && all.Ref(i).book <= 54) expected.push_back(all.FoundPlaces[i]);
  }
  EXPECT_EQ(gospels.FoundPlaces, expected);
  EXPECT_EQ(AllForms("свет", false, 76, 0).Count(), 0);  // a start after the end
}

TEST(StemmedSearch, SeveralWordsFindThemInARow) {
  const BibleText& text = RealText();
  const FoundRefs m = AllForms("свет мира");
  ASSERT_GT(m.Count(), 0);
  for (int32_t i = 0; i < m.Count(); ++i) {
    const std::string found = Cp1251ToUtf8(text.Bytes().substr(m.FoundPlaces[i], m.FoundLengths[i]));
    EXPECT_TRUE(found.find("мир") != std::string::npos) << found;
  }
  EXPECT_EQ(AllForms("свет нетакогослова").Count(), 0);
}

TEST(StemmedSearch, NothingForTextWithoutWordsOrOutsideTheCodePage) {
  EXPECT_EQ(AllForms("--").Count(), 0);
  EXPECT_EQ(AllForms("свет😀").Count(), 0);
  EXPECT_EQ(AllForms("нетакогослова").Count(), 0);
}

// The chart's bars are the list's lines per book.
TEST(BookDistribution, CountsEqualTheListPerBook) {
  const FoundRefs m = AllForms("вода");
  const BookDistribution d = DistributeByBook(m);
  std::map<std::string, int> perAbbrev;
  for (int32_t i = 0; i < m.Count(); ++i) {
    const std::string line = m.Line(i);
    ++perAbbrev[std::string(BookAbbrevs[m.Ref(i).book - 1])];
    EXPECT_TRUE(line.starts_with(std::string(BookAbbrevs[m.Ref(i).book - 1]) + " "));
  }
  int total = 0;
  for (int k = 1; k <= kBookCount; ++k) {
    const auto it = perAbbrev.find(std::string(BookAbbrevs[k - 1]));
    EXPECT_EQ(d.counts[k - 1], it == perAbbrev.end() ? 0 : it->second) << BookAbbrevs[k - 1];
    total += d.counts[k - 1];
    if (d.counts[k - 1] > 0) {
      EXPECT_EQ(m.Ref(d.firstLine[k - 1]).book, k);
      if (d.firstLine[k - 1] > 0) {
        EXPECT_NE(m.Ref(d.firstLine[k - 1] - 1).book, k);
      }
    } else {
      EXPECT_EQ(d.firstLine[k - 1], -1);
    }
  }
  EXPECT_EQ(total, m.Count());
  EXPECT_EQ(d.largest, *std::max_element(d.counts.begin(), d.counts.end()));

  BibleSearch plain;
  plain.Find(RealText(), FindRequest{"Вифлеем", true, -1, -1});
  const BookDistribution p = DistributeByBook(plain.Result());
  int plainTotal = 0;
  for (int32_t c : p.counts) plainTotal += c;
  EXPECT_EQ(plainTotal, plain.Result().Count());
}

TEST(BookDistribution, NonCanonicalBooks) {
  std::vector<int> marked;
  for (int k = 1; k <= kBookCount; ++k) {
    if (IsNonCanonicalBook(k)) marked.push_back(k);
  }
  EXPECT_EQ(marked, (std::vector<int>{17, 18, 19, 26, 27, 31, 32, 47, 48, 49, 50}));
}

}  // namespace
}  // namespace ormenta

namespace ormenta {
namespace {

// Matches on header lines and before a book's first verse: the lines are those
// the scan of the plain search gives (a header match clears the verse).
TEST(StemmedSearch, HeaderLinesListedAsThePlainSearchListsThem) {
  const std::string bytes = Utf8ToCp1251(
      "\t\tСВЕТ\r\nГл.1\r\n\t1\tсвет\r\n\t2\tтьма\r\n\r\n"
      "\t\tКНИГА СВЕТА\r\nПредисловие: свету\r\n\t3\tсвета\r\nГл.1\r\n\t1\tсвет\r\n");
  const BibleText text(bytes);
  const std::vector<int32_t> starts = {0, static_cast<int32_t>(bytes.find("\t\t\xCA"))};
  const WordIndex index = BuildWordIndex(text, starts);
  for (bool matchCase : {false, true}) {
    const FoundRefs m = StemmedSearch::Find(index, FindRequest{matchCase ? "Свет" : "свет", false, -1, -1});
    BibleSearch plain(starts);
    plain.Find(text, FindRequest{"свет", false, -1, -1});
    ASSERT_EQ(m.FoundPlaces, plain.Result().FoundPlaces);
    for (int32_t i = 0; i < m.Count(); ++i) EXPECT_EQ(m.Line(i), plain.Result().Line(i)) << i;
    // The preface before the first heading: no chapter, a verse only once one is passed.
    ASSERT_EQ(m.Count(), 6);
    EXPECT_EQ(m.Line(3), "Исх. :");
    EXPECT_EQ(m.Line(4), "Исх. :3");
  }
}

}  // namespace
}  // namespace ormenta
