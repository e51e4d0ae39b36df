#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ormenta {

// A date of a calendar: the civil (Gregorian) one or the Church's (Julian).
struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  bool operator==(const CalendarDate&) const = default;
};

// Days are counted as Julian day numbers, the same day in either calendar.
int DayOfCivil(const CalendarDate& civil);
int DayOfJulian(const CalendarDate& julian);
CalendarDate CivilOfDay(int day);
CalendarDate JulianOfDay(int day);
// 0 = Monday … 6 = Sunday.
int Weekday(int day);

// The civil years whose days have readings: those the calendar's rules are
// checked for.
inline constexpr int kFirstReadingsYear = 1900;
inline constexpr int kLastReadingsYear = 2099;
bool InReadingsYears(const CalendarDate& civil);

// The day of Pascha in the year (the Julian year, whose Pascha falls in the
// civil year of the same number).
int PaschaDay(int year);

// "2026-12-16": a real civil date in that exact form, or nothing.
std::optional<CalendarDate> ParseCivilDate(std::string_view text);
// "2026-12-16".
std::string IsoDate(const CalendarDate& date);
// "3 декабря" (a Julian date as the Church writes it), "16 декабря 2026".
std::string DayAndMonth(const CalendarDate& date);
std::string LongDate(const CalendarDate& date);
// "понедельник" … "воскресенье".
std::string_view WeekdayName(int weekday);

}  // namespace ormenta
