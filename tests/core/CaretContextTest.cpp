/*
 * Checks what CaretContext::Prepare gives for a small two-verse text turned into CP1251: whether
 * the find-word and copy-verse menu items are on, their captions, and the word and verse stretch
 * it keeps. It also checks that TakeVerseCopy hands out the formatted verse only once. The fixture
 * fixes the tracked place at Быт. 1:1, and each preparation passes the two panel captions, which
 * by default match that place.
 */
#include <gtest/gtest.h>

#include "core/navigation/CaretContext.h"
#include "core/text/Cp1251.h"

namespace ormenta {
namespace {

class CaretContextTest : public ::testing::Test {
 protected:
  // text_ is built from bytes_; this works only because bytes_ is declared above text_ and so is
  // set up first.
  CaretContextTest()
      : bytes_(Utf8ToCp1251("\t\tБЫТИЕ\r\nГл.1\r\n\t1\tВ начале сотворил Бог небо и землю.\r\n"
                            "\t2\tЗемля же была Word безвидна.\r\n")),
        text_(bytes_) {
    place_.LastPlaceBook = "Быт.";
    // The chapter is blank-padded to three characters, yet the expected reference reads "Быт.1:1",
    // so the padding is dropped when the reference is built.
    place_.LastPlaceChapter = "1  ";
    place_.LastPlaceVerse = "1";
  }
  // Gives the first position of a UTF-8 phrase in the whole text, counted in CP1251 bytes, where
  // each Cyrillic letter is one byte; so At("Бог") + 3 is just past the word.
  int32_t At(std::string_view utf8) const {
    return text_.FindText(Utf8ToCp1251(utf8), 0, text_.TextLength());
  }
  CaretMenuState Prepare(int32_t c, std::string_view panel1 = "Гл.1  ", std::string_view panel2 = "Ст.1") {
    return context_.Prepare(text_, c, panel1, panel2, place_);
  }

  std::string bytes_;
  BibleText text_;
  PlaceTracker place_;
  CaretContext context_;
};

// A word is offered only when the caret is inside a Cyrillic word of more than one letter or right
// after one. A caret before a word, after a Latin word, after the one-letter "и", or at either end
// of the text turns the item off and leaves the bare caption.
TEST_F(CaretContextTest, TheWordBeforeTheCaret) {
  struct Case {
    const char* what;
    int32_t caret;
    bool enabled;
    std::string caption;
  } cases[] = {
      {"inside Бог", At("Бог") + 1, true, "Найти слово: \"Бог\""},
      {"right after Бог", At("Бог") + 3, true, "Найти слово: \"Бог\""},
      {"before a word", At("Бог"), false, "Найти слово:"},
      {"after a Latin word", At("Word") + 4, false, "Найти слово:"},
      {"after a one-letter word", At("и землю") + 1, false, "Найти слово:"},
      {"at the start of the text", 0, false, "Найти слово:"},
      {"at the end of the text", text_.TextLength(), false, "Найти слово:"},
  };
  for (const auto& c : cases) {
    const CaretMenuState state = Prepare(c.caret);
    EXPECT_EQ(state.findWordEnabled, c.enabled) << c.what;
    EXPECT_EQ(state.findWordCaption, c.caption) << c.what;
  }
  EXPECT_EQ(context_.CaretWord, "Бог");  // kept by the refusals after it
}

// The reference is offered while the caret is on the words of a verse, including just before its
// final full stop. It is not offered on the verse number, on the tab after it, between the stop
// and the CR, or on a header or heading line.
TEST_F(CaretContextTest, TheVerseAndItsReference) {
  struct Case {
    const char* what;
    int32_t caret;
    std::string_view panel1, panel2;
    std::string caption;
  } cases[] = {
      {"on the words", At("начале"), "Гл.1  ", "Ст.1", "Копировать стих: Быт.1:1"},
      {"on the verse number", At("\t1\t") + 1, "Гл.1  ", "Ст.1", "Копировать стих: "},
      {"on the tab before the words", At("\t1\t") + 2, "Гл.1  ", "Ст.1", "Копировать стих: "},
      {"at the end of the line", At(".\r\n\t2"), "Гл.1  ", "Ст.1", "Копировать стих: Быт.1:1"},
      {"before the CR", At(".\r\n\t2") + 1, "Гл.1  ", "Ст.1", "Копировать стих: "},
      {"on a header line", 3, "", "", "Копировать стих: "},
      {"on a heading line", At("Гл.1"), "Гл.1  ", "Ст.", "Копировать стих: "},
  };
  for (const auto& c : cases) {
    const CaretMenuState state = Prepare(c.caret, c.panel1, c.panel2);
    EXPECT_EQ(state.copyVerseCaption, c.caption) << c.what;
    // The item is on exactly when something follows the caption prefix, so each case's caption
    // also fixes its expected enabled state.
    EXPECT_EQ(state.copyVerseEnabled, c.caption.size() > std::string("Копировать стих: ").size()) << c.what;
  }
  Prepare(At("Гл.1"), "Гл.1  ", "Ст.");
  EXPECT_EQ(context_.CaretVerseText, "\nГл.");  // the stretch runs from the LF to the number
}

// Verses before a book's first heading have no chapter: no reference
// names them, so none is offered.
TEST_F(CaretContextTest, NoReferenceWithoutAChapter) {
  // An empty chapter refuses the copy even though the panel still shows "Гл.".
  place_.LastPlaceChapter = "";
  const CaretMenuState state = Prepare(At("начале"), "Гл.", "Ст.1");
  EXPECT_FALSE(state.copyVerseEnabled);
  EXPECT_EQ(context_.TakeVerseCopy(), std::nullopt);
}

// A copy reads "[book chapter:verse] words", with the padding, tabs and verse number left out. A
// second take gives nothing until Prepare runs again.
TEST_F(CaretContextTest, AVerseIsCopiedOncePerPreparation) {
  Prepare(At("сотворил"));
  EXPECT_EQ(context_.TakeVerseCopy(), "[Быт.1:1] В начале сотворил Бог небо и землю.");
  EXPECT_EQ(context_.TakeVerseCopy(), std::nullopt);
}

}  // namespace
}  // namespace ormenta
