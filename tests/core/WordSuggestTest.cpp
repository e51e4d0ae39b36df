#include <gtest/gtest.h>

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
