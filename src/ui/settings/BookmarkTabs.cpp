#include "ui/settings/BookmarkTabs.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "core/ReaderState.h"
#include "platform/Dialogs.h"
#include "platform/TabStrip.h"
#include "platform/TextPane.h"
#include "platform/Utf8.h"
#include "ui/app/Navigator.h"

namespace ormenta {
BookmarkTabs::BookmarkTabs(const BookmarkTabsWidgets& widgets, ReaderState& state, Navigator& navigator)
    : QObject(),
      zakl_(widgets.Zakl),
      r_(widgets.r),
      dialogParent_(widgets.dialogParent),
      popupMenu2_(new QMenu(widgets.dialogParent)),
      state_(state),
      navigator_(navigator) {
  popupMenu2_->setObjectName(QStringLiteral("PopupMenu2"));
  QAction* delZakl = popupMenu2_->addAction(QStringLiteral("Удалить закладку"));
  delZakl->setObjectName(QStringLiteral("DelZakl"));
  connect(delZakl, &QAction::triggered, this, &BookmarkTabs::DelZaklClick);
  connect(zakl_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popupMenu2_->popup(zakl_->mapToGlobal(at)); });
  connect(zakl_, &TabStrip::currentChanged, this, &BookmarkTabs::ZaklChange);
  connect(zakl_, &TabStrip::pressed, this, [this](Qt::MouseButton button) { ZaklMouseDown(button); });
  connect(widgets.Zakladka, &QAction::triggered, this, &BookmarkTabs::ZakladkaClick);
  connect(widgets.HideZakl, &QAction::triggered, this, &BookmarkTabs::HideZaklClick);
  connect(widgets.ToolButton6, &QToolButton::clicked, this, &BookmarkTabs::ToolButton6Click);
}

void BookmarkTabs::ShowBookmarks() {
  QStringList captions;
  captions.reserve(state_.bookmarks.Count());
  for (const TBookmarkRecord& bookmark : state_.bookmarks.Records()) captions << Q(bookmark.Caption);
  zakl_->SetTabs(captions);
}

void BookmarkTabs::ZakladkaClick() {
  zakl_->show();
  // On a book's title line the chapter panel is empty; the verse then goes
  // too, for this caption and until the place is worked out again.
  if (state_.statusPanels[1].empty()) state_.place.PlaceVerse.clear();
  const std::string caption =
      BookmarkCaption(state_.place.PlaceBook, state_.place.PlaceChapter, state_.place.PlaceVerse);
  zakl_->AddTab(Q(caption));
  const int index = state_.bookmarks.Add(state_.ClickPosition, caption);
  zakl_->SetCurrentIndex(index);  // the program's own choice opens nothing
}

void BookmarkTabs::ZaklChange() {
  // A single tab is opened by the press itself (ZaklMouseDown).
  if (zakl_->Count() != 1) OpenBookmark();
}

void BookmarkTabs::ZaklMouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton && zakl_->Count() == 1) OpenBookmark();
}

void BookmarkTabs::OpenBookmark() {
  const std::optional<int32_t> p = state_.bookmarks.PositionOfTab(zakl_->CurrentIndex());
  if (!p) return;
  r_->setFocus();
  navigator_.ScrollToPlace(*p, *p + 1);
  navigator_.ShowPlace();
}

void BookmarkTabs::DelZaklClick() {
  // The tab the reader right-clicked; from the keyboard's menu or the empty
  // part of the strip, the current one.
  const int index = zakl_->MenuTab() >= 0 ? zakl_->MenuTab() : zakl_->CurrentIndex();
  if (index < 0) {
    Dialogs::ShowMessage(dialogParent_, QStringLiteral("Необходимо прежде выбрать закладку"));
    return;
  }
  // Nothing asks first, so the reader is told which one went.
  const std::string caption = state_.bookmarks.Slot(index + 1).Caption;
  state_.bookmarks.Delete(index);
  zakl_->RemoveTab(index);
  navigator_.SetStatusPanel(3, "Закладка «" + caption + "» удалена");
}

void BookmarkTabs::HideZaklClick() {
  zakl_->setVisible(zakl_->isHidden());
}

void BookmarkTabs::ToolButton6Click() {
  HideZaklClick();
}

}  // namespace ormenta
