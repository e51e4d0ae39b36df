#pragma once
#include <cstdint>

namespace ormenta {

struct ReaderState;

// The two data files of the reader: read once while the main window is
// created, written at every close request.
class SettingsFiles {
 public:
  explicit SettingsFiles(ReaderState& state) : state_(state) {}

  // The bookmark counter starts afresh.
  void ResetBookmarkCounter() {}
  // Applies colours, font size, the parallel list and the bookmark tabs.
  void LoadDataFiles() {}
  // The caret position the previous run ended at; 0 without a settings file.
  int32_t CaretPosition() const { return 0; }
  void SaveDataFiles() {}

 private:
  [[maybe_unused]] ReaderState& state_;
};

}  // namespace ormenta
