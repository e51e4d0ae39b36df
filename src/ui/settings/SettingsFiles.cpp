/*
 * Reads and writes the settings and bookmarks data files and spreads their values over the
 * appearance, the parallel list, the bookmark strip and the start place. LoadDataFiles applies
 * only the parts that were read. It keeps the unread state so that SaveDataFiles can hand it back
 * to files_, and it passes the caret position to StartPlace along with a callback that shows the
 * status note. TellUnreadFiles shows the stored message box once. Before writing, SaveDataFiles
 * gathers the current colour, size, parallels state and selection start into the settings record.
 */
#include "ui/settings/SettingsFiles.h"

#include <QString>
#include <utility>

#include "core/ReaderState.h"
#include "core/text/EmbeddedTexts.h"
#include "platform/Dialogs.h"
#include "platform/TextPane.h"
#include "ui/app/Navigator.h"
#include "ui/parallels/ParallelList.h"
#include "ui/settings/Appearance.h"
#include "ui/settings/BookmarkTabs.h"
#include "ui/settings/StartPlace.h"

namespace ormenta {

SettingsFiles::SettingsFiles(ReaderState& state, Navigator& navigator, TextPane* r, Appearance& appearance,
                             BookmarkTabs& bookmarkTabs, ParallelList& parallels, QWidget* dialogParent,
                             DataFiles files)
    : state_(state),
      navigator_(navigator),
      r_(r),
      appearance_(appearance),
      bookmarkTabs_(bookmarkTabs),
      parallels_(parallels),
      dialogParent_(dialogParent),
      files_(std::move(files)),
      startPlace_(std::make_unique<StartPlace>(r, navigator)) {}

SettingsFiles::~SettingsFiles() = default;

// An empty table followed by a refreshed strip keeps tab k-1 matching slot k.
void SettingsFiles::ResetBookmarkCounter() {
  state_.bookmarks = Bookmarks();
  bookmarkTabs_.ShowBookmarks();
}

void SettingsFiles::LoadDataFiles() {
  // The pane is still empty: positions are checked against the text it gets next.
  const auto textLength = static_cast<int32_t>(EmbeddedBible().size());
  const LoadedDataFiles loaded = files_.LoadDataFiles(textLength);

  // Without a file the record holds the window's start values.
  state_.settings = loaded.settings;
  unread_ = loaded.Unread();
  // Nothing from the record reaches the widgets unless the file was read.
  if (loaded.settingsState == FileState::kRead) {
    const TSettingsRecord& s = state_.settings;
    appearance_.SetPaneColor(s.PaneColor);
    appearance_.SetSizeText(s.TextSize);
    appearance_.SetListTextColor(s.TextColor);
    if (ParallelsOn(s)) {
      parallels_.SetShown(true);
    } else {
      navigator_.ShowPlace();
    }
    appearance_.SetPaneTextColor(s.TextColor);
    // FontSizeChange reads the size back from the box, so SetSizeText has to come first.
    appearance_.FontSizeChange();
    // When the settings were not read, caretPosition_ keeps the value it already had.
    caretPosition_ = s.CaretPosition;
  }

  if (loaded.bookmarksState == FileState::kRead) {
    state_.bookmarks = loaded.bookmarks;
    bookmarkTabs_.ShowBookmarks();
  }

  // The status bar's note goes with the next place shown; the message box
  // (TellUnreadFiles) stays until the reader has read it.
  unreadMessage_ = loaded.UnreadableMessage();
  startPlace_->Keep(caretPosition_, [this, notice = loaded.UnreadableNotice()] {
    if (!notice.empty()) navigator_.SetStatusPanel(3, notice);
  });
}

void SettingsFiles::TellUnreadFiles() {
  // The message is taken and cleared, so a second call shows nothing.
  const std::string message = std::exchange(unreadMessage_, std::string());
  if (!message.empty()) Dialogs::ShowMessage(dialogParent_, QString::fromStdString(message));
}

void SettingsFiles::SaveDataFiles(bool mayAsk) {
  CollectSettings(state_.settings, appearance_.PaneColor(), appearance_.SizeNumber(), parallels_.Shown(),
                  r_->SelStart());
  const SavedDataFiles saved = files_.SaveDataFiles(state_.bookmarks, state_.settings, unread_);
  for (const std::string_view message : saved.Messages()) {
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // With mayAsk false, each message goes to the warning log instead of a dialog.
    if (mayAsk) {
      Dialogs::ShowMessage(dialogParent_, text);
    } else {
      qWarning("%s", qUtf8Printable(text));
    }
  }
}

}  // namespace ormenta
