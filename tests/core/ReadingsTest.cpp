/*
 * Tests the daily church readings: the calendar arithmetic of Pascha and of Julian dates, the
 * table of readings and the rules that pick a row for a day, the splitting of a reading into
 * single references, and the command line that prints a day. Date and Day turn ISO strings into
 * dates and readings; on failure they record it but return a fallback, so a test can go on. Table
 * readings are gathered by AllTableReadings with a label of where they stand, and each reference
 * is parsed and located in the real text. Whole years from Pascha to Pascha are swept day by day
 * against invariants.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/readings/ChurchCalendar.h"
#include "core/readings/DayReadings.h"
#include "core/readings/ReadingPieces.h"
#include "core/readings/ReadingsCommand.h"
#include "core/readings/ReadingsTable.h"
#include "core/references/ParseReference.h"
#include "core/references/ReferenceJump.h"
#include "fixtures/RealText.h"

namespace ormenta {
namespace {

// On a parse failure the test is marked failed and 1 January 2026 is returned, so the caller still
// has a date to use.
CalendarDate Date(std::string_view iso) {
  const auto date = ParseCivilDate(iso);
  EXPECT_TRUE(date) << iso;
  return date.value_or(CalendarDate{2026, 1, 1});
}

// On failure an empty DayReadings is returned after the failure is recorded.
DayReadings Day(std::string_view iso) {
  const auto day = ReadingsOfDay(Date(iso));
  EXPECT_TRUE(day) << iso;
  return day.value_or(DayReadings{});
}

// The book's abbreviation: the reference up to its first chapter number.
std::string BookOf(const std::string& reference) {
  // Walks back from the first colon over the chapter digits, then drops the one byte before them.
  // "Евр. 5:11–6:8" stops at "5" and gives "Евр.". "1 Тим. 4:9–15" gives "1 Тим.", keeping its
  // leading digit because the walk stops at the blank.
  const std::size_t colon = reference.find(':');
  std::size_t digits = colon;
  while (digits > 0 && reference[digits - 1] >= '0' && reference[digits - 1] <= '9') --digits;
  // If the walk reached the start, no book stands before the number and the result is empty.
  return reference.substr(0, digits == 0 ? 0 : digits - 1);
}

// Every reading the table holds, with where it stands, for the messages.
struct TableEntry {
  std::string where;
  TableReading reading;
};
std::vector<TableEntry> AllTableReadings() {
  std::vector<TableEntry> all;
  // Each row gives two entries, its Apostle and its Gospel, labelled with the row's place.
  const auto add = [&](const std::string& where, const ReadingsRow& row) {
    all.push_back({where + " Апостол", row.apostle});
    all.push_back({where + " Евангелие", row.gospel});
  };
  for (const ReadingsRow& row : PaschalReadings) add(std::string(row.day), row);
  // Week rows are indexed [week][day]; the label counts weeks from 1 and days from 0.
  for (std::size_t n = 0; n < WeekReadings.size(); ++n) {
    for (std::size_t d = 0; d < 7; ++d) {
      add("седмица " + std::to_string(n + 1) + ", день " + std::to_string(d), WeekReadings[n][d]);
    }
  }
  for (const ReadingsRow& row : LentReadings) add(std::string(row.day), row);
  return all;
}

// The facts of the official calendar the rules are checked against.
TEST(Readings, OfficialCalendarChecks) {
  // Expected facts for one date; the zachalo numbers are compared as strings.
  const struct {
    const char* date;
    const char* apostleBook;
    const char* apostleZachalo;
    const char* gospelBook;
    const char* gospelZachalo;
    int week;  // the week whose row is read; 0 outside the weeks after Pentecost
  } checks[] = {
      {"2026-04-12", "Деян.", "1", "Ин.", "1", 0},       // Pascha
      {"2026-09-27", "2 Кор.", "182", "Мф.", "62", 17},  // Sunday of week 17
      {"2026-10-04", "2 Кор.", "188", "Мф.", "77", 11},  // S of 2026, N = 18, a = −1: week 11
      {"2026-10-05", "Флп.", "235", "Лк.", "10", 18},    // the Monday after S: week 18
      {"2026-12-16", "Евр.", "312", "Лк.", "99", 28},    // Wednesday of week 29, Gospel of week 28
      {"2024-01-28", "Кол.", "258", "Лк.", "91", 30},    // winter 2024 (z = 5), its first Sunday
      {"2024-02-11", "2 Кор.", "182", "Мф.", "62", 17},  // its third Sunday: week 17
      {"2024-02-18", "1 Тим.", "285", "Лк.", "94", 32},  // the Sunday before T: Zacchaeus
      {"2024-02-25", "2 Тим.", "296", "Лк.", "89", 33},  // T, the Publican and the Pharisee
  };
  for (const auto& c : checks) {
    SCOPED_TRACE(c.date);
    const DayReadings day = Day(c.date);
    EXPECT_EQ(BookOf(day.apostle.reference), c.apostleBook);
    EXPECT_EQ(day.apostle.zachala, c.apostleZachalo);
    EXPECT_EQ(BookOf(day.gospel.reference), c.gospelBook);
    EXPECT_EQ(day.gospel.zachala, c.gospelZachalo);
    // Only the Gospel's week is checked, because the Apostle may be read from another week, as the
    // shift test shows.
    EXPECT_EQ(day.gospel.week, c.week);
  }
}

TEST(Readings, CommandLinePrintsTheDay) {
  // The Julian date stands in parentheses after the civil one, and each reading ends with its
  // zachalo number.
  EXPECT_EQ(ReadingsLines(Date("2026-12-16")),
            "2026-12-16 (3 декабря ст. ст.): Среда 29-й седмицы по Пятидесятнице\n"
            "Апостол: Евр. 5:11–6:8 (зач. 312)\n"
            "Евангелие: Лк. 20:1–8 (зач. 99)\n");
  // On a Lent weekday both readings show a dash and the reason.
  EXPECT_EQ(ReadingsLines(Date("2026-03-11")),
            "2026-03-11 (26 февраля ст. ст.): Среда 3-й седмицы Великого поста\n"
            "Апостол: — (будний день Великого поста)\n"
            "Евангелие: — (будний день Великого поста)\n");
}

TEST(Readings, CommandLineStatuses) {
  // The date taken as today, used when --readings has no date of its own.
  const CalendarDate today{2026, 12, 16};
  // No status means RunCommandLine handles nothing and prints nothing. Status 0 means the day or
  // the help was printed. Status 2 means rejected, with one line on standard error: dates outside
  // 1900–2099, impossible dates, unpadded or non-ISO forms, and extra arguments.
  const struct {
    std::vector<std::string_view> args;
    std::optional<int> status;
    const char* out;  // the start of what is printed
    bool err;         // one line on standard error
  } cases[] = {
      {{"ormenta"}, std::nullopt, "", false},
      {{"ormenta", "-platform", "offscreen"}, std::nullopt, "", false},
      {{"ormenta", "--readings"}, 0, "2026-12-16 (3 декабря ст. ст.): Среда 29-й", false},
      {{"ormenta", "--readings", "2024-02-25"}, 0, "2024-02-25 (12 февраля ст. ст.): Неделя о мытаре", false},
      {{"ormenta", "--readings", "1900-01-01"}, 0, "1900-01-01 (20 декабря ст. ст.): ", false},
      {{"ormenta", "--readings", "2099-12-31"}, 0, "2099-12-31 (18 декабря ст. ст.): ", false},
      {{"ormenta", "--readings", "1899-12-31"}, 2, "", true},
      {{"ormenta", "--readings", "2100-01-01"}, 2, "", true},
      {{"ormenta", "--readings", "2026-02-29"}, 2, "", true},
      {{"ormenta", "--readings", "2026-1-5"}, 2, "", true},
      {{"ormenta", "--readings", "16.12.2026"}, 2, "", true},
      {{"ormenta", "--readings", "2026-12-16", "more"}, 2, "", true},
      {{"ormenta", "--help"}, 0, "Использование: ormenta [--readings [ГГГГ-ММ-ДД]", false},
  };
  for (const auto& c : cases) {
    // Traces the date argument when there is one, otherwise the last argument.
    SCOPED_TRACE(c.args.size() > 2 ? c.args[2] : c.args.back());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCommandLine(c.args, today, out, err), c.status);
    const std::string o = out.str();
    EXPECT_EQ(o.substr(0, std::string_view(c.out).size()), c.out);
    // Nothing is printed exactly when nothing is expected.
    EXPECT_EQ(o.empty(), std::string_view(c.out).empty());
    if (c.status == 0 && c.args.size() > 1 && c.args[1] == "--readings") {
      // Every successful readings print is exactly three lines: the date and name, the Apostle,
      // and the Gospel.
      EXPECT_EQ(std::count(o.begin(), o.end(), '\n'), 3) << o;
    }
    const std::string e = err.str();
    EXPECT_EQ(!e.empty(), c.err) << e;
    if (c.err) {
      EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << e;
    }
  }
}

TEST(ChurchCalendar, PaschaOnKnownDates) {
  for (const char* iso : {"1990-04-15", "2010-04-04", "2024-05-05", "2025-04-20", "2026-04-12", "2027-05-02",
                          "2028-04-16", "2029-04-08", "2030-04-28"}) {
    const CalendarDate date = Date(iso);
    // PaschaDay gives a day number that CivilOfDay turns back into the known civil date.
    EXPECT_EQ(CivilOfDay(PaschaDay(date.year)), date) << iso;
  }
}

TEST(ChurchCalendar, PaschaIsASundayBetweenFourAprilAndEightMay) {
  for (int year = kFirstReadingsYear; year <= kLastReadingsYear; ++year) {
    const int pascha = PaschaDay(year);
    // Weekday counts from 0 on Monday, so 6 is Sunday, matching 2 for the Wednesday below.
    EXPECT_EQ(Weekday(pascha), 6) << year;
    EXPECT_GE(pascha, DayOfCivil({year, 4, 4})) << year;
    EXPECT_LE(pascha, DayOfCivil({year, 5, 8})) << year;
  }
}

TEST(ChurchCalendar, JulianIsThirteenDaysBehindFrom1900To2100) {
  EXPECT_EQ(Weekday(DayOfCivil({2026, 12, 16})), 2);  // a Wednesday
  // Before the Julian leap day of 1900 the gap is 12 days: civil 28 February is Julian 16
  // February.
  EXPECT_EQ(JulianOfDay(DayOfCivil({1900, 2, 28})),
            (CalendarDate{1900, 2, 16}));  // 12 days before March 1900
  // 29 February 1900 of the Julian calendar is 13 March civil, which the
  // civil calendar's 1900 lacks: from the day after, 13 days behind.
  EXPECT_EQ(JulianOfDay(DayOfCivil({1900, 3, 13})), (CalendarDate{1900, 2, 29}));
  // Over every day from civil 14 March 1900 to 28 February 2100, each day round-trips through both
  // calendars, and its Julian date equals the civil date 13 days earlier.
  for (int day = DayOfCivil({1900, 3, 14}); day <= DayOfCivil({2100, 2, 28}); ++day) {
    const CalendarDate civil = CivilOfDay(day);
    ASSERT_EQ(DayOfCivil(civil), day);
    const CalendarDate julian = JulianOfDay(day);
    ASSERT_EQ(DayOfJulian(julian), day);
    ASSERT_EQ(julian, CivilOfDay(day - 13)) << IsoDate(civil);
  }
}

// A piece without a book takes the book of the one before. A piece without a chapter takes the
// chapter the previous piece ended in, so "6:8–7:5, 47–60" gives "Деян. 7:47–60". begin and end
// are byte offsets of each piece's own text in the reading; an empty reading, or one with no
// verse, gives no pieces.
TEST(ReadingPieces, SplitsAReadingIntoReferences) {
  const struct {
    std::string_view reading;
    std::vector<std::string> references;
    std::vector<std::string_view> shown;  // the text of each piece in the reading
  } cases[] = {
      {"Евр. 5:11–6:8", {"Евр. 5:11–6:8"}, {"Евр. 5:11–6:8"}},
      {"Деян. 1:12–17, 21–26", {"Деян. 1:12–17", "Деян. 1:21–26"}, {"Деян. 1:12–17", "21–26"}},
      {"Деян. 6:8–7:5, 47–60", {"Деян. 6:8–7:5", "Деян. 7:47–60"}, {"Деян. 6:8–7:5", "47–60"}},
      {"Евр. 11:24–26, 32–12:2", {"Евр. 11:24–26", "Евр. 11:32–12:2"}, {"Евр. 11:24–26", "32–12:2"}},
      {"Мф. 10:32–33, 37–38; 19:27–30",
       {"Мф. 10:32–33", "Мф. 10:37–38", "Мф. 19:27–30"},
       {"Мф. 10:32–33", "37–38", "19:27–30"}},
      {"Ин. 7:37–52; 8:12", {"Ин. 7:37–52", "Ин. 8:12"}, {"Ин. 7:37–52", "8:12"}},
      {"Мф. 26:1–20; Ин. 13:3–17; Мф. 26:21–39",
       {"Мф. 26:1–20", "Ин. 13:3–17", "Мф. 26:21–39"},
       {"Мф. 26:1–20", "Ин. 13:3–17", "Мф. 26:21–39"}},
      {"1 Кор. 11:23–32", {"1 Кор. 11:23–32"}, {"1 Кор. 11:23–32"}},
      {"", {}, {}},
      {"Мф. 5", {}, {}},  // no verse: not a reading of the index
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reading);
    const auto pieces = ReadingPieces(c.reading);
    std::vector<std::string> references;
    std::vector<std::string_view> shown;
    for (const ReadingPiece& piece : pieces) {
      references.push_back(piece.reference);
      shown.push_back(c.reading.substr(piece.begin, piece.end - piece.begin));
    }
    EXPECT_EQ(references, c.references);
    EXPECT_EQ(shown, c.shown);
  }
}

// Every reference of the table parses as a typed one and names verses of the text.
TEST(ReadingsTable, EveryReferenceIsInTheText) {
  const BibleText& text = testing::RealText();
  int located = 0;
  for (const TableEntry& entry : AllTableReadings()) {
    SCOPED_TRACE(entry.where);
    const std::string_view reading = entry.reading.reference;
    // A row with no reading must not name a zachalo either.
    if (reading.empty()) {
      EXPECT_TRUE(entry.reading.zachala.empty());
      continue;
    }
    EXPECT_FALSE(entry.reading.zachala.empty());
    const auto pieces = ReadingPieces(reading);
    ASSERT_FALSE(pieces.empty()) << reading;
    // Between the pieces only their separators: nothing of the reading is lost.
    EXPECT_EQ(pieces.front().begin, 0U);
    EXPECT_EQ(pieces.back().end, reading.size());
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      const std::string_view between = reading.substr(pieces[i - 1].end, pieces[i].begin - pieces[i - 1].end);
      EXPECT_TRUE(between == ", " || between == "; ") << reading;
    }
    for (const ReadingPiece& piece : pieces) {
      const ParsedReference parsed = ParseReference(piece.reference);
      ASSERT_EQ(parsed.status, ParsedReference::Status::kFound) << piece.reference << ": " << parsed.message;
      // A verse of 0 would name only a chapter; table references must name verses.
      EXPECT_NE(parsed.reference.verse, 0) << piece.reference;
      const auto place = LocateReference(text, parsed.reference);
      ASSERT_TRUE(place) << piece.reference;
      EXPECT_LE(place->start, place->end);
      ++located;
    }
  }
  // A floor on the number of located pieces, so an empty or shortened table cannot pass.
  EXPECT_GT(located, 600);
}

// A Pascha-to-Pascha year, day by day: one name each, never repeated; a
// reading or the reason there is none; after Pentecost a week of the index;
// and the winter series always ends in Zacchaeus before the Publican.
TEST(Readings, EveryDayOfTheYearsSweep) {
  // Each sweep runs to the next year's Pascha, so the last year of the range is not swept.
  for (int year = kFirstReadingsYear; year < kLastReadingsYear; ++year) {
    SCOPED_TRACE(year);
    const int pascha = PaschaDay(year);
    const int next = PaschaDay(year + 1);
    // The Sunday of the Publican and the Pharisee stands 70 days before the next Pascha, and
    // Zacchaeus is read 7 days before that.
    const int publican = next - 70;
    std::set<std::string> names;
    for (int date = pascha; date < next; ++date) {
      const auto day = ReadingsOfDay(CivilOfDay(date));
      ASSERT_TRUE(day) << IsoDate(CivilOfDay(date));
      ASSERT_FALSE(day->name.empty());
      // insert returns false for a name already seen in this year.
      EXPECT_TRUE(names.insert(day->name).second) << IsoDate(day->civil) << " " << day->name;
      for (const DayReading* reading : {&day->apostle, &day->gospel}) {
        // Each reading either has content or gives the reason it has none, never both and never
        // neither.
        EXPECT_NE(reading->empty(), reading->none.empty()) << IsoDate(day->civil);
        // Days past the 49th after Pascha and before the Publican's Sunday are read from the
        // weekly rows, numbered 1 to 36.
        if (date - pascha > 49 && date < publican) {
          EXPECT_GE(reading->week, 1) << IsoDate(day->civil);
          EXPECT_LE(reading->week, 36) << IsoDate(day->civil);
        }
      }
      if (date - pascha > 49 && date < publican) {
        // In that span a name is a weekday name exactly when the day is not a Sunday (Weekday 6).
        const bool weekday =
            day->name.find("седмиц") != std::string::npos || day->name == "Понедельник Святаго Духа";
        EXPECT_EQ(weekday, day->weekday != 6) << day->name;
      }
    }
    const auto zacchaeus = ReadingsOfDay(CivilOfDay(publican - 7));
    EXPECT_EQ(zacchaeus->gospel.reference, "Лк. 19:1–10") << IsoDate(zacchaeus->civil);
    EXPECT_EQ(zacchaeus->apostle.reference, "1 Тим. 4:9–15") << IsoDate(zacchaeus->civil);
  }
}

TEST(Readings, LentAndHolyWeek) {
  // A day of Lent or Holy Week: its name, which readings it has, and the reason given when the
  // Apostle is absent.
  const struct {
    const char* date;
    const char* name;
    bool apostle;
    bool gospel;
    const char* none;
  } cases[] = {
      {"2026-02-23", "Понедельник 1-й седмицы Великого поста", false, false, "будний день Великого поста"},
      {"2026-02-28", "Суббота 1-й седмицы Великого поста", true, true, ""},
      {"2026-03-01", "Неделя 1-я Великого поста (Торжество Православия)", true, true, ""},
      {"2026-04-04", "Лазарева суббота", true, true, ""},
      {"2026-04-05", "Неделя ваий (Вход Господень в Иерусалим)", true, true, ""},
      {"2026-04-06", "Великий понедельник", false, true, "по указателю в этот день не читается"},
      {"2026-04-09", "Великий четверг", true, true, ""},
      {"2026-04-10", "Великая пятница", false, false, "Великая пятница: Литургии нет"},
      {"2026-04-11", "Великая суббота", true, true, ""},
      {"2026-02-22", "Неделя сыропустная, Прощёное воскресенье", true, true, ""},
      {"2026-02-18", "Среда сырной седмицы", false, false, "по указателю в этот день не читается"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const DayReadings day = Day(c.date);
    EXPECT_EQ(day.name, c.name);
    EXPECT_EQ(!day.apostle.empty(), c.apostle);
    EXPECT_EQ(!day.gospel.empty(), c.gospel);
    // The reason is compared only for the Apostle, and only when it has none.
    if (!c.apostle) {
      EXPECT_EQ(day.apostle.none, c.none);
    }
  }
}

TEST(Readings, ShiftSaysWhichWeekIsRead) {
  // shift names the week whose reading replaces the day's own, and is empty when the day reads its
  // own row. On 2026-12-16 the Gospel comes from week 28 while the Apostle is the day's own.
  EXPECT_EQ(Day("2026-12-16").gospel.shift, "чтение 28-й седмицы по Пятидесятнице");
  EXPECT_EQ(Day("2026-12-16").apostle.shift, "");
  EXPECT_EQ(Day("2026-10-04").gospel.shift, "чтение Недели 11-й по Пятидесятнице");
  EXPECT_EQ(Day("2024-02-11").apostle.shift, "чтение Недели 17-й по Пятидесятнице");
  EXPECT_EQ(Day("2026-09-27").gospel.shift, "");
}

TEST(Readings, OutsideTheYearsThereIsNone) {
  // Readings exist from 1 January 1900 through 31 December 2099 and on no day beyond.
  EXPECT_FALSE(ReadingsOfDay({1899, 12, 31}));
  EXPECT_FALSE(ReadingsOfDay({2100, 1, 1}));
  EXPECT_TRUE(ReadingsOfDay({1900, 1, 1}));
  EXPECT_TRUE(ReadingsOfDay({2099, 12, 31}));
}

}  // namespace
}  // namespace ormenta
