#pragma once
#include <QMainWindow>
#include <array>
#include <memory>

#include "platform/TabStrip.h"  // Zakl, a public component
#include "ui/app/Navigator.h"
#include "ui/app/RichPaneLines.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QTabBar;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace ormenta {

struct ReaderState;
class ContentsTreeView;
class HotKeys;
class MaterialLibrary;
class MaterialOpener;
class ParallelList;
class ReferenceField;
class RichPane;
class SearchCommands;
class SettingsFiles;
class Appearance;
class BookmarkTabs;
class TrayIcon;
class TSplashScreen;
class TTolkovForm;

// The main window: the reading pane with the contents tree, tool bar, status
// bar and menus around it. Handlers keep the names of the events they serve.
//
// Where the handlers live:
//   here                 creation, showing, closing, splash timer; the pane's
//                        key and mouse handlers; opening tree entries; back and
//                        forward; chapter steps and the go-to dialog; the
//                        pane's context menu and copying
//   ContentsTreeView     the tree's nodes, pictures, mark, fold and unfold
//   TMainFormLayout.cpp  the layout (Build*)
//   MaterialOpener       commentaries, texts and maps from the material libraries
//   SettingsFiles        the data files
//   Appearance           font size and colours
//   BookmarkTabs         the bookmark tabs
//   ParallelList         the parallel-passage list
//   SearchCommands       the openers of the find dialog (tool button, Ctrl+F, find word)
//   HotKeys, TrayIcon    global hot keys; tray icon and hiding the windows
//   ReferenceField       a typed reference (Ctrl+L)
class TMainForm : public QMainWindow, public Navigator {
  Q_OBJECT

 public:
  TMainForm(ReaderState& state, TSplashScreen* splash);
  ~TMainForm() override;

  // Ends the program as its close does, for a request from outside (a signal,
  // the end of the desktop session): the data files are saved once, and a
  // failure is written to standard error, since nobody may be there to
  // answer a message box.
  void CloseFromOutside();
  // The session is about to end: the data files are saved now, and once more
  // at the close if the session goes on. mayAsk: message boxes are allowed.
  void CommitData(bool mayAsk);

  // The windows created after this one; nothing here uses them before.
  void AttachWindows(QWidget* findForm, QWidget* listForm, QWidget* gotoForm, TTolkovForm* tolkovForm);

  // Navigator
  void ScrollToPlace(int32_t start, int32_t end) override;
  void ShowPlace() override;
  void JumpToPlace(const JumpTarget& target) override;
  void RecordJump() override;
  void SetStatusPanel(int index, const std::string& text) override;

  // Components, named as the layout names them.
  RichPane* r = nullptr;
  QTreeWidget* T = nullptr;
  QListWidget* Prl = nullptr;
  TabStrip* Zakl = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QComboBox* FontSize = nullptr;
  QToolButton* ParalBut = nullptr;
  QSplitter* Splitter1 = nullptr;
  std::array<QLabel*, 4> SB{};
  QTimer* Tm = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QMenu* PopupMenu2 = nullptr;
  QMenu* PopupMenu3 = nullptr;
  QMenu* PopupMenu4 = nullptr;
  // Items of the pane's context menu.
  // Ctrl+L: the field for a typed reference.
  QAction* TypeReference = nullptr;
  ReferenceField* Reference = nullptr;
  QAction *FindWord = nullptr, *Find = nullptr, *Goto_ = nullptr, *Zakladka = nullptr, *HideZakl = nullptr,
          *Copy_ = nullptr, *N11 = nullptr, *About = nullptr;
  // Tool buttons.
  QToolButton *Undo = nullptr, *Redo = nullptr, *ToolButton1 = nullptr, *ToolButton11 = nullptr,
              *ToolButton2 = nullptr, *ToolButton4 = nullptr, *ToolButton6 = nullptr, *ToolButton8 = nullptr,
              *ToolButton13 = nullptr, *ToolButton3 = nullptr, *ToolButton5 = nullptr;

  ContentsTreeView& Tree() { return *tree_; }
  // The openers of the find dialog; none before AttachWindows.
  SearchCommands* Search() { return search_; }
  int16_t SplashTicks = 0;

 public slots:
  void TmTimer();
  void rKeyDown();
  void rKeyUp();
  void rMouseDown();
  void TDblClick();
  void ReadMat();
  void UndoClick();
  void RedoClick();
  void ToolButton11Click();
  void Goto_Click();
  void ToolButton2Click();
  void ToolButton4Click();
  void PopupMenu1Popup();
  void Copy_Click();
  void ToolButton8Click();
  void N11Click();
  void ToolButton5Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();
  void BuildToolBar();
  void BuildStatusBar();
  void BuildMenus();
  void Connect();
  void FormCreate();
  void FormShow();
  void FormCloseQuery();
  void FormDestroy();
  // Every way out comes here; the data files are written the first time only.
  void CloseQueryOnce();

  ReaderState& state_;
  TSplashScreen* splash_;
  ContentsTreeView* tree_ = nullptr;
  std::unique_ptr<RichPaneLines> lines_;
  std::unique_ptr<SettingsFiles> settings_;
  std::unique_ptr<Appearance> appearance_;
  std::unique_ptr<BookmarkTabs> bookmarkTabs_;
  std::unique_ptr<ParallelList> parallels_;
  std::unique_ptr<HotKeys> hotKeys_;
  std::unique_ptr<TrayIcon> tray_;
  std::unique_ptr<MaterialLibrary> materialLibrary_;
  MaterialOpener* materials_ = nullptr;
  SearchCommands* search_ = nullptr;
  QWidget* findForm_ = nullptr;
  QWidget* listForm_ = nullptr;
  QWidget* gotoForm_ = nullptr;
  TTolkovForm* tolkovForm_ = nullptr;
  bool closeQueried_ = false;
  bool closingQuietly_ = false;
};

}  // namespace ormenta
