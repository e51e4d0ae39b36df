/*
 * Answers the command-line options that need no window. args[0] is skipped, args[1] chooses --help
 * or --readings, and --readings takes an optional date in args[2]. Mistakes go to err with exit
 * status 2, and any other first argument returns nothing so the reader starts.
 */
#include "core/readings/ReadingsCommand.h"

#include <ctime>
#include <ostream>
#include <string>

#include "core/readings/DayReadings.h"

namespace ormenta {
namespace {

constexpr int kUsageError = 2;

constexpr std::string_view kUsage =
    "Использование: ormenta [--readings [ГГГГ-ММ-ДД] | --help]\n"
    "Ормента — программа для чтения Библии в Синодальном переводе.\n"
    "\n"
    "  --readings [ГГГГ-ММ-ДД]  рядовые чтения Апостола и Евангелия на день\n"
    "                           (по умолчанию на сегодня), без окна программы\n"
    "  --help                   эта справка\n";

}  // namespace

std::string ReadingsLines(const CalendarDate& civil) {
  const auto day = ReadingsOfDay(civil);
  // Returns an empty string when ReadingsOfDay has no day, which is why RunCommandLine checks the
  // years before calling this.
  if (!day) return {};
  return IsoDate(day->civil) + " (" + DayAndMonth(day->church) + " ст. ст.): " + day->name + "\n" +
         "Апостол: " + day->apostle.Text() + "\n" + "Евангелие: " + day->gospel.Text() + "\n";
}

std::optional<int> RunCommandLine(std::span<const std::string_view> args, const CalendarDate& today,
                                  std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return std::nullopt;
  if (args[1] == "--help" || args[1] == "-h") {
    out << kUsage;
    return 0;
  }
  if (args[1] != "--readings") return std::nullopt;
  // Only one date may follow --readings, and the first extra argument is the one named in the
  // error.
  if (args.size() > 3) {
    err << "ormenta: --readings: лишний аргумент «" << args[3] << "»\n";
    return kUsageError;
  }
  CalendarDate date = today;
  if (args.size() == 3) {
    const auto parsed = ParseCivilDate(args[2]);
    if (!parsed) {
      err << "ormenta: --readings: «" << args[2] << "» — не дата вида ГГГГ-ММ-ДД\n";
      return kUsageError;
    }
    date = *parsed;
  }
  if (!InReadingsYears(date)) {
    err << "ormenta: --readings: " << IsoDate(date) << " вне " << kFirstReadingsYear << "–"
        << kLastReadingsYear << " годов\n";
    return kUsageError;
  }
  out << ReadingsLines(date);
  return 0;
}

CalendarDate LocalToday() {
  // Called on the main thread only, so localtime's shared result is safe.
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  // When localtime fails, January 1 of the first readings year stands in for today.
  if (local == nullptr) return {kFirstReadingsYear, 1, 1};
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
}

}  // namespace ormenta
