/*
 * Checks the verse search against a plain reference scan and against fixed expectations on the
 * real text. LiteralFind walks every position of the range in order, tracking the last chapter or
 * psalm marker and the last run of digits, and builds each list line as the search is expected to.
 * The two skipping-scan tests compare whole Listings from both: on the real text, and on seeded
 * random small texts. The remaining tests pin list lines, header-line matches, case and range
 * handling, the table's capacity and the caption's noun forms. Requests take zero-based book
 * indexes, while book numbers inside the scan count from 1.
 */
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/search/AnsiUpper.h"
#include "core/search/BibleSearch.h"
#include "core/search/SearchText.h"
#include "core/text/BookCatalogue.h"
#include "core/text/Cp1251.h"
#include "core/text/TextGrammar.h"
#include "fixtures/RealText.h"

namespace ormenta {
namespace {

using testing::FindUtf8;
using testing::RealText;

// Everything a search leaves that can be compared: the list lines, the positions found and the
// overflow flag; the defaulted == lets two Listings be compared whole.
struct Listing {
  std::vector<std::string> lines;
  std::vector<int32_t> places;
  bool incomplete = false;
  bool operator==(const Listing&) const = default;
};

// Copies the result out line by line, so two searches can be compared as plain values.
Listing ListingOf(const BibleSearch& search) {
  Listing out;
  for (int32_t i = 0; i < search.Result().Count(); ++i) out.lines.push_back(search.Result().Line(i));
  out.places = search.Result().FoundPlaces;
  out.incomplete = search.Result().Incomplete();
  return out;
}

// One fresh search per call, over BookStarts unless a fixture passes its own book starts.
Listing Search(const BibleText& text, const FindRequest& request,
               std::span<const int32_t> starts = BookStarts) {
  BibleSearch search(starts);
  search.Find(text, request);
  return ListingOf(search);
}

// The scan as written out position by position: markers, verse numbers and
// the pattern tested at every place of the range, in order. With the two
// mends of the search: a match anywhere on a book's header line has neither
// chapter nor verse, and one before the book's first heading has no chapter
// and only a verse number passed since the header line.
// w is the text, in upper case when case is ignored.
Listing LiteralFind(const BibleText& text, std::string_view w, const FindRequest& request,
                    std::span<const int32_t> starts) {
  Listing out;
  // When SearchTextBytes yields no bytes the listing stays empty: no lines, no places and no
  // overflow.
  const auto typed = SearchTextBytes(request.text);
  if (!typed) return out;
  std::string p = *typed;
  std::string m1(kChapterMarker), m2(kPsalmMarker);
  // The pattern and both markers are upper-cased along with the text, so markers are still
  // recognised when case is ignored.
  if (!request.matchCase) p = AnsiUpper(p), m1 = AnsiUpper(m1), m2 = AnsiUpper(m2);
  const auto size = static_cast<int64_t>(w.size());
  const auto n = static_cast<int32_t>(p.size());
  const int lastBook = static_cast<int>(starts.size()) - 1;

  int32_t end = text.TextLength();
  // A fromBook outside the table starts at the text's start. A toBook from 0 to the one before the
  // last ends where the next book starts; any other toBook runs to the text's end.
  const int32_t start = request.fromBook >= 0 && request.fromBook <= lastBook ? starts[request.fromBook] : 0;
  if (request.toBook >= 0 && request.toBook < lastBook) end = starts[request.toBook + 1];

  const auto digit = [&](int64_t i) { return i >= 0 && i < size && IsDigit(w[i]); };
  const auto at = [&](int64_t i) { return i < size ? w[i] : ' '; };
  int32_t lastMarker = 0;
  bool markerSeen = false;
  std::string_view verse;
  int64_t verseAt = -1;  // where the verse number ends
  // A range shorter than the pattern holds no match; a reversed range gives a negative length here
  // and returns nothing as well.
  if (end - n - start < 0) return out;
  // The last start tried is end - n, so a match must end inside the range, not merely begin there.
  for (int32_t pos = start; pos <= end - n; ++pos) {
    // Each of the three bytes may come from either marker, so mixes such as Пл. also count as a
    // marker. The marker is taken before the match test, so a match that begins with Гл. takes its
    // chapter from itself.
    bool marker = true;
    for (int i = 0; i < 3; ++i)
      marker = marker && pos + i < size && (w[pos + i] == m1[i] || w[pos + i] == m2[i]);
    if (marker) lastMarker = pos, markerSeen = true;

    // The verse is the run of up to three digits ending just before pos, refreshed at every
    // position, so chapter digits after a marker also count until the next run. A run of four or
    // more keeps its first three: for 12345 the verse grows 1, 12, 123 and then stays 123.
    if (digit(pos - 1)) {
      if (!digit(pos - 2)) {
        verse = w.substr(pos - 1, 1), verseAt = pos - 1;
      } else if (!digit(pos - 3)) {
        verse = w.substr(pos - 2, 2), verseAt = pos - 1;
      } else if (!digit(pos - 4)) {
        verse = w.substr(pos - 3, 3), verseAt = pos - 1;
      }
    }

    if (w.compare(pos, n, p) != 0) continue;
    // Overflow is flagged only when one more match turns up with the table already full; exactly
    // kFoundPlacesCapacity matches leave incomplete false.
    if (out.places.size() == kFoundPlacesCapacity) {
      out.incomplete = true;
      break;
    }
    // The chapter field is four bytes: the byte right after the marker, then three more, each kept
    // if it is a digit and a blank otherwise. Гл.3 before CR LF gives "3   ", Пс.118 gives "118 ".
    std::string chapter{at(lastMarker + 3)};
    for (int i = 4; i <= 6; ++i) chapter += IsDigit(at(lastMarker + i)) ? at(lastMarker + i) : ' ';
    // The book is the one whose span, from its start to the next start, holds pos, counted from 1;
    // the last book runs to the text's end.
    int book = 0;
    for (int k = 1; k <= lastBook + 1; ++k) {
      const int32_t next = k <= lastBook ? starts[k] : text.TextLength();
      if (starts[k - 1] <= pos && pos < next) book = k;
    }
    // The header line runs from the book's start through its first LF; if no LF follows, the whole
    // rest of the text counts as header.
    const auto lf = w.find('\n', starts[book - 1]);
    const int64_t headerEnd = lf == std::string_view::npos ? size : static_cast<int64_t>(lf) + 1;
    std::string_view listed = verse;
    // A match on the header line lists neither chapter nor verse. The verse itself is dropped too,
    // so it cannot show up in later matches of this book.
    if (pos < headerEnd) {
      chapter.clear();
      verse = listed = {};
    } else if (!markerSeen || lastMarker < starts[book - 1]) {
      chapter.clear();
      if (verseAt < headerEnd) listed = {};
    }
    // Быт. with chapter "3   " and verse 12 gives "Быт. 3   :12"; with both cleared it gives "Быт.
    // :".
    out.lines.push_back(std::string(BookAbbrevs[book - 1]) + " " +
                        Cp1251ToUtf8(chapter + ":" + std::string(listed)));
    out.places.push_back(pos);
  }
  return out;
}

// Builds the scanned text: the bytes unchanged when case counts, an upper-cased copy otherwise;
// the copy lives until this call returns.
Listing LiteralFind(const BibleText& text, const FindRequest& request, std::span<const int32_t> starts) {
  return LiteralFind(text, request.matchCase ? std::string(text.Bytes()) : AnsiUpper(text.Bytes()), request,
                     starts);
}

// Book table indexes as the dialog's lists give them.
constexpr int kNone = -1;
// Zero-based, so kSirach is the 27th book and kMalachi + 5 is Matthew.
constexpr int kGenesis = 0, kPsalms = 21, kSirach = 26, kMalachi = 45, kMatthew = 50, kJohn = 53,
              kRomans = 62, kRevelation = 76;

// Every pattern is tried in both case modes over each range: whole text, single books, a reversed
// range and ranges open at either end. Places, lines and the overflow flag must all equal the
// literal scan's.
TEST(BibleSearch, SkippingScanListsWhatTheLiteralScanLists) {
  const BibleText& text = RealText();
  const char* texts[] = {
      "Бог",            // common
      "Мелхиседек",     // rare
      "ОД",             // the end of Exodus's header line; everywhere when case is ignored
      "КНИГА ПРОРОКА",  // header lines only, when case counts
      "\n\t2",          // across the start of a verse line
      "5\tИ",           // a verse number and its text
      "  и ",           // leading and trailing blanks
      " и ",            // fills the table when case is ignored
      "ГОСПОДЬ",        // upper case only
      "Предисловие",    // before Sirach's first heading
      "Гл.1",           // a heading marker inside the match
  };
  struct Range {
    int from, to;
  } ranges[] = {
      {kNone, kNone},          {kPsalms, kPsalms},     {kMatthew, kJohn},
      {kRevelation, kGenesis}, {kRomans, kRevelation}, {kSirach, kMalachi},
      {kMalachi, kMalachi},    {kNone, kMalachi},      {kSirach, kNone},
  };
  // Upper-cased once and shared by all 99 case-ignoring runs, one for each of the eleven patterns
  // and nine ranges.
  const std::string upper = AnsiUpper(text.Bytes());
  for (const char* t : texts) {
    for (const bool matchCase : {true, false}) {
      for (const auto& r : ranges) {
        const FindRequest request{t, matchCase, r.from, r.to};
        const Listing expected = LiteralFind(text, matchCase ? text.Bytes() : upper, request, BookStarts);
        const Listing got = Search(text, request);
        EXPECT_EQ(got.places, expected.places) << t << ' ' << matchCase << ' ' << r.from << '-' << r.to;
        EXPECT_EQ(got.lines, expected.lines) << t << ' ' << matchCase << ' ' << r.from << '-' << r.to;
        EXPECT_EQ(got.incomplete, expected.incomplete)
            << t << ' ' << matchCase << ' ' << r.from << '-' << r.to;
      }
    }
  }
}

// Small texts of the grammar's pieces thrown together: markers in every mix of
// their letters and case, runs of one to five digits, tabs and line ends.
TEST(BibleSearch, SkippingScanListsWhatTheLiteralScanListsOnMixedFixtures) {
  // The pieces hold marker look-alikes (lower case, mixed letters, no dot) and digit runs up to
  // five long, so marker mixing and the three-digit verse limit both get exercised.
  const std::vector<std::string> pieces = {Utf8ToCp1251("Гл."),
                                           Utf8ToCp1251("Пс."),
                                           Utf8ToCp1251("гл."),
                                           Utf8ToCp1251("Пл."),
                                           Utf8ToCp1251("Гс"),
                                           Utf8ToCp1251("ГЛ"),
                                           "1",
                                           "12",
                                           "123",
                                           "1234",
                                           "12345",
                                           "\t",
                                           "\r\n",
                                           " ",
                                           ".",
                                           Utf8ToCp1251("аб"),
                                           Utf8ToCp1251("АБ"),
                                           Utf8ToCp1251("б")};
  const std::vector<std::string> patterns = {"аб", "Аб", "б.", "1", "23", "\t1", " ", "б", "Гл.", "."};
  // A fixed seed makes every round the same from run to run, so the round number in a failure
  // message is enough to replay it.
  std::mt19937 random(8);
  for (int round = 0; round < 300; ++round) {
    // Each text opens with a header line; each further book follows a blank CR LF with its own
    // header, and starts records where each book begins.
    std::string bytes = "\t\t" + Utf8ToCp1251("КНИГА") + "\r\n";
    std::vector<int32_t> starts = {0};
    const int pieceCount = 20 + static_cast<int>(random() % 200);
    for (int i = 0; i < pieceCount; ++i) {
      if (random() % 60 == 0) {  // a further book
        bytes += "\r\n";
        starts.push_back(static_cast<int32_t>(bytes.size()));
        bytes += "\t\t" + Utf8ToCp1251("ИСХОД") + "\r\n";
      }
      bytes += pieces[random() % pieces.size()];
    }
    const BibleText text(bytes);
    const int books = static_cast<int>(starts.size());
    const std::string pattern = Cp1251ToUtf8(patterns[random() % patterns.size()]);
    // from and to are each -1 or a book index, so open, single-book and reversed ranges all occur.
    const int from = static_cast<int>(random() % (books + 1)) - 1;
    const int to = static_cast<int>(random() % (books + 1)) - 1;
    for (const bool matchCase : {true, false}) {
      const FindRequest request{pattern, matchCase, from, to};
      EXPECT_EQ(Search(text, request, starts), LiteralFind(text, request, starts))
          << "round " << round << " pattern " << pattern << " case " << matchCase;
    }
  }
}

// The position of the first characters of a verse's text.
int32_t VerseText(int book, std::string_view heading, std::string_view verseNumber) {
  const BibleText& text = RealText();
  // book counts from 1 here. The verse number is looked for after the heading line, and its text
  // starts past the closing tab: for \t12\t at h that is h + 4.
  const int32_t h = FindUtf8(text, std::string(heading) + "\r\n", BookStarts[book - 1]);
  return FindUtf8(text, "\t" + std::string(verseNumber) + "\t", h) +
         static_cast<int32_t>(verseNumber.size()) + 2;
}

// Chapter fields are four characters padded with blanks, as the literal scan builds them. Running
// a case again with fromBook at its own book shows that starting the range there does not change
// the line.
TEST(BibleSearch, ListLines) {
  const BibleText& text = RealText();
  struct Case {
    const char* what;
    int32_t place;
    int fromBook;
    const char* line;
  } cases[] = {
      {"Genesis 3:12", VerseText(1, "Гл.3", "12"), kNone, "Быт. 3   :12"},
      {"Psalm 118:105", VerseText(22, "Пс.118", "105"), kNone, "Пс. 118 :105"},
      {"1 Corinthians 13:4", VerseText(64, "Гл.13", "4"), kNone, "1 Кор. 13  :4"},
      {"Sirach 1:1", VerseText(27, "Гл.1  ", "1"), kNone, "Сир. 1   :1"},
      // The preface stands before chapter 1: no chapter, as in the status bar.
      {"Sirach preface, whole text", FindUtf8(text, "\t3\t", BookStarts[26]) + 3, kNone, "Сир. :3"},
      {"Sirach preface, from Sirach", FindUtf8(text, "\t3\t", BookStarts[26]) + 3, kSirach, "Сир. :3"},
      {"Sirach preface label, whole text", FindUtf8(text, "Предисловие:", BookStarts[26]), kNone, "Сир. :"},
      {"Sirach preface label, from Sirach", FindUtf8(text, "Предисловие:", BookStarts[26]), kSirach,
       "Сир. :"},
      {"psalm 151:7", FindUtf8(text, "\t7\t", FindUtf8(text, "\t\t[")) + 3, kNone, "Пс. 150 :7"},
      {"Revelation 22:21", VerseText(77, "Гл.22", "21"), kRevelation, "Откр. 22  :21"},
  };
  for (const auto& c : cases) {
    // The needle is the twelve bytes at the place, so the place is always found; other places may
    // match as well, so the expected one is looked up among the found places first.
    const std::string needle = Cp1251ToUtf8(text.Bytes().substr(c.place, 12));
    BibleSearch search;
    search.Find(text, {needle, true, c.fromBook, kNone});
    const auto& places = search.Result().FoundPlaces;
    const auto it = std::find(places.begin(), places.end(), c.place);
    ASSERT_NE(it, places.end()) << c.what;
    EXPECT_EQ(search.Result().Line(static_cast<int32_t>(it - places.begin())), c.line) << c.what;
  }
}

// Only the first match of each request is checked. BookStarts[0] + 2 is just past the two tabs
// opening Genesis's header, and with case ignored the first и lies on that same line.
TEST(BibleSearch, MatchesOnAHeaderLineHaveNoChapterOrVerse) {
  const BibleText& text = RealText();
  struct Case {
    const char* what;
    FindRequest request;
    int32_t place;
    const char* line;
  } cases[] = {
      {"start of Genesis's header", {"БЫТИЕ", true}, BookStarts[0] + 2, "Быт. :"},
      {"first match of и ignoring case", {"и", false}, BookStarts[0] + 5, "Быт. :"},
      {"end of Exodus's header", {"ОД", true, 1, 1}, BookStarts[1] + 5, "Исх. :"},
      {"Revelation's header",
       {"ИОАННА", false, kRevelation},
       FindUtf8(text, "ИОАННА", BookStarts[76]),
       "Откр. :"},
  };
  for (const auto& c : cases) {
    BibleSearch search;
    search.Find(text, c.request);
    ASSERT_GT(search.Result().Count(), 0) << c.what;
    EXPECT_EQ(search.Result().FoundPlaces[0], c.place) << c.what;
    EXPECT_EQ(search.Result().Line(0), c.line) << c.what;
  }
}

// Each case gives an expected first line, a caption, or both, and none may overflow. A character
// with no byte in the code page makes the request find nothing, while a typed ? is searched for as
// itself.
TEST(BibleSearch, CaseAndRange) {
  const BibleText& text = RealText();
  struct Case {
    const char* what;
    FindRequest request;
    const char* firstLine;
    const char* caption;
  } cases[] = {
      {"upper-case word, case counts", {"ГОСПОДЬ", true}, nullptr, "0 совпадений"},
      {"reversed range", {"Бог", false, kRevelation, kGenesis}, nullptr, "0 совпадений"},
      {"outside the code page", {"Бог日", false}, nullptr, "0 совпадений"},
      {"a real question mark is no stand-in", {"раю?", true}, "Быт. 3   :1", nullptr},
      {"the same with a CJK character", {"раю日", true}, nullptr, "0 совпадений"},
      {"four Gospels", {"Бог", true, kMatthew, kJohn}, "Мф. 1   :23", nullptr},
      {"ignoring case finds the capitals", {"господь", false}, "Быт. 2   :4", nullptr},
  };
  for (const auto& c : cases) {
    BibleSearch search;
    search.Find(text, c.request);
    if (c.firstLine) {
      ASSERT_GT(search.Result().Count(), 0) << c.what;
      EXPECT_EQ(search.Result().Line(0), c.firstLine) << c.what;
    }
    if (c.caption) {
      EXPECT_EQ(search.Result().Caption(), c.caption) << c.what;
    }
    EXPECT_FALSE(search.Result().Incomplete()) << c.what;
  }
}

TEST(BibleSearch, RangeEndsBeforeTheNextBook) {
  // The header line of Matthew is only reached when the range runs past Malachi.
  const BibleText& text = RealText();
  // These are the first twelve bytes of Matthew's header. A range ending at Malachi stops at the
  // next book's start and misses them, while kMalachi + 5 is Matthew itself.
  const std::string header = Cp1251ToUtf8(text.Bytes().substr(BookStarts[50], 12));
  BibleSearch search;
  search.Find(text, {header, true, kNone, kMalachi});
  EXPECT_EQ(search.Result().Count(), 0);
  search.Find(text, {header, true, kNone, kMalachi + 5});
  EXPECT_EQ(search.Result().Count(), 1);
}

// FoundLength counts one per character, as the code page has it: " Бог " is 5, though its UTF-8
// form takes 8 bytes.
TEST(BibleSearch, FoundLengthCountsCharacters) {
  BibleSearch search;
  search.Find(RealText(), {" Бог ", true});
  EXPECT_EQ(search.Result().FoundLength, 5);
  EXPECT_EQ(RealText().Bytes().substr(search.Result().FoundPlaces[0], 5), Utf8ToCp1251(" Бог "));
}

// The text is "ab " repeated in a single book, so matches sit every third byte and the last listed
// one is at (lines - 1) * 3. The caption gives the listed count, the same in all three cases.
TEST(BibleSearch, TableLimit) {
  const std::string ab = "ab ";
  struct Case {
    int copies;
    int32_t lines;
    bool incomplete;
    const char* caption;
  } cases[] = {
      {kFoundPlacesCapacity, kFoundPlacesCapacity, false, "32737 совпадений"},
      {kFoundPlacesCapacity + 1, kFoundPlacesCapacity, true, "32737 совпадений"},
      {kFoundPlacesCapacity + 100, kFoundPlacesCapacity, true, "32737 совпадений"},
  };
  for (const auto& c : cases) {
    std::string bytes;
    for (int i = 0; i < c.copies; ++i) bytes += ab;
    const BibleText text(bytes);
    const std::array<int32_t, 1> starts = {0};
    BibleSearch search(starts);
    search.Find(text, {"ab", true});
    EXPECT_EQ(search.Result().Count(), c.lines) << c.copies;
    EXPECT_EQ(search.Result().Incomplete(), c.incomplete) << c.copies;
    EXPECT_EQ(search.Result().Caption(), c.caption) << c.copies;
    EXPECT_EQ(search.Result().FoundPlaces.back(), (c.lines - 1) * 3) << c.copies;
  }
  EXPECT_EQ(kSearchIncompleteMessage,
            "Невозможно осуществить поиск до конца, вероятно слишком много совпадений");
}

// The list's caption: the noun agrees with the count, as Russian has it.
TEST(BibleSearch, CaptionNounAgreesWithTheCount) {
  struct Case {
    int32_t count;
    const char* caption;
  } cases[] = {
      {0, "0 совпадений"},       {1, "1 совпадение"},     {2, "2 совпадения"},     {4, "4 совпадения"},
      {5, "5 совпадений"},       {11, "11 совпадений"},   {12, "12 совпадений"},   {14, "14 совпадений"},
      {20, "20 совпадений"},     {21, "21 совпадение"},   {22, "22 совпадения"},   {61, "61 совпадение"},
      {101, "101 совпадение"},   {111, "111 совпадений"}, {112, "112 совпадений"}, {1001, "1001 совпадение"},
      {1024, "1024 совпадения"},
  };
  for (const auto& c : cases) {
    // The noun follows the last digit unless the last two are 11 to 14. So 21, 61, 101 and 1001
    // take совпадение, 22 and 1024 take совпадения, and 111 and 112 take совпадений. allForms only
    // appends the suffix.
    FoundRefs plain, every(/*allForms=*/true);
    for (int32_t i = 0; i < c.count; ++i) {
      plain.Add(i, 0, FoundRef{});
      every.Add(i, 1, FoundRef{});
    }
    EXPECT_EQ(plain.Caption(), c.caption);
    EXPECT_EQ(every.Caption(), std::string(c.caption) + " (все формы)");
  }
}

// With case ignored, и occurs more often than the table holds, so a whole-text search overflows
// and lists exactly the capacity.
TEST(BibleSearch, WholeBibleFillsTheTable) {
  BibleSearch search;
  search.Find(RealText(), {"и", false});
  EXPECT_TRUE(search.Result().Incomplete());
  EXPECT_EQ(search.Result().Caption(), "32737 совпадений");
  EXPECT_EQ(search.Result().Count(), kFoundPlacesCapacity);
}

// Both matches lie in verse 12 of chapter 7 and get the same line, but the list keeps one entry
// per match. The abbreviation is Быт. because the single book counts as book 1.
TEST(BibleSearch, TwoMatchesInOneVerseShareTheReference) {
  const std::string bytes = Utf8ToCp1251("\t\tКНИГА\r\nГл.7\r\n\t12\tа и б и в\r\n");
  const BibleText text(bytes);
  const std::array<int32_t, 1> starts = {0};
  BibleSearch search(starts);
  search.Find(text, {" и ", true});
  ASSERT_EQ(search.Result().Count(), 2);
  EXPECT_EQ(search.Result().Line(0), "Быт. 7   :12");
  EXPECT_EQ(search.Result().Line(1), "Быт. 7   :12");
  EXPECT_NE(search.Result().FoundPlaces[0], search.Result().FoundPlaces[1]);
}

}  // namespace
}  // namespace ormenta
