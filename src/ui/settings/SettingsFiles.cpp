#include "ui/settings/SettingsFiles.h"

#include <QString>

#include "core/ReaderState.h"
#include "core/text/EmbeddedTexts.h"
#include "platform/Dialogs.h"
#include "platform/RichPane.h"
#include "ui/app/Navigator.h"
#include "ui/parallels/ParallelList.h"
#include "ui/settings/Appearance.h"
#include "ui/settings/BookmarkTabs.h"
#include "ui/settings/StartPlace.h"

namespace ormenta {

SettingsFiles::SettingsFiles(ReaderState& state, Navigator& navigator, RichPane* r, Appearance& appearance,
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

void SettingsFiles::ResetBookmarkCounter() {
  state_.bookmarks = Bookmarks();
  bookmarkTabs_.ShowBookmarks();
}

void SettingsFiles::LoadDataFiles() {
  // The pane is still empty: positions are checked against the text it gets next.
  const auto textLength = static_cast<int32_t>(EmbeddedBible().size());
  const LoadedDataFiles loaded = files_.LoadDataFiles(textLength);

  if (loaded.settingsState == FileState::kRead) {
    state_.settings = loaded.settings;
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
    appearance_.FontSizeChange();
    caretPosition_ = s.CaretPosition;
  }

  if (loaded.bookmarksState == FileState::kRead) {
    state_.bookmarks = loaded.bookmarks;
    bookmarkTabs_.ShowBookmarks();
  }

  std::string notice = loaded.UnreadableNotice();
  startPlace_->Keep(caretPosition_, [this, notice = std::move(notice)] {
    if (!notice.empty()) navigator_.SetStatusPanel(3, notice);
  });
}

void SettingsFiles::SaveDataFiles() {
  CollectSettings(state_.settings, appearance_.PaneColor(), appearance_.SizeNumber(), parallels_.Shown(),
                  r_->SelStart());
  const SavedDataFiles saved = files_.SaveDataFiles(state_.bookmarks, state_.settings);
  for (const std::string_view message : saved.Messages()) {
    Dialogs::ShowMessage(dialogParent_,
                         QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  }
}

}  // namespace ormenta
