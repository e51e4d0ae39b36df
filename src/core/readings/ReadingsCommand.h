#pragma once
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

#include "core/readings/ChurchCalendar.h"

namespace ormenta {

// What the command line asks before any window is made: "--help", or
// "--readings [YYYY-MM-DD]" (today when no date is given), printed to out,
// a mistake to err. The exit status, or nothing when the reader is to start.
// Nothing here reads or writes a file.
std::optional<int> RunCommandLine(std::span<const std::string_view> args, const CalendarDate& today,
                                  std::ostream& out, std::ostream& err);

// The three lines of a day for "--readings".
std::string ReadingsLines(const CalendarDate& civil);

// Today's civil date where the program runs.
CalendarDate LocalToday();

}  // namespace ormenta
