#pragma once
#include <QMainWindow>
#include <array>
#include <memory>
#include <vector>

#include "app/CaretContext.h"
#include "navigation/ChapterSteps.h"
#include "navigation/History.h"
#include "text/BibleText.h"
#include "text/PlaceTracker.h"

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
class QTreeWidgetItem;
class QWidget;

namespace ormenta {

class RichPane;
class TSplashScreen;

// The main window: the reading pane with the contents tree, tool bar, status
// bar and menus around it. Handlers keep the names of the events they serve.
class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(TSplashScreen* splash);
  ~TMainForm() override;

  // The windows created after this one; nothing here uses them before.
  void AttachWindows(QWidget* findForm, QWidget* listForm, QWidget* gotoForm, QWidget* tolkovForm);

  // Every navigation moves the pane through here.
  void ScrollToPlace(int32_t start, int32_t end);
  void ShowPlace();
  // Finds a chapter heading and a verse line, moves there and records it.
  void JumpToPlace(const JumpTarget& target);

  // Components, named as the layout names them.
  RichPane* r = nullptr;
  QTreeWidget* T = nullptr;
  QListWidget* Prl = nullptr;
  QTabBar* Zakl = nullptr;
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
  QAction *FindWord = nullptr, *Find = nullptr, *Goto_ = nullptr, *Zakladka = nullptr, *HideZakl = nullptr,
          *Copy_ = nullptr, *N11 = nullptr, *About = nullptr;
  // Tool buttons.
  QToolButton *Undo = nullptr, *Redo = nullptr, *ToolButton1 = nullptr, *ToolButton11 = nullptr,
              *ToolButton2 = nullptr, *ToolButton4 = nullptr, *ToolButton6 = nullptr, *ToolButton8 = nullptr,
              *ToolButton13 = nullptr, *ToolButton3 = nullptr, *ToolButton5 = nullptr;

  // State shared with the other windows.
  const BibleText& Text() const { return *BibleText_; }
  History& Undos() { return history_; }
  int HighlightedBookNode = 0;
  int32_t ClickPosition = 0;
  int16_t SplashTicks = 0;
  std::string SelectedTitle;
  int32_t CurrentBookStart = 0;
  // Tree node of an absolute index, and the picture index it shows.
  QTreeWidgetItem* Node(int index) const { return nodes_[index]; }
  static int NodeImage(const QTreeWidgetItem* item);

 public slots:
  void TmTimer();
  void rKeyDown();
  void rKeyUp();
  void rMouseDown();
  void TDblClick();
  void TExpanded(QTreeWidgetItem* node);
  void TCollapsed(QTreeWidgetItem* node);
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
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void BuildToolBar();
  void BuildTree(QWidget* panel);
  void BuildMenus();
  void FormCreate();
  void FormShow();
  void FormCloseQuery();
  void SetNodeImage(int index, int image);

  TSplashScreen* splash_;
  std::unique_ptr<BibleText> BibleText_;
  PlaceTracker place_;
  History history_;
  CaretContext caret_;
  std::vector<QTreeWidgetItem*> nodes_;
  QWidget* findForm_ = nullptr;
  QWidget* listForm_ = nullptr;
  QWidget* gotoForm_ = nullptr;
  QWidget* tolkovForm_ = nullptr;
};

}  // namespace ormenta
