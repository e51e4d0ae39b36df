#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/search/StemmedSearch.h"
#include "core/text/Cp1251.h"
#include "core/words/FleetingVowels.h"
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

// The lower-case forms (UTF-8) that "Все формы слова" finds for a word.
std::set<std::string> FormsFound(std::string_view word) {
  const FoundRefs m = StemmedSearch::Find(RealIndex(), FindRequest{word, false, -1, -1});
  std::set<std::string> forms;
  const BibleText& text = RealText();
  for (int32_t i = 0; i < m.Count(); ++i) {
    std::string w;
    for (int32_t p = m.FoundPlaces[i]; p < m.FoundPlaces[i] + m.FoundLengths[i]; ++p)
      w += LowerLetter(text.At(p));
    forms.insert(Cp1251ToUtf8(w));
  }
  return forms;
}

// Forms of one word on either side of a fleeting vowel: each finds the other.
TEST(FleetingVowels, EitherFormFindsTheOther) {
  struct Pair {
    std::string_view bare, reduced;
  };
  const Pair kPairs[] = {
      {"любовь", "любви"}, {"отец", "отца"},     {"день", "дня"},     {"церковь", "церкви"},
      {"лев", "льва"},     {"сон", "сна"},       {"ветер", "ветра"},  {"огонь", "огня"},
      {"конец", "конца"},  {"агнец", "агнца"},   {"гроб", "гробы"},   {"сердец", "сердца"},
      {"овец", "овцы"},    {"сестер", "сестры"}, {"земель", "земли"}, {"орел", "орла"},
      {"козел", "козла"},  {"купец", "купцы"},   {"песок", "песка"},  {"ковчег", "ковчега"},
  };
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(std::string(p.bare) + " / " + std::string(p.reduced));
    EXPECT_TRUE(FormsFound(p.bare).contains(std::string(p.reduced)));
    EXPECT_TRUE(FormsFound(p.reduced).contains(std::string(p.bare)));
  }
}

// Words that only look alike stay apart.
TEST(FleetingVowels, FalseFriendsStayApart) {
  struct Pair {
    std::string_view word, other;
  };
  const Pair kPairs[] = {
      {"мир", "мера"},   {"мир", "меру"},   {"город", "гордый"}, {"подол", "подле"},
      {"тем", "тьма"},   {"Евер", "евреи"}, {"ров", "рев"},      {"день", "дно"},
      {"одень", "одна"}, {"сон", "сын"},    {"лев", "лов"},      {"день", "дань"},
  };
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(std::string(p.word) + " / " + std::string(p.other));
    ASSERT_FALSE(FormsFound(p.word).empty());
    ASSERT_FALSE(FormsFound(p.other).empty());
    EXPECT_FALSE(FormsFound(p.word).contains(std::string(p.other)));
    EXPECT_FALSE(FormsFound(p.other).contains(std::string(p.word)));
  }
}

// The forms of each stem group the fleeting-vowel rule made, one line each:
// the two stems and the forms of the group. ORMENTA_FLEETING_MERGES names a
// file to write them to, for reading through.
TEST(FleetingVowels, MergesOverTheWholeText) {
  const WordIndex& index = RealIndex();
  const auto merges = index.FleetingVowelMerges();
  std::string listing;
  for (const FleetingVowelPair& pair : merges) {
    listing += index.Stem(pair.full) + " / " + index.Stem(pair.reduced) + ":";
    for (const int32_t f : index.FormsOfStem(index.Stem(pair.full)))
      listing += " " + Cp1251ToUtf8(index.Forms()[f].text);
    listing += "\n";
  }
  if (const char* out = std::getenv("ORMENTA_FLEETING_MERGES")) std::ofstream(out) << listing;
  EXPECT_GT(merges.size(), 0u);
}

}  // namespace
}  // namespace ormenta
