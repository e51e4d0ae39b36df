/*
 * Works out the Apostle and Gospel readings, the day's name and the Julian date for a civil date
 * in the readings years. ReadingsOfDay places the day between the Pascha on or before it and the
 * next Pascha. It then hands the day to one of four stages: the paschal table up to Pentecost; the
 * weeks after Pentecost, with the autumn Gospel shift and the winter series; the three weeks from
 * the Publican's Sunday; and Lent with Holy Week. Each stage fills DayReadings from rows of the
 * readings tables through FromRow, FromWeek and FromTable.
 */
#include "core/readings/DayReadings.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/readings/ReadingsTable.h"

namespace ormenta {
namespace {

constexpr int kSunday = 6;
constexpr int kPentecost = 49;  // days after Pascha
// The Publican's Sunday is ten weeks before Pascha. Lent starts 22 days after it, which is 48 days
// before Pascha.
constexpr int kPublicanBeforePascha = 70;
constexpr int kZacchaeusWeek = 32;

constexpr std::array<std::string_view, 6> kWeekdays = {"Понедельник", "Вторник", "Среда",
                                                       "Четверг",     "Пятница", "Суббота"};
constexpr std::array<std::string_view, 6> kHolyWeek = {"Великий понедельник", "Великий вторник",
                                                       "Великая среда",       "Великий четверг",
                                                       "Великая пятница",     "Великая суббота"};

// The winter series: the weeks whose rows are read, week by week from R, for
// z = 1 … 5 (each stretch ends the Saturday before the Publican's Sunday).
constexpr std::array<int, 1> kWinter1 = {33};
constexpr std::array<int, 2> kWinter2 = {32, 33};
constexpr std::array<int, 3> kWinter3 = {31, 32, 33};
constexpr std::array<int, 4> kWinter4 = {30, 31, 32, 33};
constexpr std::array<int, 5> kWinter5 = {30, 31, 17, 32, 33};
constexpr std::array<std::span<const int>, 5> kWinterSeries = {kWinter1, kWinter2, kWinter3, kWinter4,
                                                               kWinter5};

// The result is strictly after day. A Sunday gives the next Sunday, and a Wednesday (2) gives day
// + 4.
int NextSundayAfter(int day) {
  const int w = Weekday(day);
  return day + (w == kSunday ? 7 : kSunday - w);
}
// Weeks run Monday to Sunday, so a Sunday maps back six days.
int MondayOf(int day) {
  return day - Weekday(day);
}

std::string Nth(int n, std::string_view ending) {
  return std::to_string(n) + std::string(ending);
}

// "Среда 29-й седмицы по Пятидесятнице", "Неделя 17-я по Пятидесятнице".
std::string WeekdayOfWeek(int weekday, int week) {
  if (weekday == kSunday) return "Неделя " + Nth(week, "-я") + " по Пятидесятнице";
  return std::string(kWeekdays[static_cast<std::size_t>(weekday)]) + " " + Nth(week, "-й") +
         " седмицы по Пятидесятнице";
}

// The index writes its days with a full stop.
std::string TitleOf(std::string_view day) {
  if (!day.empty() && day.back() == '.') day.remove_suffix(1);
  return std::string(day);
}

// When the copied reading counts as empty, it carries a reason instead, so that Text prints the
// dash form.
DayReading FromTable(const TableReading& reading) {
  DayReading out;
  out.reference = std::string(reading.reference);
  out.zachala = std::string(reading.zachala);
  if (out.empty()) out.none = "по указателю в этот день не читается";
  return out;
}

DayReading None(std::string why) {
  DayReading out;
  out.none = std::move(why);
  return out;
}

// Row weekday of week: after Pentecost, ownWeek being the day's own week.
DayReading FromWeek(int week, int weekday, bool apostle, int ownWeek) {
  // A week outside the index gives a reason instead of a row.
  if (week < 1 || week > kWeeksAfterPentecost) {
    return None("в указателе нет чтения " + Nth(week, "-й") + " седмицы");
  }
  const ReadingsRow& row =
      WeekReadings[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(weekday)];
  DayReading out = FromTable(apostle ? row.apostle : row.gospel);
  out.week = week;
  // A week other than the day's own is named in shift. For example, a Tuesday of week 20 that
  // reads week 18 gets "чтение 18-й седмицы по Пятидесятнице".
  if (ownWeek != 0 && week != ownWeek) {
    out.shift = weekday == kSunday ? "чтение Недели " + Nth(week, "-й") + " по Пятидесятнице"
                                   : "чтение " + Nth(week, "-й") + " седмицы по Пятидесятнице";
  }
  return out;
}

void FromRow(DayReadings& out, const ReadingsRow& row) {
  out.apostle = FromTable(row.apostle);
  out.gospel = FromTable(row.gospel);
}

// From Pentecost to the Publican's Sunday: rules of the weeks, the autumn
// shift of the Gospel and the winter series.
void AfterPentecost(DayReadings& out, int date, int pascha, int nextPascha) {
  const int d = date - pascha;
  // d is 50 on the Monday after Pentecost, so n = 1 runs from that Monday to the Sunday of All
  // Saints (d = 56). Each following Monday starts the next week.
  const int n = (d - kPentecost - 1) / 7 + 1;
  const int weekday = Weekday(date);
  out.name = n == 1 && weekday == 0 ? "Понедельник Святаго Духа" : WeekdayOfWeek(weekday, n);
  if (n == 1 && weekday == kSunday) out.name += ", всех святых";

  // Autumn: Luke begins the Monday after S.
  const int paschaYear = CivilOfDay(pascha).year;
  // S is the first Sunday strictly after Julian 14 September of the Pascha year. Both S and Pascha
  // are Sundays, so weekOfS is the week after Pentecost that ends on S.
  const int s = NextSundayAfter(DayOfJulian({paschaYear, 9, 14}));
  const int weekOfS = (s - pascha - kPentecost) / 7;
  // a makes the week after S read week 18: with weekOfS = 15, a = 2, so the Monday after S (n =
  // 16) reads 18. When S comes after week 17, the week ending on S reads 11. For a = −2, the week
  // before that reads 10.
  const int a = 17 - weekOfS;
  int apostleWeek = n;
  int gospelWeek = n;
  if (date > s) {
    gospelWeek = n + a;
  } else if (a < 0 && date >= s - 6) {
    gospelWeek = 11;
  } else if (a == -2 && date >= s - 13) {
    gospelWeek = 10;
  }

  // Winter: a new series from R up to the Publican's Sunday.
  const int publican = nextPascha - kPublicanBeforePascha;
  const int epiphany = DayOfJulian({CivilOfDay(nextPascha).year, 1, 6});
  // The series starts the day after Epiphany, and counts one more week, when Epiphany falls on a
  // Sunday or a Monday.
  const bool earlyStart = Weekday(epiphany) == kSunday || Weekday(epiphany) == 0;
  const int firstSunday = NextSundayAfter(epiphany);
  const int z = (publican - firstSunday) / 7 + (earlyStart ? 1 : 0);
  if (z > 0 && z <= static_cast<int>(kWinterSeries.size())) {
    const int r = earlyStart ? epiphany + 1 : firstSunday + 1;
    if (date >= r) {
      const auto series = kWinterSeries[static_cast<std::size_t>(z - 1)];
      // j counts Monday-to-Sunday weeks from R's week and is held at the series' last entry. So z
      // = 3 reads 31, then 32, then 33 until the Publican's Sunday.
      const auto j = static_cast<std::size_t>((MondayOf(date) - MondayOf(r)) / 7);
      apostleWeek = gospelWeek = series[std::min(j, series.size() - 1)];
    }
  }
  // The Sunday before the Publican's is Zacchaeus's whatever the series:
  // also where it comes before R (z = 1) or before 6 January (z = 0).
  if (date == publican - 7) apostleWeek = gospelWeek = kZacchaeusWeek;
  out.apostle = FromWeek(apostleWeek, weekday, true, n);
  out.gospel = FromWeek(gospelWeek, weekday, false, n);
}

// The Publican's Sunday to Forgiveness Sunday: weeks 33 to 36 of the index.
void BeforeLent(DayReadings& out, int date, int publican) {
  const int weekday = Weekday(date);
  const int t = date - publican;
  // t is 0 on the Publican's Sunday. Days 1–7 are week 34, 8–14 week 35 and 15–21 week 36, so each
  // Sunday closes its week.
  const int week = t == 0 ? 33 : 34 + (t - 1) / 7;
  const ReadingsRow& row =
      WeekReadings[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(weekday)];
  FromRow(out, row);
  out.apostle.week = out.gospel.week = week;
  const std::string day = weekday == kSunday ? "" : std::string(kWeekdays[static_cast<std::size_t>(weekday)]);
  switch (week) {
    case 33:
      out.name = "Неделя о мытаре и фарисее";
      break;
    case 34:
      out.name = weekday == kSunday ? "Неделя о блудном сыне" : day + " сплошной седмицы";
      break;
    case 35:
      out.name = weekday == kSunday ? "Неделя мясопустная, о Страшном Суде"
                 : weekday == 5 ? "Суббота мясопустная, Вселенская родительская"
                                : day + " седмицы о блудном сыне";
      break;
    default:
      out.name = weekday == kSunday ? "Неделя сыропустная, Прощёное воскресенье" : day + " сырной седмицы";
      break;
  }
}

// Lent and Holy Week: the index's last table, by its days.
void Lent(DayReadings& out, int date, int nextPascha) {
  const int lentStart = nextPascha - kPublicanBeforePascha + 22;
  // lentStart is Clean Monday, 48 days before Pascha. Holy Monday is 42 days later, which gives
  // week 7.
  const int week = (date - lentStart) / 7 + 1;  // 7: Holy Week
  const int weekday = Weekday(date);
  const auto row = [&](int index) { FromRow(out, LentReadings[static_cast<std::size_t>(index)]); };
  if (week == 7) {
    out.name = std::string(kHolyWeek[static_cast<std::size_t>(weekday)]);
    // Holy Monday to Thursday take rows 12–15, and the remaining case, Saturday, takes row 16.
    if (weekday <= 3) {
      row(12 + weekday);
    } else if (weekday == 4) {
      out.apostle = out.gospel = None("Великая пятница: Литургии нет");
    } else {
      row(16);
    }
    return;
  }
  if (weekday >= 5) {
    // The Saturdays and Sundays of weeks 1–6 sit in pairs at rows 0–11. For example, the Sunday of
    // week 3 is row (3−1)·2 + 1 = 5.
    const int index = (week - 1) * 2 + (weekday - 5);
    out.name = TitleOf(LentReadings[static_cast<std::size_t>(index)].day);
    row(index);
    return;
  }
  out.name = std::string(kWeekdays[static_cast<std::size_t>(weekday)]) + " " + Nth(week, "-й") +
             " седмицы Великого поста";
  out.apostle = out.gospel = None("будний день Великого поста");
}

}  // namespace

std::string DayReading::Text() const {
  if (empty()) return "— (" + none + ")";
  return reference + " (зач. " + zachala + ")";
}

std::optional<DayReadings> ReadingsOfDay(const CalendarDate& civil) {
  if (!InReadingsYears(civil)) return std::nullopt;
  const int date = DayOfCivil(civil);
  int pascha = PaschaDay(civil.year);
  int nextPascha = PaschaDay(civil.year + 1);
  // Before the civil year's Pascha, the day belongs to the year that began at the previous Pascha.
  // After this step, pascha ≤ date < nextPascha holds.
  if (date < pascha) {
    nextPascha = pascha;
    pascha = PaschaDay(civil.year - 1);
  }
  const int publican = nextPascha - kPublicanBeforePascha;

  DayReadings out;
  out.civil = civil;
  out.church = JulianOfDay(date);
  out.weekday = Weekday(date);
  const int d = date - pascha;
  // d runs from 0 at Pascha to 49 at Pentecost, which are the row indices of PaschalReadings.
  if (d <= kPentecost) {
    const ReadingsRow& row = PaschalReadings[static_cast<std::size_t>(d)];
    out.name = TitleOf(row.day);
    FromRow(out, row);
  } else if (date < publican) {
    AfterPentecost(out, date, pascha, nextPascha);
  } else if (date <= publican + 21) {
    BeforeLent(out, date, publican);
  } else {
    Lent(out, date, nextPascha);
  }
  return out;
}

}  // namespace ormenta
