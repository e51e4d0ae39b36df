#pragma once
#include <array>
#include <string_view>

namespace ormenta {

// One reading of the index: its reference in the program's abbreviations
// ("Мф. 10:32–33, 37–38; 19:27–30") and its section numbers ("38", or
// "107, 44, 108" for a reading of several). Empty where the index has "—".
struct TableReading {
  std::string_view reference;
  std::string_view zachala;
  bool empty() const { return reference.empty(); }
};

// A row of the index: the day as the index titles it, its Apostle and Gospel.
struct ReadingsRow {
  std::string_view day;
  TableReading apostle;
  TableReading gospel;
};

inline constexpr int kPaschalDays = 50;          // Pascha (0) to Pentecost (49)
inline constexpr int kWeeksAfterPentecost = 36;  // each Monday to Sunday
inline constexpr int kLentDays = 17;             // the days of Lent with a Liturgy, in the index's order

// The index's tables, generated from it at build time.
extern const std::array<ReadingsRow, kPaschalDays> PaschalReadings;
// [n - 1][0 = Monday … 6 = the Sunday that ends week n]
extern const std::array<std::array<ReadingsRow, 7>, kWeeksAfterPentecost> WeekReadings;
// Saturday and Sunday of Lent's weeks 1 to 5, Lazarus Saturday, Palm Sunday,
// Great Monday to Great Thursday, Great Saturday.
extern const std::array<ReadingsRow, kLentDays> LentReadings;

}  // namespace ormenta
