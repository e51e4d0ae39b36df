// The find dialog's rules that need no window: which typed texts start a
// search, how the text is put into the code page, the commentary search.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/search/CommentarySearch.h"
#include "core/search/SearchCommand.h"
#include "core/search/SearchText.h"
#include "core/text/Cp1251.h"

namespace ormenta {
namespace {

TEST(SearchCommand, RefusedTexts) {
  struct Case {
    const char* text;
    bool refused;
  } cases[] = {
      {"", true},
      {"и", true},  // one character
      {"Ё", true},  // one character of two UTF-8 bytes
      {"и ", false},
      {"Гл", true},
      {"гл.", true},
      {"  гл.  ", true},  // blanks are trimmed for this
                          // test only
      {"\tПс\t", true},
      {"ПС.", true},
      {"пС", true},
      {"Гл.1", false},
      {"Пс..", false},
      {"Гл ", true},
      {"3 Цар", true},  // a digit first
      {"1", true},
      {" 3 Цар", false},  // the leading blank keeps it
      {"Бог", false},
      {"Бог日", false},  // searched, and finds nothing
      {" ", true},
      {"  ", false},  // two blanks are two characters
  };
  for (const auto& c : cases) EXPECT_EQ(RefusedSearchText(c.text), c.refused) << '"' << c.text << '"';
}

TEST(SearchCommand, ChoosesTheSearchByTheOpenWindows) {
  struct Case {
    const char* text;
    bool mainVisible, tolkovShown;
    SearchCommand expected;
  } cases[] = {
      {"Бог", true, false, SearchCommand::kBibleSearch},
      {"Бог", true, true, SearchCommand::kCommentarySearch},
      {"Бог", false, true, SearchCommand::kBibleSearch},  // main window in the tray
      {"Бог", false, false, SearchCommand::kBibleSearch},
      {"гл.", true, true, SearchCommand::kNone},
      {"2 Пет", true, false, SearchCommand::kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(B1ClickCommand(c.text, c.mainVisible, c.tolkovShown), c.expected)
        << c.text << ' ' << c.mainVisible << c.tolkovShown;
  }
}

TEST(SearchText, CodePageOrNothing) {
  struct Case {
    const char* utf8;
    std::optional<std::string> bytes;
  } cases[] = {
      {"Бог", Utf8ToCp1251("Бог")},
      {" всё, «Ё» — №1? ", Utf8ToCp1251(" всё, «Ё» — №1? ")},
      {"Что?", "\xD7\xF2\xEE?"},
      {"Что日", std::nullopt},       // CJK
      {"café", std::nullopt},        // Latin letter with an accent
      {"Бог😀", std::nullopt},        // outside the basic plane
      {"ab\xE2\x82", std::nullopt},  // cut sequence
      {"\xFF"
       "ab",
       std::nullopt},  // not UTF-8
  };
  for (const auto& c : cases) EXPECT_EQ(SearchTextBytes(c.utf8), c.bytes) << c.utf8;
}

TEST(CommentarySearch, NextOccurrenceAfterTheSelection) {
  const std::u16string text = u"Бог есть любовь. бог. Бог и Бог";
  struct Case {
    const char* what;
    int32_t selStart, selLength;
    std::optional<int32_t> found;
  } cases[] = {
      {"nothing selected, caret anywhere", 20, 0, 0},
      {"after the first match", 0, 3, 22},
      {"case counts", 3, 0, 0},
      {"after the second", 22, 3, 28},
      {"after the last", 28, 3, std::nullopt},
      {"selection reaching past the end", 30, 5, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FindPril(text, u"Бог", c.selStart, c.selLength), c.found) << c.what;
  EXPECT_EQ(FindPril(text, u"бог", 0, 0), 17);
  EXPECT_EQ(FindPril(text, u"БОГ", 0, 0), std::nullopt);
}

TEST(CommentarySearch, QuestionWhenNotFound) {
  EXPECT_EQ(FindPrilQuestion("агнец"), "Текст \"агнец\" не найден. Продолжить диалог?");
}

}  // namespace
}  // namespace ormenta
