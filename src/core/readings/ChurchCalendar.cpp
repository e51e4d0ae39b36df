/*
 * Converts dates of the Gregorian and Julian calendars to and from Julian day numbers, and formats
 * them. Both conversions share Shift and Unshift, which count the year from March so that the leap
 * day is the last day of the shifted year. The two calendars differ only in the century terms. The
 * day number links them: JulianOfDay(DayOfCivil(x)) gives the Julian date of civil date x.
 * PaschaDay works out the Julian date of Pascha and then turns it into a day number.
 */
#include "core/readings/ChurchCalendar.h"

#include <array>
#include <cstdio>

namespace ormenta {
namespace {

// The shift of the year to 4800 BC keeps every division here on positive
// numbers (the usual Julian day number formulas).
struct Shifted {
  int year;
  int month;
};
Shifted Shift(const CalendarDate& date) {
  const int a = (14 - date.month) / 12;
  // January and February become months 10 and 11 of the previous shifted year, and March becomes
  // month 0. For example, March 2000 gives year 6800, month 0.
  return {date.year + 4800 - a, date.month + 12 * a - 3};
}

CalendarDate Unshift(int e, int yearBase) {
  // m is the shifted month and e the day within the shifted year, counted from 0. m / 10 is 1 for
  // January and February, which belong to the next civil year.
  const int m = (5 * e + 2) / 153;
  const int day = e - (153 * m + 2) / 5 + 1;
  const int month = m + 3 - 12 * (m / 10);
  return {yearBase - 4800 + m / 10, month, day};
}

constexpr std::array<std::string_view, 12> kMonthsGenitive = {"января",   "февраля", "марта",  "апреля",
                                                              "мая",      "июня",    "июля",   "августа",
                                                              "сентября", "октября", "ноября", "декабря"};

bool IsLeapCivil(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
int CivilMonthDays(int year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapCivil(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

}  // namespace

int DayOfCivil(const CalendarDate& civil) {
  const auto [y, m] = Shift(civil);
  // 2000-01-01 gives y = 6799 and m = 10, and the result 2451545. The century terms skip the
  // Gregorian leap days.
  return civil.day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

int DayOfJulian(const CalendarDate& julian) {
  const auto [y, m] = Shift(julian);
  // The plain y / 4 keeps every fourth year a leap year.
  return julian.day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
}

CalendarDate CivilOfDay(int day) {
  const int a = day + 32044;
  const int b = (4 * a + 3) / 146097;
  const int c = a - 146097 * b / 4;
  const int d = (4 * c + 3) / 1461;
  const int e = c - 1461 * d / 4;
  return Unshift(e, 100 * b + d);
}

CalendarDate JulianOfDay(int day) {
  const int c = day + 32082;
  const int d = (4 * c + 3) / 1461;
  const int e = c - 1461 * d / 4;
  return Unshift(e, d);
}

int Weekday(int day) {
  // 2451545 % 7 = 5, a Saturday, as 1 January 2000 was.
  return day % 7;  // day 0 was a Monday
}

bool InReadingsYears(const CalendarDate& civil) {
  return civil.year >= kFirstReadingsYear && civil.year <= kLastReadingsYear;
}

int PaschaDay(int year) {
  const int a = year % 4;
  const int b = year % 7;
  const int c = year % 19;
  const int d = (19 * c + 15) % 30;
  const int e = (2 * a + 4 * b - d + 34) % 7;
  // The month (d + e + 114) / 31 is 3 or 4, and the day is the remainder plus 1. For 2024, d = 25
  // and e = 6 give 145, which is Julian 22 April, civil 5 May.
  return DayOfJulian({year, (d + e + 114) / 31, (d + e + 114) % 31 + 1});
}

std::optional<CalendarDate> ParseCivilDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto number = [&](std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      // A non-digit makes the field −1, which the range checks below reject.
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const CalendarDate date{number(0, 4), number(5, 2), number(8, 2)};
  if (date.year < 0 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > CivilMonthDays(date.year, date.month)) {
    return std::nullopt;
  }
  return date;
}

std::string IsoDate(const CalendarDate& date) {
  std::array<char, 16> buffer{};
  // %04d pads the year to four digits, so year 5 is written "0005".
  std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d", date.year, date.month, date.day);
  return buffer.data();
}

std::string DayAndMonth(const CalendarDate& date) {
  return std::to_string(date.day) + " " +
         std::string(kMonthsGenitive[static_cast<std::size_t>(date.month - 1)]);
}

std::string LongDate(const CalendarDate& date) {
  return DayAndMonth(date) + " " + std::to_string(date.year);
}

std::string_view WeekdayName(int weekday) {
  constexpr std::array<std::string_view, 7> kNames = {"понедельник", "вторник", "среда",      "четверг",
                                                      "пятница",     "суббота", "воскресенье"};
  return kNames[static_cast<std::size_t>(weekday)];
}

}  // namespace ormenta
