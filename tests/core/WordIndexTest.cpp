#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>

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

TEST(WordIndex, SmallTextWordsPositionsAndCounts) {
  // Header, heading, verse lines in the text's grammar (cp1251 bytes).
  const std::string bytes =
      Utf8ToCp1251("\t\tКНИГА\r\nГл.1\r\n\t1\tСвет и свет, по-светлому.\r\n\t2\tСвета нет; СВЕТ.\r\n");
  const BibleText text(bytes);
  const std::vector<int32_t> starts = {0};
  const WordIndex index = BuildWordIndex(text, starts);
  const auto id = [&index](std::string_view utf8) { return index.FormId(Utf8ToCp1251(utf8)); };

  ASSERT_GE(id("свет"), 0);
  EXPECT_EQ(index.Forms()[id("свет")].count, 3);
  EXPECT_EQ(index.Forms()[id("свет")].capitals, 2);
  EXPECT_EQ(index.Display(id("свет")), "Свет");  // written with a capital more often than not
  EXPECT_EQ(id("гл"), -1);                       // the heading marker is no word
  EXPECT_GE(id("по"), 0);                        // a hyphen ends a word
  EXPECT_GE(id("светлому"), 0);
  std::vector<int32_t> places;
  for (int32_t t : index.Occurrences(id("свет"))) places.push_back(index.Tokens()[t].pos);
  std::vector<int32_t> expected;
  for (int32_t p = 0; (p = text.FindText(Utf8ToCp1251("вет"), p, text.TextLength() - p)) >= 0; ++p) {
    expected.push_back(p - 1);
  }
  for (int32_t p = 0; (p = text.FindText(Utf8ToCp1251("ВЕТ"), p, text.TextLength() - p)) >= 0; ++p) {
    expected.push_back(p - 1);
  }
  // "Света" and "светлому" are other forms.
  expected.erase(std::remove_if(expected.begin(), expected.end(),
                                [&](int32_t p) {
                                  return text.At(p + 4) == Utf8ToCp1251("а")[0] ||
                                         text.At(p + 4) == Utf8ToCp1251("л")[0];
                                }),
                 expected.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(places, expected);
  // Forms of one stem.
  const auto forms = index.FormsOfStem(index.Stem(index.Forms()[id("свет")].stem));
  EXPECT_EQ(forms.size(), 2u);  // свет, света
}

// Every token is a whole word of the real text, in text order, and the
// occurrences of every form add up to the tokens.
TEST(WordIndex, RealTextTokensAreWholeWords) {
  const BibleText& text = RealText();
  const WordIndex& index = RealIndex();
  int32_t previous = -1;
  std::size_t occurrences = 0;
  for (const auto& form : index.Forms()) occurrences += static_cast<std::size_t>(form.count);
  EXPECT_EQ(occurrences, index.Tokens().size());
  for (const auto& token : index.Tokens()) {
    ASSERT_GT(token.pos, previous);
    const int32_t length = index.Forms()[token.Form()].length;
    ASSERT_EQ(token.Capital(), IsCapitalLetter(text.At(token.pos)));
    const std::string_view letters = text.Bytes().substr(token.pos, length);
    ASSERT_EQ(letters.size(), static_cast<std::size_t>(length));
    ASSERT_FALSE(token.pos > 0 && (static_cast<unsigned char>(text.At(token.pos - 1)) >= 0xC0));
    ASSERT_FALSE(static_cast<unsigned char>(text.At(token.pos + length)) >= 0xC0);
    previous = token.pos;
  }
}

TEST(WordIndex, BuiltOnAnotherThreadEqualsBuiltHere) {
  WordIndex* built = nullptr;
  std::thread worker([&built] { built = new WordIndex(BuildWordIndex(RealText())); });
  worker.join();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->Tokens().size(), RealIndex().Tokens().size());
  EXPECT_EQ(built->Forms().size(), RealIndex().Forms().size());
  delete built;
}

}  // namespace
}  // namespace ormenta
