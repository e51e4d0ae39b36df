#pragma once
#include <array>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMainWindow;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidget;

namespace ormenta {

class ContentsTreeView;
class TextPane;
class TabStrip;

// The main window's widgets under the names the design gives them, each
// with what it is. SetupUi (TMainFormLayout.cpp) builds and places them;
// the menus a feature class drives are built by that class.
struct TMainFormUi {
  // ---- tool bar, left to right ----
  QToolBar* ToolBar1 = nullptr;         // the tool bar
  QToolButton* Undo = nullptr;          // back in the history ("Назад")
  QToolButton* Redo = nullptr;          // forward in the history ("Вперед")
  QToolButton* ToolButton1 = nullptr;   // "Найти текст": the find dialog
  QToolButton* ToolButton11 = nullptr;  // "Перейти к стиху": the go-to dialog
  QToolButton* ToolButton2 = nullptr;   // previous chapter
  QToolButton* ToolButton4 = nullptr;   // next chapter
  QToolButton* ToolButton6 = nullptr;   // "Закладки": hide or show the bookmark tabs
  QToolButton* ToolButton8 = nullptr;   // copy the selection
  QComboBox* FontSize = nullptr;        // the text size
  QToolButton* ToolButton13 = nullptr;  // "Настройки": opens PopupMenu4
  QToolButton* ParalBut = nullptr;      // "Параллельные места": the parallel list
  QToolButton* ToolButton3 = nullptr;   // "О программе": the help window
  QToolButton* ToolButton5 = nullptr;   // "Выход из программы"

  // ---- left column ----
  QSplitter* Splitter1 = nullptr;        // between the left column and the pane
  ContentsTreeView* Contents = nullptr;  // the contents tree's nodes and pictures
  QTreeWidget* T = nullptr;              // the contents tree
  QListWidget* Prl = nullptr;            // the parallel passages of the current verse

  // ---- right column ----
  TextPane* r = nullptr;     // the reading pane
  TabStrip* Zakl = nullptr;  // the bookmark tabs under the pane

  // ---- status bar ----
  std::array<QLabel*, 4> SB{};  // book, chapter, verse; the fourth for notices

  // ---- the pane's context menu ----
  QMenu* PopupMenu1 = nullptr;       // the pane's context menu
  QAction* FindWord = nullptr;       // "Найти слово...": the word under the caret
  QAction* Find = nullptr;           // "Найти текст" (Ctrl+F)
  QAction* Goto_ = nullptr;          // "Перейти к ..." (Ctrl+G)
  QAction* Zakladka = nullptr;       // "Установить закладку"
  QAction* HideZakl = nullptr;       // "Скрыть закладки"/"Показать закладки"
  QAction* Copy_ = nullptr;          // copy the selection (Ctrl+C)
  QAction* N11 = nullptr;            // "Копировать стих" (Ctrl+Alt+C)
  QAction* About = nullptr;          // "О программе"
  QAction* HelpKey = nullptr;        // F1, from any window: the help window
  QAction* TypeReference = nullptr;  // Ctrl+L, a window shortcut: the field for a typed reference
  QAction* DayReadings = nullptr;    // "Чтения дня" (Ctrl+D): the day's Apostle and Gospel

  // ---- menus built by feature classes ----
  QMenu* PopupMenu2 = nullptr;  // the bookmark tabs' menu (BookmarkTabs)
  QMenu* PopupMenu3 = nullptr;  // the tray icon's menu (TrayIcon)
  QMenu* PopupMenu4 = nullptr;  // the colours of ToolButton13 (Appearance)

  // Builds the widgets above, those of the feature classes' menus aside, and
  // lays out form with them.
  void SetupUi(QMainWindow& form);
};

}  // namespace ormenta
