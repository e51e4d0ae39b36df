#pragma once
#include <optional>
#include <string>

#include "core/readings/ChurchCalendar.h"

namespace ormenta {

// The Apostle or the Gospel of a day: the reading as the index writes it, or
// none and why.
struct DayReading {
  std::string reference;  // "Евр. 5:11–6:8"; empty when there is none
  std::string zachala;    // "312"; "107, 44, 108, 109, 108" for several
  std::string none;       // why there is none: "будний день Великого поста" …
  // After Pentecost: the week whose row is read (1..36), and, where a shift
  // moved it off the day's own week, which reading it is ("чтение 28-й
  // седмицы по Пятидесятнице"). 0 and empty elsewhere.
  int week = 0;
  std::string shift;

  bool empty() const { return reference.empty(); }
  // "Евр. 5:11–6:8 (зач. 312)" or "— (будний день Великого поста)".
  std::string Text() const;
};

// One day of the movable cycle.
struct DayReadings {
  CalendarDate civil;
  CalendarDate church;  // the Julian date
  int weekday = 0;      // 0 = Monday … 6 = Sunday
  // "Среда 29-й седмицы по Пятидесятнице", "Неделя 17-я по Пятидесятнице",
  // "Лазарева суббота", "Великий четверг" …
  std::string name;
  DayReading apostle;
  DayReading gospel;
};

// The ordinary readings of a civil date of the readings years; nothing for
// a date outside them.
std::optional<DayReadings> ReadingsOfDay(const CalendarDate& civil);

}  // namespace ormenta
