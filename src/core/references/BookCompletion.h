#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ormenta {

struct BookCompletion {
  int book = 0;      // 1..77
  std::string text;  // UTF-8: an abbreviation, go-to name or title of the catalogue
  bool operator==(const BookCompletion&) const = default;
};

// Book names that complete what has been typed in the reference field so far
// (UTF-8), case, ё/е and full stops aside: "ио" offers "Иов", "Иоил", "Иона",
// "Иоиль", "Иоанн"; "ма" offers "Мал.", "Малахия", "Матфей", "Марк"; "1к"
// offers "1 Кор.", "1-е Коринфянам", "Первое послание..."; nothing once a
// chapter number follows the name. Abbreviations come first, then go-to
// names, then titles, then the Russian names readers say, each in book order;
// the non-canonical mark is left off; at most limit entries.
std::vector<BookCompletion> CompleteBookName(std::string_view typed, std::size_t limit = 12);

}  // namespace ormenta
