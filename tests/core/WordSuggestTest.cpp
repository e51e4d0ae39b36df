#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/words/WordIndex.h"
#include "core/words/WordSuggestions.h"
#include "fixtures/RealText.h"

namespace ormenta {
namespace {

const WordIndex& RealIndex() {
  static const WordIndex index = BuildWordIndex(testing::RealText());
  return index;
}

TEST(WordSuggest, MisspellingsFindTheWordsOfTheText) {
  struct Case {
    std::string_view typed;
    std::string_view first;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"Вифлием", "Вифлеем"},       // a letter changed
           {"вифлием", "Вифлеем"},       // names keep their capital
           {"Иерусалм", "Иерусалим"},    // a letter dropped
           {"Иеррусалим", "Иерусалим"},  // a letter added
           {"Иосфи", "Иосиф"},           // two letters swapped
           {"Авраам", "Авраама"},        // a word of the text: other words only
       }) {
    SCOPED_TRACE(std::string(c.typed));
    const auto s = SuggestWords(RealIndex(), c.typed);
    ASSERT_FALSE(s.empty());
    EXPECT_LE(s.size(), 3u);
    EXPECT_EQ(s.front(), c.first);
  }
}

TEST(WordSuggest, OneEditBeforeTwoThenMostFrequent) {
  // Вифлеем is one edit away; Вифлеема (more frequent) and Вифлееме two.
  EXPECT_EQ(SuggestWords(RealIndex(), "Вифлием"),
            (std::vector<std::string>{"Вифлеем", "Вифлеема", "Вифлееме"}));
}

// A search that matched case finds nothing for a word the text writes in the
// other case: that word comes first, then the close ones.
TEST(WordSuggest, TheWordInItsOtherCaseFirst) {
  using V = std::vector<std::string>;
  const auto lower = SuggestWords(RealIndex(), "господь", 3, true);
  ASSERT_GE(lower.size(), 2u);
  EXPECT_EQ(lower.front(), "Господь");
  EXPECT_EQ(std::count(lower.begin(), lower.end(), "Господь"), 1);
  // «Бог» stands in the text both ways: typed in capitals, the lower case first.
  EXPECT_EQ(SuggestWords(RealIndex(), "БОГ", 3, true).front(), "бог");
  EXPECT_EQ(SuggestWords(RealIndex(), "БОГ", 3, true)[1], "Бог");
  // Without matching case there is no other case to offer.
  EXPECT_NE(SuggestWords(RealIndex(), "господь").front(), "Господь");
  // A word the text does not hold offers close words only.
  EXPECT_EQ(SuggestWords(RealIndex(), "Вифлием", 3, true), (V{"Вифлеем", "Вифлеема", "Вифлееме"}));
}

TEST(WordSuggest, NothingForPhrasesOrFarWords) {
  EXPECT_TRUE(SuggestWords(RealIndex(), "свет мира").empty());
  EXPECT_TRUE(SuggestWords(RealIndex(), "").empty());
  EXPECT_TRUE(SuggestWords(RealIndex(), "щщщщщщщщщщщ").empty());
}

TEST(WordSuggest, EditDistance) {
  EXPECT_EQ(BoundedEditDistance("abc", "abc", 2), 0);
  EXPECT_EQ(BoundedEditDistance("abc", "acb", 2), 1);
  EXPECT_EQ(BoundedEditDistance("abc", "abxc", 2), 1);
  EXPECT_EQ(BoundedEditDistance("abc", "a", 2), 2);
  EXPECT_EQ(BoundedEditDistance("abcdef", "a", 2), 3);
  EXPECT_EQ(BoundedEditDistance("kitten", "sitting", 2), 3);
}

}  // namespace
}  // namespace ormenta
