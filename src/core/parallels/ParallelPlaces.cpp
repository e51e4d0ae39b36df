/*
 * Lists the parallel places of a verse from its entry line in the ParallelIndex, and turns a
 * chosen row into a jump. FindParallels and FindParallelsAt build the key and hand the line's
 * references to ListParallels. ListParallels parses each ";"-ended reference, keeps those that
 * name a verse within the catalogue's counts, and appends a return row for the looked-up verse.
 * Row i of Entries and entry i of the three byte tables stay in step, so GotoParallel reads the
 * tables by row and finds the looked-up verse at the last index.
 */
#include "core/parallels/ParallelPlaces.h"

#include <algorithm>
#include <array>

#include "core/text/BookCatalogue.h"
#include "core/text/PlaceStrings.h"
#include "core/text/TextGrammar.h"

namespace ormenta {

namespace {

// A decimal number of one to three digits, 1..255 (the tables hold bytes);
// 0 for anything else.
int SmallNumber(std::string_view digits) {
  // More than three digits, a non-digit, or a value over 255 all give 0, which every caller takes
  // as no number. For example, "007" gives 7 and "256" gives 0.
  if (digits.empty() || digits.size() > 3) return 0;
  int value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return 0;
    value = value * 10 + (c - '0');
  }
  return value <= 255 ? value : 0;
}

struct Reference {
  int book = 0, chapter = 0, verse = 0;
  std::string_view chapterDigits, verseDigits;
};

// book "-" chapter ":" verse, the text of one reference without its ";";
// nothing unless it names a verse of the text.
std::optional<Reference> ParseReference(std::string_view text) {
  const std::size_t dash = text.find('-');
  // The colon is searched from the dash on, so "1-1:1" splits at positions 1 and 3. A missing dash
  // or colon rejects the text.
  const std::size_t colon = text.find(':', dash == std::string_view::npos ? 0 : dash);
  if (dash == std::string_view::npos || colon == std::string_view::npos) return std::nullopt;
  Reference r;
  r.chapterDigits = text.substr(dash + 1, colon - dash - 1);
  r.verseDigits = text.substr(colon + 1);
  r.book = SmallNumber(text.substr(0, dash));
  r.chapter = SmallNumber(r.chapterDigits);
  r.verse = SmallNumber(r.verseDigits);
  // The checks run in order, so ChapterCounts and VerseCount are only reached once the book, and
  // then the chapter, are in range.
  if (r.book < 1 || r.book > kBookCount || r.chapter < 1 || r.chapter > ChapterCounts[r.book - 1] ||
      r.verse < 1 || r.verse > VerseCount(r.book, r.chapter)) {
    return std::nullopt;
  }
  return r;
}

}  // namespace

void ParallelPlaces::FindParallels(const ParallelIndex& index, std::string_view bookText,
                                   std::string_view chapterText, std::string_view verseText) {
  ListParallels(index.Find(ParallelKey(bookText, chapterText, verseText)), bookText, chapterText, verseText);
}

void ParallelPlaces::FindParallelsAt(const ParallelIndex& index, int book, std::string_view placeChapter,
                                     std::string_view placeVerse) {
  FindParallels(index, std::to_string(book), Trimmed(placeChapter), Trimmed(placeVerse));
}

void ParallelPlaces::ListParallels(std::optional<std::string_view> references, std::string_view bookText,
                                   std::string_view chapterText, std::string_view verseText) {
  Entries.clear();
  if (!references) return;
  const int book = SmallNumber(bookText);
  const int chapter = SmallNumber(chapterText);
  const int verse = SmallNumber(verseText);
  // When the looked-up verse is outside these ranges, nothing is listed, even if the line has
  // references.
  if (book < 1 || book > kBookCount || chapter == 0 || verse == 0) return;

  // Every listed reference ends in ";", so the line needs at most that many
  // rows and one more for the return row.
  const auto rows = static_cast<std::size_t>(std::count(references->begin(), references->end(), ';')) + 1;
  // i never exceeds the count of ";", so rows entries leave room for the return row at index i.
  // The tables only grow: 230 references make them 231 long.
  if (ParallBooks.size() < rows) {
    ParallBooks.resize(rows);
    ParallChapters.resize(rows);
    ParallVerses.resize(rows);
  }

  std::string_view rest = *references;
  std::size_t i = 0;
  while (!rest.empty()) {
    const std::size_t semicolon = rest.find(';');
    // Text after the last ";" is dropped, so "a;b" lists only a.
    if (semicolon == std::string_view::npos) break;  // a reference without its ";" is not one
    const auto r = ParseReference(rest.substr(0, semicolon));
    // The prefix is removed before the skip, so an invalid reference still moves rest on.
    rest.remove_prefix(semicolon + 1);
    if (!r) continue;
    ParallBooks[i] = static_cast<uint8_t>(r->book);
    ParallChapters[i] = static_cast<uint8_t>(r->chapter);
    ParallVerses[i] = static_cast<uint8_t>(r->verse);
    // The row shows the digits as written, so "01" stays "01" in the text while the table holds 1.
    std::string entry(BookAbbrevs[r->book - 1]);
    entry.append(r->chapterDigits).append(":").append(r->verseDigits);
    Entries.push_back(std::move(entry));
    ++i;
  }
  // With no valid reference, Entries stays empty and the tables keep their old contents.
  if (i == 0) return;
  ParallBooks[i] = static_cast<uint8_t>(book);
  ParallChapters[i] = static_cast<uint8_t>(chapter);
  ParallVerses[i] = static_cast<uint8_t>(verse);
  std::string back("вернуться к ");
  back.append(BookAbbrevs[book - 1]).append(chapterText).append(":").append(verseText);
  Entries.push_back(std::move(back));
}

std::optional<ParallelJump> ParallelPlaces::GotoParallel(int row) const {
  const auto last = static_cast<int>(Entries.size()) - 1;
  // The panel3 test below compares row itself. A non-empty list has at least two rows, so a
  // negative row gets row 0's panel3 text.
  const int i = std::max(row, 0);
  if (i > last) return std::nullopt;
  ParallelJump jump;
  jump.book = ParallBooks[i];
  jump.chapter = ParallChapters[i];
  jump.verse = ParallVerses[i];
  jump.target = ChapterTarget(jump.book, jump.chapter, jump.verse);
  jump.panel0 = BookAbbrevs[jump.book - 1];
  jump.panel1 = "Гл." + std::to_string(jump.chapter);
  jump.panel2 = "Ст." + std::to_string(jump.verse);
  // Every row but the return row names the looked-up verse, which is kept at the last index.
  if (row != last) {
    jump.panel3 = "Просмотр параллельных мест для ";
    jump.panel3.append(BookAbbrevs[ParallBooks[last] - 1])
        .append(std::to_string(ParallChapters[last]))
        .append(":")
        .append(std::to_string(ParallVerses[last]));
  }
  jump.caption = BookTitles[jump.book - 1];
  return jump;
}

}  // namespace ormenta
