/*
 * Reads and writes the "Name=value" options file. OptionsText writes GlobalHotKeys always and
 * every other option only when it has a value. ParseOptions walks the text line by line and hands
 * each trimmed name and value to ApplyLine. ApplyLine keeps a value only when Numbers yields
 * exactly the expected count and each number passes its range check. OptionsFile::Load records
 * whether the file was unreadable, and Save then refuses to replace it.
 */
#include "core/settings/ReaderOptions.h"

#include <charconv>
#include <vector>

namespace ormenta {
namespace {

// Far beyond any screen; a value outside is a damaged line.
constexpr int kMaxCoordinate = 100000;
// Widths and heights under 20 pixels are rejected as damaged.
constexpr int kMinSize = 20;
constexpr std::size_t kMaxFileSize = 64 * 1024;

// Comma-separated whole numbers, exactly count of them.
std::optional<std::vector<int>> Numbers(std::string_view text, std::size_t count) {
  // from_chars takes an optional leading minus but no plus or blanks. Values beyond int range fail
  // too. Examples: "10,20" with count 2 gives {10, 20}; "10,,20" fails at the empty field; "10,"
  // fails because the empty rest after the comma is not a number.
  std::vector<int> values;
  while (true) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc()) return std::nullopt;
    values.push_back(value);
    text.remove_prefix(static_cast<std::size_t>(next - text.data()));
    if (text.empty()) break;
    if (text.front() != ',') return std::nullopt;
    text.remove_prefix(1);
  }
  if (values.size() != count) return std::nullopt;
  return values;
}

bool IsCoordinate(int v) {
  return v >= -kMaxCoordinate && v <= kMaxCoordinate;
}
bool IsSize(int v) {
  return v >= kMinSize && v <= kMaxCoordinate;
}

// CR is stripped only at the end, so files with CR LF endings read like LF files.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

void ApplyLine(ReaderOptions& options, std::string_view name, std::string_view value) {
  if (name == "GlobalHotKeys") {
    // Any other value leaves the option at its default.
    if (value == "1" || value == "0") options.globalHotKeys = value == "1";
  } else if (name == "TreeWidth") {
    if (const auto v = Numbers(value, 1); v && IsSize((*v)[0])) options.treeWidth = (*v)[0];
  } else if (name == "CommentaryWindow") {
    if (const auto v = Numbers(value, 4);
        v && IsCoordinate((*v)[0]) && IsCoordinate((*v)[1]) && IsSize((*v)[2]) && IsSize((*v)[3])) {
      options.commentary = WindowGeometry{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    }
  } else if (name.starts_with("Map.")) {
    for (std::size_t i = 0; i < kMapNames.size(); ++i) {
      // substr(4) skips "Map.", so "Map.two" sets maps[1].
      if (name.substr(4) != kMapNames[i]) continue;
      if (const auto v = Numbers(value, 2); v && IsSize((*v)[0]) && IsSize((*v)[1])) {
        options.maps[i] = WindowSize{(*v)[0], (*v)[1]};
      }
    }
  }
}

}  // namespace

std::string OptionsText(const ReaderOptions& options) {
  std::string text = "# Ormenta: the reader's choices beside Settings.dat\n";
  text += "GlobalHotKeys=" + std::string(options.globalHotKeys ? "1" : "0") + "\n";
  // An absent option writes no line, so reading the text back leaves it unset. For values inside
  // ApplyLine's ranges, ParseOptions(OptionsText(o)) equals o.
  if (options.treeWidth) text += "TreeWidth=" + std::to_string(*options.treeWidth) + "\n";
  if (const auto& c = options.commentary) {
    text += "CommentaryWindow=" + std::to_string(c->x) + "," + std::to_string(c->y) + "," +
            std::to_string(c->width) + "," + std::to_string(c->height) + "\n";
  }
  for (std::size_t i = 0; i < kMapNames.size(); ++i) {
    if (const auto& m = options.maps[i]) {
      text += "Map." + std::string(kMapNames[i]) + "=" + std::to_string(m->width) + "," +
              std::to_string(m->height) + "\n";
    }
  }
  return text;
}

ReaderOptions ParseOptions(std::string_view text) {
  ReaderOptions options;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = Trimmed(text.substr(0, end));
    // A last line without '\n' is taken whole.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Skips comment lines such as the header OptionsText writes.
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    // A later line for the same name overwrites an earlier one.
    ApplyLine(options, Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
  }
  return options;
}

OptionsFile::OptionsFile(std::string folder) : folder_(std::move(folder)) {}

std::string OptionsFile::Path() const {
  if (folder_.empty()) return std::string(kOptionsFileName);
  return folder_ + "/" + std::string(kOptionsFileName);
}

ReaderOptions OptionsFile::Load() {
  const FileRead read = ReadDataFile(Path(), kMaxFileSize);
  // This is set on every Load, so a later readable Load clears it.
  unreadable_ = read.state == FileState::kUnreadable;
  if (read.state != FileState::kRead) return ReaderOptions();
  return ParseOptions(read.bytes);
}

std::error_code OptionsFile::Save(const ReaderOptions& options) const {
  // The file is left untouched and the caller gets operation_not_permitted.
  if (unreadable_) return std::make_error_code(std::errc::operation_not_permitted);
  return WriteFileAtomically(Path(), OptionsText(options));
}

}  // namespace ormenta
