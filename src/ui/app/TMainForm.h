#pragma once
#include <QMainWindow>
#include <memory>

#include "core/desktop/HotKeyTable.h"
#include "platform/TabStrip.h"  // Zakl, a public component
#include "ui/app/Navigator.h"
#include "ui/app/TMainFormUi.h"
#include "ui/app/TextPaneLines.h"

class QTimer;
class QWidget;

namespace ormenta {

struct ReaderState;
class ContentsTreeView;
class HotKeys;
class MapLinks;
class MaterialLibrary;
class MaterialOpener;
class ParallelList;
class ReadingsWindow;
class ReaderChoices;
class ReferenceField;
class TextPane;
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
//   TMainFormUi          the widgets and what each is; TMainFormLayout.cpp
//                        builds them
//   MaterialOpener       commentaries, texts and maps from the material libraries
//   MapLinks             the maps and the text linked both ways (the pane's "Показать на карте")
//   SettingsFiles        the data files
//   Appearance           font size and colours
//   BookmarkTabs         the bookmark tabs
//   ParallelList         the parallel-passage list
//   SearchCommands       the openers of the find dialog (tool button, Ctrl+F, find word)
//   HotKeys, TrayIcon    global hot keys; tray icon and hiding the windows
//   ReferenceField       a typed reference (Ctrl+L)
//   ReadingsWindow       the day's readings (Ctrl+D, the pane's menu, the readings index)
//   ReaderChoices        the options file: sizes, the global keys on or off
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

  // The widgets, under their design names.
  TMainFormUi ui;
  QTimer* Tm = nullptr;  // the splash window's timer; gone once start-up is over
  // Ctrl+L: the field for a typed reference.
  ReferenceField* Reference = nullptr;

  ContentsTreeView& Tree() { return *ui.Contents; }
  // The openers of the find dialog; none before AttachWindows.
  SearchCommands* Search() { return search_; }
  // "Чтения дня", made when first asked for.
  ReadingsWindow& Readings();
  // The choices kept in the options file: sizes, the global keys.
  ReaderChoices& Choices() { return *choices_; }
  // Greys the contents tree's materials that hold no text in this edition.
  void MarkEntriesWithoutText();
  int16_t SplashTicks = 0;

 public slots:
  void TmTimer();            // a second of start-up: the splash goes after two
  void rKeyDown();           // a key in the pane: the place is named again
  void rKeyUp();             // as rKeyDown
  void rMouseDown();         // a click in the pane: the place, and where the click was
  void TDblClick();          // a tree entry opened: a book's start or a material
  void ReadMat();            // the pane goes to the opened book's start
  void UndoClick();          // "Назад": back in the history
  void RedoClick();          // "Вперед": forward in the history
  void ToolButton11Click();  // "Перейти к стиху": the go-to dialog
  void Goto_Click();         // "Перейти к ...": as ToolButton11Click
  void ToolButton2Click();   // the previous chapter
  void ToolButton4Click();   // the next chapter
  void PopupMenu1Popup();    // the pane's menu opens: its items fit the caret's place
  void Copy_Click();         // copy the selection
  void ToolButton8Click();   // as Copy_Click
  void N11Click();           // "Копировать стих": the verse with its reference
  void ToolButton5Click();   // "Выход из программы"
  // A global hot key: the action it asks for.
  void RunHotKey(HotKeyAction action);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Which handler each widget's events go to.
  void Connect();
  void FormCreate();
  void FormShow();
  void FormCloseQuery();
  void FormDestroy();
  // Every way out comes here; the data files are written the first time only.
  void CloseQueryOnce();

  ReaderState& state_;
  TSplashScreen* splash_;
  std::unique_ptr<TextPaneLines> lines_;
  std::unique_ptr<SettingsFiles> settings_;
  std::unique_ptr<Appearance> appearance_;
  std::unique_ptr<BookmarkTabs> bookmarkTabs_;
  std::unique_ptr<ParallelList> parallels_;
  std::unique_ptr<HotKeys> hotKeys_;
  std::unique_ptr<TrayIcon> tray_;
  std::unique_ptr<ReaderChoices> choices_;
  std::unique_ptr<MaterialLibrary> materialLibrary_;
  MaterialOpener* materials_ = nullptr;
  std::unique_ptr<MapLinks> mapLinks_;  // goes before the library it uses
  SearchCommands* search_ = nullptr;
  ReadingsWindow* readings_ = nullptr;
  QWidget* findForm_ = nullptr;
  QWidget* listForm_ = nullptr;
  QWidget* gotoForm_ = nullptr;
  TTolkovForm* tolkovForm_ = nullptr;
  bool closeQueried_ = false;
  bool closingQuietly_ = false;
  bool keysNoteShown_ = false;  // the hot keys' reach told in the status bar
};

}  // namespace ormenta
