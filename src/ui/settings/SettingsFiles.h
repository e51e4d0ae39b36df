#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/settings/DataFiles.h"

class QWidget;

namespace ormenta {

struct ReaderState;
class Appearance;
class BookmarkTabs;
class Navigator;
class ParallelList;
class TextPane;
class StartPlace;

// The two data files of the reader: read once while the main window is
// created, written at every close request. The core reads and writes their
// bytes; this class applies the values to the window and collects them.
class SettingsFiles {
 public:
  SettingsFiles(ReaderState& state, Navigator& navigator, TextPane* r, Appearance& appearance,
                BookmarkTabs& bookmarkTabs, ParallelList& parallels, QWidget* dialogParent,
                DataFiles files = DataFiles());
  ~SettingsFiles();

  // The bookmark counter starts afresh: no bookmarks, no tabs.
  void ResetBookmarkCounter();
  // Applies colours, font size, the parallel list and the bookmark tabs. A
  // file that is there but cannot be read leaves the start values, is named
  // in the status bar once the window is shown, and is not replaced at the
  // close.
  void LoadDataFiles();
  // Tells, once, in a message box, of the files that could not be read and
  // what becomes of them; nothing when all were read.
  void TellUnreadFiles();
  // The caret position the previous run ended at; 0 without a settings file.
  int32_t CaretPosition() const { return caretPosition_; }
  // Writes both files; a failure is told by message (mayAsk) or on standard
  // error, and the close goes on.
  void SaveDataFiles(bool mayAsk = true);

 private:
  ReaderState& state_;
  Navigator& navigator_;
  TextPane* const r_;
  Appearance& appearance_;
  BookmarkTabs& bookmarkTabs_;
  ParallelList& parallels_;
  QWidget* const dialogParent_;
  DataFiles files_;
  int32_t caretPosition_ = 0;
  UnreadAtStart unread_;
  std::string unreadMessage_;
  std::unique_ptr<StartPlace> startPlace_;
};

}  // namespace ormenta
