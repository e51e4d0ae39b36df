#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/AtomicFile.h"
#include "core/settings/Bookmarks.h"
#include "core/settings/TSettingsRecord.h"

namespace ormenta {

inline constexpr std::string_view kSettingsFileName = "Settings.dat";
inline constexpr std::string_view kBookmarksFileName = "BibleBookmarks.dat";

inline constexpr std::string_view kBookmarksNotWritten = "Не удается записать информацию о закладках";
inline constexpr std::string_view kSettingsNotWritten = "Не удается записать информацию о настройках";
inline constexpr std::string_view kBookmarksKept =
    "Файл закладок BibleBookmarks.dat не удалось прочитать при запуске, поэтому он оставлен без "
    "изменений: закладки, установленные в этот раз, не сохранены.";
inline constexpr std::string_view kSettingsKept =
    "Файл настроек Settings.dat не удалось прочитать при запуске, поэтому он оставлен без изменений: "
    "настройки этого раза не сохранены.";

// Far above any real bookmark file (about 64,000 bookmarks): a larger one is
// not taken in whole at start but named as unreadable.
inline constexpr std::size_t kMaxDataFileSize = 16u << 20;

// The files that were there at start but could not be read: they are not
// replaced at close, so what they hold is not lost.
struct UnreadAtStart {
  bool settings = false;
  bool bookmarks = false;
};

// What the window applies at start. A missing or unreadable settings file
// leaves the record all zero and the window with its start values.
struct LoadedDataFiles {
  FileState settingsState = FileState::kMissing;
  TSettingsRecord settings;
  FileState bookmarksState = FileState::kMissing;
  Bookmarks bookmarks;

  // A line for the status bar naming the files that are there but could not
  // be read; empty when there are none.
  std::string UnreadableNotice() const;
  // The same told in a message box, with what happens to those files.
  std::string UnreadableMessage() const;
  UnreadAtStart Unread() const;
};

struct SavedDataFiles {
  bool bookmarksWritten = false;
  bool settingsWritten = false;
  // Left as they were because they could not be read at start.
  bool bookmarksKept = false;
  bool settingsKept = false;

  // The messages to show one after the other: bookmarks first, then settings.
  std::vector<std::string_view> Messages() const;
};

// Settings.dat and BibleBookmarks.dat in one folder: by default the current
// directory, where the files are opened by bare name.
class DataFiles {
 public:
  explicit DataFiles(std::string folder = {});

  // Reads both files once; positions are brought inside a text of textLength.
  LoadedDataFiles LoadDataFiles(int32_t textLength) const;
  // Writes bookmarks, then settings, each replacing its file whole; a failed
  // step does not stop the other. A file unread at start is left alone.
  SavedDataFiles SaveDataFiles(const Bookmarks& bookmarks, const TSettingsRecord& settings,
                               UnreadAtStart unread = {}) const;

  std::string SettingsPath() const { return PathOf(kSettingsFileName); }
  std::string BookmarksPath() const { return PathOf(kBookmarksFileName); }

  // Benchmarks only: saves without waiting for the disk.
  void SetFlushToDisk(bool flush) { flushToDisk_ = flush; }

 private:
  std::string PathOf(std::string_view name) const;

  std::string folder_;
  bool flushToDisk_ = true;
};

}  // namespace ormenta
