/*
 * Splits a reading at each comma or semicolon and turns every item into a full reference with its
 * byte span in the input. The last book name and the chapter the previous stretch ended in carry
 * over to the next item. ReadPoint reads each point, and it needs a chapter that is either written
 * or carried. Any item it cannot read, or any item before the first book name, makes the whole
 * result empty rather than partial.
 */
#include "core/readings/ReadingPieces.h"

#include <optional>

namespace ormenta {
namespace {

constexpr std::string_view kDash = "–";  // en dash, as the index writes a stretch

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// "C:V" or "V" (in the chapter given).
struct Point {
  int chapter = 0;
  int verse = 0;
};
// Each number is 1 to 4 plain digits, so it stays below 10000 and cannot overflow. A bare verse
// with chapter 0 fails, so a reading whose first item has no chapter is rejected.
std::optional<Point> ReadPoint(std::string_view s, int chapter) {
  const auto number = [](std::string_view digits) -> std::optional<int> {
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int value = 0;
    for (char c : digits) {
      if (!IsDigit(c)) return std::nullopt;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  const std::size_t colon = s.find(':');
  if (colon == std::string_view::npos) {
    const auto verse = number(s);
    if (!verse || chapter == 0) return std::nullopt;
    return Point{chapter, *verse};
  }
  const auto c = number(s.substr(0, colon));
  const auto v = number(s.substr(colon + 1));
  if (!c || !v) return std::nullopt;
  return Point{*c, *v};
}

}  // namespace

std::vector<ReadingPiece> ReadingPieces(std::string_view reading) {
  std::vector<ReadingPiece> pieces;
  std::string book;
  int chapter = 0;
  std::size_t at = 0;
  while (at < reading.size()) {
    std::size_t end = reading.find_first_of(",;", at);
    if (end == std::string_view::npos) end = reading.size();
    std::size_t begin = at;
    while (begin < end && reading[begin] == ' ') ++begin;
    // begin is taken after the leading spaces, so the span starts at the item's own text, book
    // name included.
    std::string_view item = Trim(reading.substr(begin, end - begin));
    at = end + 1;
    if (item.empty()) continue;

    // A book's name stands before the first number that a colon follows:
    // "1 Кор. 11:23–32", "Ин. 13:3–17".
    const std::size_t colon = item.find(':');
    const std::size_t dash = item.find(kDash);
    // The colon must come before any dash. Without this, in «47–8:2» the digits before the colon
    // would be read as a chapter, and «47–» would become a book name.
    if (colon != std::string_view::npos && (dash == std::string_view::npos || colon < dash)) {
      std::size_t digits = colon;
      while (digits > 0 && IsDigit(item[digits - 1])) --digits;
      const std::string_view name = Trim(item.substr(0, digits));
      if (!name.empty()) {
        book = std::string(name);
        item = item.substr(digits);
        chapter = 0;
      }
    }
    if (book.empty()) return {};

    const std::size_t stretch = item.find(kDash);
    const auto first = ReadPoint(item.substr(0, stretch), chapter);
    if (!first) return {};
    std::optional<Point> last;
    if (stretch != std::string_view::npos) {
      // The end point inherits the first point's chapter, so «6:8–12» ends at 6:12.
      last = ReadPoint(item.substr(stretch + kDash.size()), first->chapter);
      if (!last) return {};
    }
    std::string reference = book + " " + std::to_string(first->chapter) + ":" + std::to_string(first->verse);
    if (last) {
      reference += std::string(kDash);
      if (last->chapter != first->chapter) reference += std::to_string(last->chapter) + ":";
      reference += std::to_string(last->verse);
    }
    // In «Деян. 6:8–7:5, 47–60» this leaves chapter 7, so the next item «47–60» is read as «Деян.
    // 7:47–60».
    chapter = last ? last->chapter : first->chapter;
    // item is a view into reading, so its end pointer minus reading's start gives its byte offset,
    // taken after trailing spaces are trimmed.
    const auto itemEnd = static_cast<std::size_t>(item.data() + item.size() - reading.data());
    pieces.push_back(ReadingPiece{begin, itemEnd, std::move(reference)});
  }
  return pieces;
}

}  // namespace ormenta
