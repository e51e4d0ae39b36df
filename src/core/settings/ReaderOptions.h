#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/settings/AtomicFile.h"

namespace ormenta {

// The reader's own choices that the two data files have no room for: kept
// in a small text file of their own beside them, one "Name=value" a line,
// so that those two files keep their bytes.
inline constexpr std::string_view kOptionsFileName = "Ormenta.ini";

struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowGeometry&) const = default;
};

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// The three maps by their names, "one", "two" and "three".
inline constexpr std::array<std::string_view, 3> kMapNames = {"one", "two", "three"};

struct ReaderOptions {
  bool globalHotKeys = true;                      // the system-wide keys are taken
  std::optional<int> treeWidth;                   // the contents tree's width in pixels
  std::optional<WindowGeometry> commentary;       // the commentary window's place and size
  std::array<std::optional<WindowSize>, 3> maps;  // by the index in kMapNames
  bool operator==(const ReaderOptions&) const = default;
};

// The file's text. Reading takes every line it understands and skips the
// rest: a damaged line costs only its own value, which keeps its default.
std::string OptionsText(const ReaderOptions& options);
ReaderOptions ParseOptions(std::string_view text);

// The options file in one folder: by default the current directory, beside
// the data files.
class OptionsFile {
 public:
  explicit OptionsFile(std::string folder = {});

  // Missing or unreadable: the defaults. An unreadable file is not replaced
  // at the close, so that what it holds is not lost.
  ReaderOptions Load();
  // Replaces the file whole (as the data files are replaced).
  std::error_code Save(const ReaderOptions& options) const;

  std::string Path() const;

 private:
  std::string folder_;
  bool unreadable_ = false;
};

}  // namespace ormenta
