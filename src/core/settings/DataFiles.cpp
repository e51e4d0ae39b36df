/*
 * Loads and saves the two data files of one folder and words the status-bar and message-box texts
 * about them. LoadDataFiles parses settings through SettingsFromBytes and bookmarks through
 * BookmarksFromBytes, recording each file's FileState in LoadedDataFiles. Unread() turns those
 * states into the flags SaveDataFiles takes at close, so a file that was unreadable at start is
 * skipped while the others are replaced whole. SavedDataFiles then turns the outcome into at most
 * two messages, bookmarks first.
 */
#include "core/settings/DataFiles.h"

#include <cstddef>
#include <utility>

namespace ormenta {

// Example: both unreadable gives the prefix, then "Settings.dat и BibleBookmarks.dat"; only
// bookmarks unreadable gives the prefix and just "BibleBookmarks.dat".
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

std::string LoadedDataFiles::UnreadableMessage() const {
  std::string message = UnreadableNotice();
  if (message.empty()) return message;
  // Picks the plural or singular sentence. It relies on UnreadableNotice having already returned
  // empty when neither file was unreadable.
  const bool both = settingsState == FileState::kUnreadable && bookmarksState == FileState::kUnreadable;
  message.append(both ? ".\nЭти файлы не будут перезаписаны при выходе из программы, чтобы не потерять "
                        "то, что в них хранится."
                      : ".\nЭтот файл не будет перезаписан при выходе из программы, чтобы не потерять "
                        "то, что в нем хранится.");
  return message;
}

UnreadAtStart LoadedDataFiles::Unread() const {
  return {settingsState == FileState::kUnreadable, bookmarksState == FileState::kUnreadable};
}

std::vector<std::string_view> SavedDataFiles::Messages() const {
  std::vector<std::string_view> messages;
  // Kept is checked first: a file skipped at save also has Written false, and without this order
  // it would get a wrong "could not write" message.
  if (bookmarksKept) {
    messages.push_back(kBookmarksKept);
  } else if (!bookmarksWritten) {
    messages.push_back(kBookmarksNotWritten);
  }
  if (settingsKept) {
    messages.push_back(kSettingsKept);
  } else if (!settingsWritten) {
    messages.push_back(kSettingsNotWritten);
  }
  return messages;
}

DataFiles::DataFiles(std::string folder) : folder_(std::move(folder)) {}

// An empty folder gives the bare name. A slash is added only when missing, so "data" and "data/"
// both give "data/Settings.dat".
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
  // Read or not, the record starts from what the file holds: nothing gives
  // the window's start values (text colour window text, not black).
  loaded.settings =
      SettingsFromBytes(settings.state == FileState::kRead ? settings.bytes : std::string(), textLength);

  FileRead bookmarks = ReadDataFile(BookmarksPath(), kMaxDataFileSize + 1);
  // A bookmark file larger than kMaxDataFileSize counts as unreadable, so it is neither parsed nor
  // overwritten at close.
  if (bookmarks.bytes.size() > kMaxDataFileSize) bookmarks = {FileState::kUnreadable, {}};
  loaded.bookmarksState = bookmarks.state;
  // A missing or unreadable bookmark file leaves the table empty.
  if (bookmarks.state == FileState::kRead) loaded.bookmarks = BookmarksFromBytes(bookmarks.bytes, textLength);
  return loaded;
}

SavedDataFiles DataFiles::SaveDataFiles(const Bookmarks& bookmarks, const TSettingsRecord& settings,
                                        UnreadAtStart unread) const {
  SavedDataFiles saved;
  saved.bookmarksKept = unread.bookmarks;
  saved.settingsKept = unread.settings;
  // WriteFileAtomically's result is tested as an error code (true on failure), so the negation
  // marks success. A failed bookmark write still lets the settings write run.
  if (!unread.bookmarks)
    saved.bookmarksWritten = !WriteFileAtomically(BookmarksPath(), BookmarksToBytes(bookmarks), flushToDisk_);
  if (!unread.settings)
    saved.settingsWritten = !WriteFileAtomically(SettingsPath(), SettingsToBytes(settings), flushToDisk_);
  return saved;
}

}  // namespace ormenta
