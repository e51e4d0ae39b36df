#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace ormenta {

// The 77 books in the order of the text; book k is entry k - 1. Strings are
// UTF-8 and are compared exactly (case, blanks and length count).
inline constexpr int kBookCount = 77;
inline constexpr int kOldTestamentBooks = 50;

extern const std::array<std::string_view, kBookCount> BookTitles;      // tree captions, window caption
extern const std::array<std::string_view, kBookCount> BookAbbrevs;     // status bar and references
extern const std::array<int32_t, kBookCount> BookStarts;               // header line positions
extern const std::array<std::string_view, kBookCount> BookShortNames;  // go-to dialog
extern const std::array<uint8_t, kBookCount> ChapterCounts;
// Verses offered for each chapter: all chapters of book 1, then book 2, ...
inline constexpr int kChapterTotal = 1360;
extern const std::array<uint8_t, kChapterTotal> VerseCounts;

// The book (1..77) whose range [start, next start) holds pos, the last book
// running to textLength; 0 for a position outside every book.
int BookAt(int32_t pos, int32_t textLength);
// The first book whose title / abbreviation equals the text exactly; 0 for none.
int BookByTitle(std::string_view caption);
int BookByAbbrev(std::string_view abbrev);

}  // namespace ormenta
