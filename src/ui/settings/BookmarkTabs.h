#pragma once
#include <QObject>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace ormenta {

struct ReaderState;
class Navigator;
class TextPane;
class TabStrip;

// The main window's widgets the bookmarks use.
struct BookmarkTabsWidgets {
  TabStrip* Zakl;     // the strip of bookmark tabs under the pane
  QAction* Zakladka;  // "Установить закладку" in the pane's menu
  QAction* HideZakl;  // "Скрыть закладки"/"Показать закладки" in the pane's menu
  QToolButton* ToolButton6;  // the tool button "Закладки"
  TextPane* r;               // the reading pane
  QWidget* dialogParent;     // the main window: the message box's owner and the menu's parent
};

// The bookmarks as tabs of the strip Zakl under the pane: set from the
// pane's context menu, opened by choosing a tab, deleted from the strip's
// menu opened on the tab. Tab k-1 shows the bookmark in slot k of the
// reader's table. The strip's menu PopupMenu2 is built and owned here.
class BookmarkTabs : public QObject {
  Q_OBJECT

 public:
  // Connects the strip, the items Zakladka and HideZakl of the pane's menu
  // and the tool button ToolButton6; builds PopupMenu2 with DelZakl.
  BookmarkTabs(const BookmarkTabsWidgets& widgets, ReaderState& state, Navigator& navigator);

  // The strip's menu, opened on a tab.
  QMenu* PopupMenu2() const { return popupMenu2_; }

  // One tab per bookmark of the table, none of them current.
  void ShowBookmarks();

 public slots:
  void ZakladkaClick();  // "Установить закладку": a tab for the clicked place
  void ZaklChange();     // another tab chosen: its place opens
  void ZaklMouseDown(Qt::MouseButton button);  // a press on the strip: a lone tab opens
  void OpenBookmark();
  void DelZaklClick();      // "Удалить закладку": the tab and its bookmark go
  void HideZaklClick();     // "Скрыть закладки": the strip hides or shows
  void ToolButton6Click();  // "Закладки": as HideZaklClick

 private:
  TabStrip* const zakl_;
  TextPane* const r_;
  QWidget* const dialogParent_;
  QMenu* const popupMenu2_;
  ReaderState& state_;
  Navigator& navigator_;
};

}  // namespace ormenta
