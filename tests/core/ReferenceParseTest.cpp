/*
 * Checks how typed references are read and where they lead in the real text. ParseReference turns
 * a field's text into a found Reference, an error message or an empty status. LocateReference and
 * LocateJump place a Reference in the BibleText given by RealText, and CompleteBookName offers
 * catalogue names for a typed start. The loops are driven by the catalogue tables, so every book
 * is tried, and each name or completion is fed back through ParseReference to confirm it leads to
 * its own book.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/navigation/ChapterSteps.h"
#include "core/references/BookCompletion.h"
#include "core/references/ParseReference.h"
#include "core/references/ReferenceJump.h"
#include "core/text/BookCatalogue.h"
#include "core/text/Cp1251.h"
#include "core/text/PlaceStrings.h"
#include "fixtures/RealText.h"

namespace ormenta {
namespace {

using Status = ParsedReference::Status;
using testing::RealText;

// One row of kForms, read by ReadsTheFormsPeopleType; message is compared only on the error rows.
struct Form {
  std::string_view typed;
  Reference expected;  // book 0: a message is expected
  std::string_view message = "";
};

// Builds a Reference in the field order book, chapter, verse, lastChapter, lastVerse. Zeros mean
// no verse and no end, so At(54, 3, 16) is a single verse and At(64, 13) a whole chapter.
Reference At(int book, int chapter, int verse = 0, int lastChapter = 0, int lastVerse = 0) {
  return Reference{book, chapter, verse, lastChapter, lastVerse};
}

// A lone number in a one-chapter book is a verse, so «Иуд 5» gives chapter 1, verse 5. A book
// alone gives its chapter 1, and a chapter range ends at the last chapter's last verse, so «Пс
// 22-23» gives lastVerse 10. A chapter or verse of 0 gets the same message as one that is too
// large.
const Form kForms[] = {
    {"Ин 3:16", At(54, 3, 16)},
    {"ин3 16", At(54, 3, 16)},
    {"Иоанн 3:16", At(54, 3, 16)},
    {"Ин. 3,16", At(54, 3, 16)},
    {"Ин 3.16", At(54, 3, 16)},
    {"Ин 3 : 16", At(54, 3, 16)},
    {"  Ин 3:16.  ", At(54, 3, 16)},
    {"ИН 3:16", At(54, 3, 16)},
    {"Иоан 3:16", At(54, 3, 16)},
    {"От Иоанна 3:16", At(54, 3, 16)},
    {"Евангелие от Иоанна 3:16", At(54, 3, 16)},
    {"John 3:16", At(54, 3, 16)},
    {"1 Кор 13:4-7", At(64, 13, 4, 13, 7)},
    {"1кор13", At(64, 13)},
    {"1 кор. 13", At(64, 13)},
    {"1-е Коринфянам 13:4", At(64, 13, 4)},
    {"Первое послание к Коринфянам 13", At(64, 13)},
    {"1 Cor 13:4", At(64, 13, 4)},
    {"2кор 12:9", At(65, 12, 9)},
    {"2-е Кор. 5:17", At(65, 5, 17)},
    {"1-е Петра 2:9", At(57, 2, 9)},
    {"1 Pet 1", At(57, 1)},
    {"1-я Царств 17", At(9, 17)},
    {"1Цар 17:49", At(9, 17, 49)},
    {"4 Цар 2:11", At(12, 2, 11)},
    {"Четвёртая книга Царств 2", At(12, 2)},
    {"Четвертая книга Царств 2", At(12, 2)},
    {"1 Ин 4:8", At(59, 4, 8)},
    {"1 John 4:8", At(59, 4, 8)},
    {"3 Ин 1:14", At(61, 1, 14)},
    {"Пс 22", At(22, 22)},
    {"Пс. 118:105", At(22, 118, 105)},
    {"Ps 23", At(22, 23)},
    {"Пс 151", At(22, 151)},
    {"Пс 151:7", At(22, 151, 7)},
    {"Пс 22-23", At(22, 22, 0, 23, 10)},
    {"Быт", At(1, 1)},
    {"Быт.", At(1, 1)},
    {"Бытие 1:1", At(1, 1, 1)},
    {"Gen 1", At(1, 1)},
    {"Быт 50:26", At(1, 50, 26)},
    {"Быт 1:1-2:3", At(1, 1, 1, 2, 3)},
    {"Сир 1:1", At(27, 1, 1)},
    {"Сирах* 51", At(27, 51)},
    {"Посл. Иер. 1:5", At(31, 1, 5)},
    {"Посл Иер 5", At(31, 1, 5)},
    {"Песнь песней 2:1", At(25, 2, 1)},
    {"Иудифь 1:1", At(19, 1, 1)},
    {"Иов 38", At(21, 38)},
    {"Иов. 38", At(21, 38)},
    {"Мт 5", At(51, 5)},
    {"Мф 5:3—12", At(51, 5, 3, 5, 12)},
    {"Ин 3:16 – 18", At(54, 3, 16, 3, 18)},
    {"Ин 3:16-4:2", At(54, 3, 16, 4, 2)},
    {"Мк 16:20", At(52, 16, 20)},
    {"Деян 2:1", At(55, 2, 1)},
    {"Апок 1", At(77, 1)},
    {"Откр 22:21", At(77, 22, 21)},
    {"Иуд 5", At(62, 1, 5)},
    {"Иуд 1", At(62, 1, 1)},
    {"Флм 10-12", At(75, 1, 10, 1, 12)},
    {"Авд 21", At(38, 1, 21)},
    // Places the books do not have: a message, no reference.
    {"Рим 17", {}, "В Послании к Римлянам 16 глав"},
    {"Ин 22", {}, "В Евангелии от Иоанна 21 глава"},
    {"Ин 0", {}, "В Евангелии от Иоанна 21 глава"},
    {"Откр 23:1", {}, "В Откровении Иоанна Богослова 22 главы"},
    {"2 Цар 25", {}, "Во Второй книге Царств 24 главы"},
    {"Ин 3:37", {}, "В 3-й главе Евангелия от Иоанна 36 стихов"},
    {"Ин 3:0", {}, "В 3-й главе Евангелия от Иоанна 36 стихов"},
    {"Быт 50:27", {}, "В 50-й главе Книги Бытия 26 стихов"},
    {"Пс 152", {}, "В Псалтыри 151 псалом"},
    {"Пс 151:8", {}, "В 151-м псалме 7 стихов"},
    {"Пс 22:7", {}, "В 22-м псалме 6 стихов"},
    {"Иуд 2:1", {}, "В Послании Иуды 1 глава"},
    {"Иуд 26", {}, "В Послании Иуды 25 стихов"},
    {"Авд 22", {}, "В Книге пророка Авдия 21 стих"},
    {"Ин 3:16-40", {}, "В 3-й главе Евангелия от Иоанна 36 стихов"},
    {"Ин 3:18-16", {}, "Конец отрывка стоит раньше его начала"},
    {"Ин 4-3", {}, "Конец отрывка стоит раньше его начала"},
    {"Xyz 1", {}, "Книга «Xyz» не найдена"},
    {"Ио 3", {}, "Книга «Ио» не найдена"},  // Иов, Иоиль, Иона, Иоанн
    {"3:16", {}, "Не указана книга: например, «Ин 3:16»"},
    {"Ин 3:x", {}, "Не удалось разобрать ссылку «Ин 3:x»"},
    {"Ин 3:16-", {}, "Не удалось разобрать ссылку «Ин 3:16-»"},
};

// A row with book 0 must give kError with exactly its message. Any other row must give kFound with
// the whole Reference, and parsed.message is printed when it does not.
TEST(ReferenceParse, ReadsTheFormsPeopleType) {
  for (const Form& f : kForms) {
    SCOPED_TRACE(std::string(f.typed));
    const ParsedReference parsed = ParseReference(f.typed);
    if (f.expected.book == 0) {
      EXPECT_EQ(parsed.status, Status::kError);
      EXPECT_EQ(parsed.message, f.message);
    } else {
      EXPECT_EQ(parsed.status, Status::kFound) << parsed.message;
      EXPECT_EQ(parsed.reference, f.expected);
    }
  }
}

TEST(ReferenceParse, EmptyFieldIsNeitherPlaceNorError) {
  for (std::string_view typed : {"", "   ", "\t"}) {
    EXPECT_EQ(ParseReference(typed).status, Status::kEmpty);
  }
}

// Drops one trailing full stop, so «Быт.» becomes «Быт»; a name without one is returned unchanged.
std::string WithoutFinalStop(std::string_view s) {
  return std::string(s.ends_with('.') ? s.substr(0, s.size() - 1) : s);
}
// Strips every trailing '*' and blank, so «Сирах* » becomes «Сирах».
std::string WithoutMark(std::string_view s) {
  while (s.ends_with('*') || s.ends_with(' ')) s.remove_suffix(1);
  return std::string(s);
}

// Every name of the catalogue, as written and without its final full stop, or
// its mark, leads to its own book.
TEST(ReferenceParse, EveryCatalogueNameFindsItsBook) {
  // Each book k is tried at its last chapter, taken from ChapterCounts, and verse 1, so the
  // chapter bound is reached but not passed.
  for (int k = 1; k <= kBookCount; ++k) {
    const int chapter = ChapterCounts[k - 1];
    const std::string tail = " " + std::to_string(chapter) + ":1";
    for (const std::string& name : {std::string(BookAbbrevs[k - 1]), WithoutFinalStop(BookAbbrevs[k - 1]),
                                    std::string(BookShortNames[k - 1]), WithoutMark(BookShortNames[k - 1]),
                                    std::string(BookTitles[k - 1]), WithoutMark(BookTitles[k - 1])}) {
      SCOPED_TRACE(name);
      const ParsedReference parsed = ParseReference(name + tail);
      ASSERT_EQ(parsed.status, Status::kFound) << parsed.message;
      EXPECT_EQ(parsed.reference, At(k, chapter, 1));
      // The name alone, with no numbers, must open chapter 1 of its book, as «Быт» does in kForms.
      EXPECT_EQ(ParseReference(name).reference, At(k, 1));
    }
  }
}

// The numbered books with and without the blank after their number.
TEST(ReferenceParse, NumberedBooksWithAndWithoutBlank) {
  for (int k = 1; k <= kBookCount; ++k) {
    const std::string_view abbrev = BookAbbrevs[k - 1];
    // Only abbreviations that open with a digit from 1 to 4 count as numbered books here; the rest
    // are skipped.
    if (abbrev[0] < '1' || abbrev[0] > '4') continue;
    // Keeps the digit and drops the one byte after it, the blank, so «1 Кор.» becomes «1Кор.».
    const std::string joined = std::string(1, abbrev[0]) + std::string(abbrev.substr(2));
    SCOPED_TRACE(joined);
    // A book of one chapter reads a lone number as its verse.
    EXPECT_EQ(ParseReference(joined + "1").reference, At(k, 1, ChapterCounts[k - 1] == 1 ? 1 : 0));
    EXPECT_EQ(ParseReference(joined + " 1:2").reference, At(k, 1, 2));
  }
}

// Every chapter's last verse is where the go-to search lands: a verse line
// with that number under that chapter's heading, followed by no further verse.
TEST(ReferenceJump, EveryChapterEndsWhereTheTablesSay) {
  // Walks every chapter up to ReferenceChapterCount and asks for its last verse,
  // ReferenceVerseCount, so the parse tables and the text are checked against each other.
  const BibleText& text = RealText();
  for (int k = 1; k <= kBookCount; ++k) {
    for (int c = 1; c <= ReferenceChapterCount(k); ++c) {
      const int last = ReferenceVerseCount(k, c);
      const Reference ref = At(k, c, last);
      SCOPED_TRACE(std::string(BookAbbrevs[k - 1]) + " " + std::to_string(c));
      const auto place = LocateReference(text, ref);
      ASSERT_TRUE(place.has_value());
      EXPECT_EQ(BookAt(place->start, text.TextLength()), k);
      const int32_t line = text.LineOf(place->start);
      const std::string number = "\t" + std::to_string(last);
      // Only the first number.size() bytes are compared: the tab and the digits that open the
      // verse line.
      EXPECT_EQ(text.Bytes().substr(place->start, number.size() + 1).substr(0, number.size()), number);
      // The byte after the number must be a tab or a blank, so that verse 1 is not taken for the
      // start of verse 12.
      const char after = text.At(place->start + static_cast<int32_t>(number.size()));
      EXPECT_TRUE(after == '\t' || after == ' ');
      // The heading found is the chapter's own: no other heading between it and the verse.
      EXPECT_LT(place->heading, place->start);
      const std::string next = "\t" + std::to_string(last + 1);
      // The text's last line has no following line, so the check that no further verse follows is
      // skipped there.
      if (line + 1 < text.LineCount()) {
        const std::string_view following = text.Bytes().substr(text.LineStart(line + 1), next.size() + 1);
        EXPECT_NE(following, next + "\t");
      }
    }
  }
}

// Psalm 151's heading is on the line right after psalm 150's verse 6, that heading opens with two
// tabs, and its first verse is on the next line.
TEST(ReferenceJump, PsalmOneFiftyOneFollowsPsalmOneFifty) {
  const BibleText& text = RealText();
  const auto p150 = LocateReference(text, At(22, 150, 6));
  const auto p151 = LocateReference(text, At(22, 151, 1));
  ASSERT_TRUE(p150 && p151);
  EXPECT_EQ(text.LineOf(p151->heading), text.LineOf(p150->start) + 1);
  EXPECT_EQ(text.Bytes().substr(p151->heading, 2), "\t\t");
  EXPECT_EQ(text.LineOf(p151->start), text.LineOf(p151->heading) + 1);
  // Its verses run up to the next book, and there are as many as the reference accepts.
  int verses = 0;
  // Counts consecutive lines that open with one tab but not two; a line with two tabs is a
  // heading, such as the next book's, and ends the count.
  for (int32_t line = text.LineOf(p151->start); text.Bytes().substr(text.LineStart(line), 1) == "\t" &&
                                                text.Bytes().substr(text.LineStart(line), 2) != "\t\t";
       ++line) {
    ++verses;
  }
  // The lines counted must equal what the tables accept for psalm 151.
  EXPECT_EQ(verses, ReferenceVerseCount(22, 151));
}

TEST(ReferenceJump, StretchSelectsFromFirstVerseToEndOfLast) {
  const BibleText& text = RealText();
  const ParsedReference parsed = ParseReference("1 Кор 13:4-7");
  const auto place = LocateReference(text, parsed.reference);
  ASSERT_TRUE(place.has_value());
  // The stretch starts on verse 4's line. Verse 7 is three lines further on, and end is that
  // line's end, so the whole last verse is selected.
  EXPECT_EQ(text.Bytes().substr(place->start, 3), "\t4\t");
  const int32_t lastLine = text.LineOf(place->start) + 3;
  EXPECT_EQ(text.Bytes().substr(text.LineStart(lastLine), 3), "\t7\t");
  EXPECT_EQ(place->end, text.LineEnd(lastLine));

  // One verse: the caret only, as the go-to dialog leaves it.
  const auto single = LocateReference(text, ParseReference("Ин 3:16").reference);
  ASSERT_TRUE(single.has_value());
  // A single verse gives an empty selection, with end equal to start, and its heading is
  // LocateJump's p1 for the same chapter and verse.
  EXPECT_EQ(single->end, single->start);
  EXPECT_EQ(single->heading, LocateJump(text, ChapterTarget(54, 3, 16))->p1);
  // A chapter alone: its first verse, as the go-to dialog's target.
  const auto chapter = LocateReference(text, ParseReference("Пс 22").reference);
  ASSERT_TRUE(chapter.has_value());
  EXPECT_EQ(chapter->start, LocateJump(text, ChapterTarget(22, 22, 1))->p2);
}

std::vector<std::string> Texts(const std::vector<BookCompletion>& list) {
  std::vector<std::string> out;
  for (const auto& c : list) out.push_back(c.text);
  return out;
}

TEST(BookCompletion, OffersCatalogueNamesForTypedStart) {
  using V = std::vector<std::string>;
  // Matching ignores case, so «ио» finds «Иов», and the expected vectors fix both the order and
  // the whole set offered.
  EXPECT_EQ(Texts(CompleteBookName("ио")), (V{"Иов", "Иоил", "Иона", "Иоиль", "Иоанн"}));
  EXPECT_EQ(Texts(CompleteBookName("Ин.")).front(), "Ин.");
  EXPECT_EQ(Texts(CompleteBookName("ин")).front(), "Ин.");
  EXPECT_EQ(Texts(CompleteBookName("1к")), (V{"1 Кор.", "1-е Коринфянам"}));
  EXPECT_EQ(Texts(CompleteBookName("1-е кор")), (V{"1 Кор.", "1-е Коринфянам"}));
  EXPECT_EQ(Texts(CompleteBookName("четве")), (V{"Четвёртая книга Царств"}));
  EXPECT_EQ(Texts(CompleteBookName("сир")), (V{"Сир.", "Сирах"}));
  EXPECT_EQ(Texts(CompleteBookName("Посл. И")), (V{"Посл. Иер."}));
  EXPECT_EQ(Texts(CompleteBookName("быт")), (V{"Быт.", "Бытие"}));
  // Once a number follows the name, nothing is offered; an empty field offers nothing either.
  EXPECT_TRUE(CompleteBookName("Ин 3").empty());
  EXPECT_TRUE(CompleteBookName("").empty());
  EXPECT_EQ(CompleteBookName("1", 5).size(), 5u);
  // Every completion leads back to its book.
  for (const auto& c : CompleteBookName("п", 100)) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseReference(c.text).reference.book, c.book);
  }
}

// The first two and three letters of every book's name, as a reader starts
// typing it, offer that book: its abbreviation, its name in the go-to dialog
// ("От Марка" typed as «Мар»), and the names readers say (Марк, Иоанн).
TEST(BookCompletion, FirstLettersOfEveryBookOfferIt) {
  // The ordinal («1 », «2-е » as «2 »), then the first word of the name.
  struct Typed {
    int book;
    std::string name;
  };
  std::vector<Typed> names;
  // Turns a catalogue name into what a reader starts typing. Trailing marks and blanks are
  // removed. A leading ordinal becomes its digit and a blank, so «2-е Кор.» becomes «2 Кор.». A
  // leading «От » is cut, so «От Марка» becomes «Марка».
  auto add = [&names](int book, std::string_view utf8) {
    std::string name(utf8);
    while (!name.empty() && (name.back() == '*' || name.back() == ' ')) name.pop_back();
    std::string ordinal;
    if (!name.empty() && name[0] >= '1' && name[0] <= '9') {
      ordinal = name.substr(0, 1) + " ";
      name = name.substr(name.find(' ') + 1);
    }
    if (name.starts_with("От ")) name = name.substr(std::string_view("От ").size());
    names.push_back({book, ordinal + name});
  };
  for (int k = 1; k <= kBookCount; ++k) {
    add(k, BookAbbrevs[k - 1]);
    add(k, BookShortNames[k - 1]);
  }
  // Extra names that readers say, each paired with the book it must lead to.
  for (const Typed& t : std::initializer_list<Typed>{{51, "Матфей"},
                                                     {52, "Марк"},
                                                     {53, "Лука"},
                                                     {54, "Иоанн"},
                                                     {56, "Иаков"},
                                                     {57, "1 Петр"},
                                                     {59, "1 Иоанн"},
                                                     {62, "Иуда"},
                                                     {77, "Апокалипсис"}}) {
    names.push_back(t);
  }
  for (const Typed& t : names) {
    // In CP1251 each letter is one byte, so letters are counted as bytes. first skips the
    // ordinal's digit and blank, for example 2 in «1 Петр», whose prefixes are then «1 Пе» and «1
    // Пет».
    const std::string cp1251 = Utf8ToCp1251(t.name);
    const std::size_t first = cp1251.find_first_not_of("0123456789 ");
    for (const std::size_t letters : {2u, 3u}) {
      if (first + letters > cp1251.size()) continue;
      const std::string typed = Cp1251ToUtf8(cp1251.substr(0, first + letters));
      SCOPED_TRACE(t.name + ": " + typed);
      const auto offered = CompleteBookName(typed);
      EXPECT_TRUE(std::any_of(offered.begin(), offered.end(),
                              [&t](const BookCompletion& c) { return c.book == t.book; }));
    }
  }
  using V = std::vector<std::string>;
  // «Ма» offers «Мал.», «Малахия» and two readers' names; one more letter, «Мар», leaves only
  // «Марк».
  EXPECT_EQ(Texts(CompleteBookName("Ма")), (V{"Мал.", "Малахия", "Матфей", "Марк"}));
  EXPECT_EQ(Texts(CompleteBookName("Мар")), (V{"Марк"}));
}

}  // namespace
}  // namespace ormenta
