/*
 * Tests how a line of parallel references turns into display entries and three parallel tables of
 * book, chapter and verse, ending with a row that returns to the verse looked up. FindParallels
 * finds a verse's line through a ParallelIndex built over a ParallResource; ListParallels takes a
 * references string directly. GotoParallel turns a row into a jump carrying a target, labels and a
 * caption. Some tests use a small fixture resource and others the carried one, which is indexed
 * once and shared. The last tests send each real jump through LocateJump and PlaceTracker to check
 * that it lands on the verse it names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/navigation/ChapterSteps.h"
#include "core/parallels/ParallResource.h"
#include "core/parallels/ParallelPlaces.h"
#include "core/text/BookCatalogue.h"
#include "core/text/EmbeddedTexts.h"
#include "core/text/PlaceTracker.h"
#include "fixtures/ParallFixture.h"
#include "fixtures/RealText.h"

namespace ormenta {
namespace {

using Entries = std::vector<std::string>;

struct Row {
  int book, chapter, verse;
  bool operator==(const Row&) const = default;
};

// Reads row i across the three tables; the caller keeps i below their size.
Row TableRow(const ParallelPlaces& places, std::size_t i) {
  return {places.ParallBooks[i], places.ParallChapters[i], places.ParallVerses[i]};
}

// The index is built from parall's text, so parall must be declared first to exist when the index
// is built.
struct Fixture {
  ParallResource parall{testing::kParallFixture};
  ParallelIndex index{parall.ParallText};
};

struct Real {
  ParallResource parall{EmbeddedParall()};
  ParallelIndex index{parall.ParallText};
};
// Static, so the real resource is normalised and indexed once for all tests.
const Real& RealParallels() {
  static const Real real;
  return real;
}

TEST(ParallelPlaces, ListsTheReferencesOfTheVerseAndAReturnRow) {
  const Fixture f;
  struct Case {
    std::string_view book, chapter, verse;
    Entries entries;
  } cases[] = {
      {"1", "1", "1", {"Пс.32:6", "Соф.1:1", "вернуться к Быт.1:1"}},
      {"1", "1", "10", {"Исх.3:4", "вернуться к Быт.1:10"}},
      {"1", "11", "1", {"Лев.4:5", "вернуться к Быт.11:1"}},
      {"22", "10", "7", {"Пс.9:1", "вернуться к Пс.10:7"}},  // its line stands before verse 1's
      {"22", "10", "1", {"Пс.9:2", "вернуться к Пс.10:1"}},
      {"22", "111", "1", {"Пс.134:1", "вернуться к Пс.111:1"}},   // the later of two lines
      {"77", "22", "21", {"Быт.1:1", "вернуться к Откр.22:21"}},  // the last line, without its break
      // nothing: no line, an empty verse, a book without entries
      {"1", "1", "2", {}},
      {"1", "1", "", {}},
      {"27", "1", "1", {}},
      // malformed references are skipped; a line left without any lists nothing
      {"5", "1", "1", {"Быт.1:1", "вернуться к Втор.1:1"}},
      {"5", "1", "2", {}},
      {"5", "1", "3", {}},
      {"5", "1", "4", {"Пс.1:1", "Исх.1:1", "вернуться к Втор.1:4"}},  // no closing quote
      {"5", "1", "5", {}},
      {"5", "1", "6", {}},
  };
  // A fresh object for each case, so no case sees rows left by another.
  for (const auto& c : cases) {
    ParallelPlaces places;
    places.FindParallels(f.index, c.book, c.chapter, c.verse);
    EXPECT_EQ(places.Entries, c.entries) << c.book << "-" << c.chapter << ":" << c.verse;
  }
}

// A lookup that finds nothing empties Entries but leaves the earlier rows in the tables.
TEST(ParallelPlaces, TablesHoldTheRowsAndSurviveAVerseWithoutParallels) {
  const Fixture f;
  ParallelPlaces places;
  places.FindParallels(f.index, "1", "1", "1");
  const std::vector<Row> rows = {{22, 32, 6}, {43, 1, 1}, {1, 1, 1}};
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(TableRow(places, i), rows[i]) << i;

  for (const auto& verse : {"2", ""}) {
    places.FindParallels(f.index, "1", "1", verse);
    EXPECT_TRUE(places.Entries.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(TableRow(places, i), rows[i]) << i;
  }
}

// More references on a line than the tables were made for: the tables grow
// before the line is listed.
TEST(ParallelPlaces, ALongLineNeverWritesPastTheTables) {
  // One key line with 300 references. i % 176 + 1 cycles verses 1..176, so reference 299 has verse
  // 299 % 176 + 1 = 124.
  std::string resource = "title\r\n!1-1:1\"";
  for (int i = 0; i < 300; ++i) resource += "22-118:" + std::to_string(i % 176 + 1) + ";";
  resource += "\"\r\n";
  const ParallResource parall(resource);
  const ParallelIndex index(parall.ParallText);
  ParallelPlaces places;
  places.FindParallels(index, "1", "1", "1");
  // 300 references plus the return row give 301 entries, and the tables must have grown to hold
  // them.
  ASSERT_EQ(places.Entries.size(), 301u);
  ASSERT_GE(places.ParallBooks.size(), 301u);
  EXPECT_EQ(places.Entries[299], "Пс.118:124");
  EXPECT_EQ(TableRow(places, 299), (Row{22, 118, 124}));
  EXPECT_EQ(TableRow(places, 300), (Row{1, 1, 1}));
  // The note of any reference row names the verse that was looked up.
  EXPECT_EQ(places.GotoParallel(299)->panel3, "Просмотр параллельных мест для Быт.1:1");

  // References handed over directly, with as many ";" as room is made for.
  ParallelPlaces direct;
  std::string references;
  // 500 references, each ended by ";", give 500 entries plus the return row.
  for (int i = 0; i < 500; ++i) references += "1-1:1;";
  direct.ListParallels(references, "1", "1", "3");
  EXPECT_EQ(direct.Entries.size(), 501u);
  EXPECT_GE(direct.ParallVerses.size(), 501u);
}

TEST(ParallelPlaces, ALookedUpVerseThatNamesNoBookListsNothing) {
  ParallelPlaces places;
  // A book outside 1..77, an empty book, a chapter that is not a number, and verse 256 all list
  // nothing.
  for (const auto& [book, chapter, verse] :
       {std::tuple{"0", "1", "1"}, {"78", "1", "1"}, {"", "1", "1"}, {"1", "x", "1"}, {"1", "1", "256"}}) {
    places.ListParallels("1-1:1;", book, chapter, verse);
    EXPECT_TRUE(places.Entries.empty()) << book << "-" << chapter << ":" << verse;
  }
}

TEST(ParallelPlaces, JumpsOfTheRows) {
  const Fixture f;
  ParallelPlaces places;
  // An empty list has no row to jump to.
  EXPECT_FALSE(places.GotoParallel(0));  // an empty list
  places.FindParallels(f.index, "1", "1", "1");

  // Book, chapter and verse, the jump target, the book abbreviation, chapter and verse labels, the
  // note, and the book's caption.
  ParallelJump toPsalm{22,        32,      6,      ChapterTarget(22, 32, 6),
                       "Пс.",     "Гл.32", "Ст.6", "Просмотр параллельных мест для Быт.1:1",
                       "Псалтырь"};
  EXPECT_EQ(places.GotoParallel(0), toPsalm);
  EXPECT_EQ(places.GotoParallel(-1), toPsalm);  // nothing selected: the first row
  EXPECT_EQ(places.GotoParallel(1)->caption, "Книга пророка Софонии");
  ParallelJump back{1, 1, 1, ChapterTarget(1, 1, 1), "Быт.", "Гл.1", "Ст.1", "", "Бытие"};
  EXPECT_EQ(places.GotoParallel(2), back);  // the return row empties the note
  // Row 3 is past the return row, so there is no jump.
  EXPECT_FALSE(places.GotoParallel(3));
}

// The carried resource.
TEST(ParallelPlaces, RealParallelsOfGenesisOne) {
  const Real& real = RealParallels();
  ParallelPlaces places;
  // Genesis 1:3 has nine references, so there are ten entries with the return row last.
  places.FindParallels(real.index, "1", "1", "3");
  EXPECT_EQ(places.Entries, (Entries{"Пс.96:11", "Ис.45:7", "Ис.60:19", "Ин.1:5", "Ин.1:9", "Ин.3:19",
                                     "1 Ин.1:5", "2 Кор.4:6", "Еф.5:8", "вернуться к Быт.1:3"}));
  EXPECT_EQ(TableRow(places, 0), (Row{22, 96, 11}));
  EXPECT_EQ(TableRow(places, 9), (Row{1, 1, 3}));
  EXPECT_EQ(places.GotoParallel(0)->panel3, "Просмотр параллельных мест для Быт.1:3");

  // Genesis 1:1, a line as long as any of the resource.
  places.FindParallels(real.index, "1", "1", "1");
  // 20 references plus the return row.
  ASSERT_EQ(places.Entries.size(), 21u);
  EXPECT_EQ(places.Entries.front(), "Исх.20:11");
  EXPECT_EQ(places.Entries[19], "Откр.14:7");
  EXPECT_EQ(places.Entries.back(), "вернуться к Быт.1:1");

  places.FindParallels(real.index, "27", "1", "1");  // a book without entries
  EXPECT_TRUE(places.Entries.empty());
}

// Every reference of the carried resource is listed, and its jump reaches
// the verse it names.
TEST(ParallelPlaces, EveryRealReferenceIsListedAndReached) {
  const Real& real = RealParallels();
  const BibleText& text = testing::RealText();
  const TextLines lines(text);
  PlaceTracker tracker;
  const std::string_view all = real.parall.ParallText;
  std::set<std::tuple<int, int, int>> reached;
  // Each key line starts right after a line break with "!". The book lies between "!" and "-", the
  // chapter between "-" and ":", and the verse between ":" and the quote; each line ends at "\r"
  // because the resource uses CRLF throughout.
  for (std::size_t line = all.find("\n!"); line != std::string_view::npos; line = all.find("\n!", line + 1)) {
    const std::string_view entry = all.substr(line + 1, all.find('\r', line + 1) - line - 1);
    const std::size_t dash = entry.find('-'), colon = entry.find(':'), quote = entry.find('"');
    // Each reference ends with ";", so counting them gives the number of rows expected before the
    // return row.
    const auto references = static_cast<std::size_t>(std::count(entry.begin(), entry.end(), ';'));
    ParallelPlaces places;
    places.FindParallels(real.index, entry.substr(1, dash - 1), entry.substr(dash + 1, colon - dash - 1),
                         entry.substr(colon + 1, quote - colon - 1));
    ASSERT_EQ(places.Entries.size(), references + 1) << entry;
    for (std::size_t i = 0; i < places.Entries.size(); ++i) {
      const auto jump = places.GotoParallel(static_cast<int>(i));
      // Each distinct target is located and checked only once, which keeps the walk over the whole
      // resource short.
      if (!reached.insert({jump->book, jump->chapter, jump->verse}).second) continue;
      const auto at = LocateJump(text, jump->target);
      ASSERT_TRUE(at) << places.Entries[i];
      tracker.ShowPlace(text, lines, at->p2);
      ASSERT_EQ(tracker.PlaceBook, BookAbbrevs[jump->book - 1]) << places.Entries[i];
      // std::stoi is used because PlaceChapter may carry trailing blanks, as "1  " below shows.
      ASSERT_EQ(std::stoi(tracker.PlaceChapter), jump->chapter) << places.Entries[i];
      ASSERT_EQ(tracker.PlaceVerse, std::to_string(jump->verse)) << places.Entries[i];
    }
  }
}

// Place tracking hands over the place it found, blanks and all.
TEST(ParallelPlaces, TheVerseAtTheCaret) {
  const Real& real = RealParallels();
  const BibleText& text = testing::RealText();
  const TextLines lines(text);
  PlaceTracker tracker;
  ParallelPlaces places;

  const auto verse = LocateJump(text, ChapterTarget(1, 1, 3));
  // Five positions past where the verse's jump lands is still inside Genesis 1:3.
  const PlaceShown shown = tracker.ShowPlace(text, lines, verse->p2 + 5);
  ASSERT_EQ(tracker.PlaceChapter, "1  ");
  // The padded chapter text is passed on as the tracker gave it, and the lookup still finds the
  // verse.
  places.FindParallelsAt(real.index, shown.book, tracker.PlaceChapter, tracker.PlaceVerse);
  EXPECT_EQ(places.Entries.back(), "вернуться к Быт.1:3");

  // A heading position gives an empty verse, and an empty verse lists nothing.
  const auto heading = LocateJump(text, ChapterTarget(22, 118, 1));  // a heading line: no verse
  tracker.ShowPlace(text, lines, heading->p1);
  ASSERT_EQ(tracker.PlaceVerse, "");
  places.FindParallelsAt(real.index, 22, tracker.PlaceChapter, tracker.PlaceVerse);
  EXPECT_TRUE(places.Entries.empty());
}

}  // namespace
}  // namespace ormenta
