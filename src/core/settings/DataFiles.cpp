#include "core/settings/DataFiles.h"

#include <cstddef>
#include <limits>
#include <utility>

namespace ormenta {

std::string LoadedDataFiles::UnreadableNotice() const {
  const bool noSettings = settingsState == FileState::kUnreadable;
  const bool noBookmarks = bookmarksState == FileState::kUnreadable;
  if (!noSettings && !noBookmarks) return {};
  std::string notice = "Не удается прочитать ";
  if (noSettings) notice.append(kSettingsFileName);
  if (noSettings && noBookmarks) notice.append(" и ");
  if (noBookmarks) notice.append(kBookmarksFileName);
  return notice;
}

std::vector<std::string_view> SavedDataFiles::Messages() const {
  std::vector<std::string_view> messages;
  if (!bookmarksWritten) messages.push_back(kBookmarksNotWritten);
  if (!settingsWritten) messages.push_back(kSettingsNotWritten);
  return messages;
}

DataFiles::DataFiles(std::string folder) : folder_(std::move(folder)) {}

std::string DataFiles::PathOf(std::string_view name) const {
  if (folder_.empty()) return std::string(name);
  std::string path = folder_;
  if (path.back() != '/') path.push_back('/');
  return path.append(name);
}

LoadedDataFiles DataFiles::LoadDataFiles(int32_t textLength) const {
  LoadedDataFiles loaded;
  FileRead settings = ReadDataFile(SettingsPath(), kSettingsFileSize);
  loaded.settingsState = settings.state;
  if (settings.state == FileState::kRead) loaded.settings = SettingsFromBytes(settings.bytes, textLength);

  FileRead bookmarks = ReadDataFile(BookmarksPath(), std::numeric_limits<std::size_t>::max());
  loaded.bookmarksState = bookmarks.state;
  if (bookmarks.state == FileState::kRead) loaded.bookmarks = BookmarksFromBytes(bookmarks.bytes, textLength);
  return loaded;
}

SavedDataFiles DataFiles::SaveDataFiles(const Bookmarks& bookmarks, const TSettingsRecord& settings) const {
  SavedDataFiles saved;
  saved.bookmarksWritten = !WriteFileAtomically(BookmarksPath(), BookmarksToBytes(bookmarks), flushToDisk_);
  saved.settingsWritten = !WriteFileAtomically(SettingsPath(), SettingsToBytes(settings), flushToDisk_);
  return saved;
}

}  // namespace ormenta
