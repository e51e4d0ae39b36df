#pragma once
#include <QObject>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace ormenta {

struct ReaderState;
class Navigator;
class RichPane;
class TabStrip;

// The bookmarks as tabs of the strip Zakl under the pane: set from the
// pane's context menu, opened by choosing a tab, deleted from the strip's
// menu opened on the tab. Tab k-1 shows the bookmark in slot k of the
// reader's table.
class BookmarkTabs : public QObject {
  Q_OBJECT

 public:
  // Connects the strip, the items Zakladka and HideZakl of the pane's menu,
  // the item DelZakl of popupMenu2 and the tool button ToolButton6.
  BookmarkTabs(TabStrip* zakl, QAction* zakladka, QAction* hideZakl, QMenu* popupMenu2,
               QToolButton* toolButton6, RichPane* r, QWidget* dialogParent, ReaderState& state,
               Navigator& navigator);

  // One tab per bookmark of the table, none of them current.
  void ShowBookmarks();

 public slots:
  void ZakladkaClick();
  void ZaklChange();
  void ZaklMouseDown(Qt::MouseButton button);
  void OpenBookmark();
  void DelZaklClick();
  void HideZaklClick();
  void ToolButton6Click();

 private:
  TabStrip* const zakl_;
  RichPane* const r_;
  QWidget* const dialogParent_;
  ReaderState& state_;
  Navigator& navigator_;
};

}  // namespace ormenta
