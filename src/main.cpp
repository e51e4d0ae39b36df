#include <iostream>
#include <string_view>
#include <vector>

#include "core/readings/ReadingsCommand.h"
#include "ui/app/Reader.h"

int main(int argc, char** argv) {
  // The command line's own answers need no window, so no application either.
  const std::vector<std::string_view> args(argv, argv + argc);
  if (const auto status = ormenta::RunCommandLine(args, ormenta::LocalToday(), std::cout, std::cerr)) {
    return *status;
  }
  return ormenta::RunReader(argc, argv);
}
