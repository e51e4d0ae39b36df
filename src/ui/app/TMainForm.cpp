/*
 * Builds the main window from the shared ReaderState: the constructor makes helper objects over
 * the widgets, wires their signals, starts the splash timer and loads the text and saved settings.
 * The tool windows arrive later through AttachWindows, which adds search commands, the material
 * opener and map links only when the right windows are given. Navigation handlers move the pane
 * with ScrollToPlace, then name the place with ShowPlace. Jumps also call RecordJump, which pushes
 * the caret onto the history. All closing paths pass through CloseQueryOnce, so the data files are
 * written once, while CommitData can save earlier for a session end.
 */
#include "ui/app/TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include "core/ReaderState.h"
#include "core/materials/MaterialCatalogue.h"
#include "core/materials/MaterialLibrary.h"
#include "core/navigation/ContentsTree.h"
#include "core/text/BookCatalogue.h"
#include "core/text/Cp1251.h"
#include "core/text/EmbeddedTexts.h"
#include "core/text/TextGrammar.h"
#include "platform/Dialogs.h"
#include "platform/FirstPaint.h"
#include "platform/TabStrip.h"
#include "platform/TextPane.h"
#include "platform/Utf8.h"
#include "ui/app/ContentsTreeView.h"
#include "ui/app/Pictures.h"
#include "ui/app/TSplashScreen.h"
#include "ui/desktop/HotKeys.h"
#include "ui/desktop/ShowHelp.h"
#include "ui/desktop/TrayIcon.h"
#include "ui/materials/MapLinks.h"
#include "ui/materials/MaterialOpener.h"
#include "ui/materials/TTolkovForm.h"
#include "ui/navigation/ReferenceField.h"
#include "ui/navigation/ShowReference.h"
#include "ui/parallels/ParallelList.h"
#include "ui/readings/ReadingsWindow.h"
#include "ui/search/SearchCommands.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TListForm.h"
#include "ui/settings/Appearance.h"
#include "ui/settings/BookmarkTabs.h"
#include "ui/settings/ReaderChoices.h"
#include "ui/settings/SettingsFiles.h"

namespace ormenta {
namespace {

// One second; tests that start the program many times may shorten it
// through ORMENTA_TEST_SPLASH_TICK_MS (readers have no reason to).
int SplashTick() {
  // An unset or unparsable variable leaves given false and the tick at 1000 ms. A set one is held
  // to 10..1000, so 5 gives 10 and 5000 gives 1000.
  bool given = false;
  const int ms = qEnvironmentVariableIntValue("ORMENTA_TEST_SPLASH_TICK_MS", &given);
  return given ? std::clamp(ms, 10, 1000) : 1000;
}

}  // namespace

TMainForm::TMainForm(ReaderState& state, TSplashScreen* splash) : state_(state), splash_(splash) {
  setObjectName(QStringLiteral("MainForm"));
  ui.SetupUi(*this);
  // Made after SetupUi, since it wraps the pane that SetupUi creates.
  lines_ = std::make_unique<TextPaneLines>(*ui.r);
  parallels_ = std::make_unique<ParallelList>(ui.Prl, ui.ParalBut, ui.r, state_, *this);
  appearance_ = std::make_unique<Appearance>(
      AppearanceWidgets{.r = ui.r, .T = ui.T, .Prl = ui.Prl, .FontSize = ui.FontSize, .dialogParent = this},
      state_, *this);
  // The appearance object owns the font-size menu. The tool button shows it as its drop-down.
  ui.PopupMenu4 = appearance_->PopupMenu4();
  ui.ToolButton13->setMenu(ui.PopupMenu4);
  bookmarkTabs_ = std::make_unique<BookmarkTabs>(BookmarkTabsWidgets{.Zakl = ui.Zakl,
                                                                     .Zakladka = ui.Zakladka,
                                                                     .HideZakl = ui.HideZakl,
                                                                     .ToolButton6 = ui.ToolButton6,
                                                                     .r = ui.r,
                                                                     .dialogParent = this},
                                                 state_, *this);
  ui.PopupMenu2 = bookmarkTabs_->PopupMenu2();
  // Takes the appearance, bookmark tabs and parallel list, so those three must already exist here.
  settings_ =
      std::make_unique<SettingsFiles>(state_, *this, ui.r, *appearance_, *bookmarkTabs_, *parallels_, this);
  choices_ = std::make_unique<ReaderChoices>(ui.Splitter1);
  tray_ = std::make_unique<TrayIcon>(*this);
  ui.PopupMenu3 = tray_->PopupMenu3();
  // The hot keys take the tray icon, so the tray comes first.
  hotKeys_ = std::make_unique<HotKeys>(*tray_, this);
  Reference = new ReferenceField(state_, *this, *ui.r);
  Connect();
  // Once the text is on the screen the desktop's icon theme may be asked
  // for the pictures it has.
  AfterFirstPaint(*ui.r->viewport(), [this] {
    AllowThemePictures();
    // The tool bar and the tree repaint so that they pick up the theme pictures now allowed.
    ui.ToolBar1->update();
    ui.T->viewport()->update();
  });
  Tm = new QTimer(this);
  // With the default 1000 ms, TmTimer returns on ticks 1 and 2 and ends the splash on the third,
  // about three seconds in. With 10 ms this takes about 30 ms.
  Tm->setInterval(SplashTick());
  connect(Tm, &QTimer::timeout, this, &TMainForm::TmTimer);
  Tm->start();
  // Runs last, after Connect and the timer start, so the text, settings and caret place are loaded
  // before the constructor returns.
  FormCreate();
}

TMainForm::~TMainForm() {
  FormDestroy();
}

void TMainForm::AttachWindows(QWidget* findForm, QWidget* listForm, QWidget* gotoForm,
                              TTolkovForm* tolkovForm) {
  findForm_ = findForm;
  listForm_ = listForm;
  gotoForm_ = gotoForm;
  tolkovForm_ = tolkovForm;
  tray_->AttachWindows(listForm, findForm, gotoForm, tolkovForm);
  // qobject_cast yields null for a missing window or one of another type. Then no search commands
  // are made, and RunHotKey falls back to showing findForm_ directly.
  if (auto* find = qobject_cast<TFindForm*>(findForm)) {
    search_ = new SearchCommands(state_, *find, this);
    search_->Connect(ui.Find, ui.FindWord, ui.ToolButton1);
  }
  // Everything about materials needs the commentary window. Without it, materials_ and mapLinks_
  // stay null, and TDblClick and MarkEntriesWithoutText skip them.
  if (tolkovForm_ != nullptr) {
    materialLibrary_ = std::make_unique<MaterialLibrary>();
    materials_ = new MaterialOpener(*materialLibrary_, *tolkovForm_, this);
    connect(materials_, &MaterialOpener::cannotLoad, this,
            [this](const QString& message) { Dialogs::ShowMessage(this, message); });
    if (auto* list = qobject_cast<TListForm*>(listForm)) {
      mapLinks_ = std::make_unique<MapLinks>(state_, *materialLibrary_, *list, *this);
      mapLinks_->AddTo(ui.PopupMenu1);
    }
    // The opener and the map links both report a shown map to this one lambda, so ReaderChoices
    // adopts the map window by name either way.
    const auto adoptMap = [this](const QString& name) { choices_->AdoptMapWindow(this, name.toStdString()); };
    connect(materials_, &MaterialOpener::mapShown, this, adoptMap);
    if (mapLinks_) connect(mapLinks_.get(), &MapLinks::mapShown, this, adoptMap);
    choices_->AttachCommentary(tolkovForm_);
    // The current size is applied once here, and sizeChanged keeps the commentary window in step
    // afterwards.
    tolkovForm_->SetTextSize(appearance_->SizeNumber());
    connect(appearance_.get(), &Appearance::sizeChanged, tolkovForm_, &TTolkovForm::SetTextSize);
    connect(tolkovForm_, &TTolkovForm::referenceOpened, this, [this](const ::ormenta::Reference& reference) {
      // The main window is brought forward only when ShowReference reports that it moved to the
      // reference.
      if (ShowReference(state_, *this, reference)) activateWindow();
    });
  }
}

// Which handler each widget's events go to.
void TMainForm::Connect() {
  connect(ui.r, &TextPane::keyDown, this, &TMainForm::rKeyDown);
  connect(ui.r, &TextPane::keyUp, this, &TMainForm::rKeyUp);
  connect(ui.r, &TextPane::mouseDown, this, &TMainForm::rMouseDown);
  // A screen reader moving the caret is followed as a key is.
  connect(ui.r, &TextPane::caretPlaced, this, &TMainForm::ShowPlace);
  connect(ui.r, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The menu's items are refreshed for the caret's current place before it opens. The click
    // point is mapped from the pane's viewport to screen coordinates.
    PopupMenu1Popup();
    ui.PopupMenu1->popup(ui.r->viewport()->mapToGlobal(at));
  });
  connect(ui.Undo, &QToolButton::clicked, this, &TMainForm::UndoClick);
  connect(ui.Redo, &QToolButton::clicked, this, &TMainForm::RedoClick);
  connect(ui.ToolButton11, &QToolButton::clicked, this, &TMainForm::ToolButton11Click);
  connect(ui.ToolButton2, &QToolButton::clicked, this, &TMainForm::ToolButton2Click);
  connect(ui.ToolButton4, &QToolButton::clicked, this, &TMainForm::ToolButton4Click);
  connect(ui.ToolButton8, &QToolButton::clicked, this, &TMainForm::ToolButton8Click);
  connect(ui.ToolButton5, &QToolButton::clicked, this, &TMainForm::ToolButton5Click);
  connect(ui.ToolButton3, &QToolButton::clicked, this, [this] { ShowHelp(this); });  // ToolButton3Click
  connect(ui.About, &QAction::triggered, this, [this] { ShowHelp(this); });          // AboutClick
  connect(ui.Goto_, &QAction::triggered, this, &TMainForm::Goto_Click);
  connect(ui.Copy_, &QAction::triggered, this, &TMainForm::Copy_Click);
  connect(ui.N11, &QAction::triggered, this, &TMainForm::N11Click);
  connect(ui.TypeReference, &QAction::triggered, Reference, &ReferenceField::Open);
  connect(ui.DayReadings, &QAction::triggered, this, [this] { Readings().OpenReadings(); });
  connect(ui.Contents, &ContentsTreeView::opened, this, &TMainForm::TDblClick);
  connect(tray_.get(), &TrayIcon::aboutRequested, this, [this] { ShowHelp(this); });  // N4Click
  connect(tray_.get(), &TrayIcon::quitRequested, this, &QWidget::close);              // N2Click
  connect(hotKeys_.get(), &HotKeys::activated, this, &TMainForm::RunHotKey);
  connect(ui.HelpKey, &QAction::triggered, this, [this] { ShowHelp(this); });
  connect(tray_.get(), &TrayIcon::globalKeysToggled, this, [this](bool on) {
    // Toggling the tray item records the choice and also registers or releases the keys right
    // away.
    choices_->SetGlobalHotKeys(on);
    if (on) {
      hotKeys_->RegisterHotKeys();
    } else {
      hotKeys_->ReleaseHotKeys();
    }
  });
}

// ---- creation, showing, closing ----

void TMainForm::FormCreate() {
  SplashTicks = 0;
  state_.history.Reset();
  QCoreApplication::processEvents();  // let the splash window finish painting
  tray_->ForgetHiddenWindows();
  ui.Contents->HighlightedBookNode = 0;
  ui.Zakl->hide();
  settings_->ResetBookmarkCounter();
  // The book titles and abbreviations are constant tables: nothing to fill.
  settings_->LoadDataFiles();
  // The text is built from the embedded bytes and line starts. The pane gets the same bytes,
  // decoded through the Cp1251 table, so pane positions and text positions coincide.
  state_.text = BibleText(EmbeddedBible(), EmbeddedBibleLineStarts());
  ui.r->LoadText(state_.text.Bytes(), state_.text.LineStarts(), Cp1251Table());
  QFont statusFont = statusBar()->font();
  statusFont.setPointSize(10);
  statusFont.setBold(true);
  // Every status panel gets the same bold 10-point font.
  for (QLabel* panel : ui.SB) panel->setFont(statusFont);
  parallels_->LoadParallText();
  choices_->Load();
  // With the choice on, the keys are registered now. With it off, only the tray item is unchecked
  // to match.
  if (choices_->GlobalHotKeys()) {
    hotKeys_->RegisterHotKeys();
  } else {
    tray_->GlobalKeysItem()->setChecked(false);
  }
  // The caret position saved in the settings becomes both the visible place and the history's
  // start place.
  const int32_t p = settings_->CaretPosition();
  ScrollToPlace(p, p);
  state_.history.SetStartPlace(p);
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only shows the program itself asks for run FormShow. A spontaneous show, such as the window
  // system re-exposing the window, does not.
  if (!event->spontaneous()) FormShow();
}

void TMainForm::FormShow() {
  ui.r->setFocus();
  ShowPlace();
  // Where the keys cannot reach past the reader the user is told so once,
  // since the help and the tray menu promise more.
  if (!keysNoteShown_ && hotKeys_->OnlyInside() && choices_->GlobalHotKeys()) {
    keysNoteShown_ = true;
    SetStatusPanel(3, kKeysOnlyInsideNote);
  }
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Saves on the first close only. A later close, for instance from aboutToQuit calling
  // CloseFromOutside after this quit, finds closeQueried_ set and writes nothing again.
  CloseQueryOnce();
  event->accept();  // the close is never refused
  // The application does not quit when its last window closes, so this quit is what ends the
  // message loop.
  QCoreApplication::quit();
}

void TMainForm::CloseQueryOnce() {
  if (closeQueried_) return;
  closeQueried_ = true;
  FormCloseQuery();
}

void TMainForm::CloseFromOutside() {
  // Set before close so FormCloseQuery saves without message boxes. It has no effect if the close
  // has already been queried.
  closingQuietly_ = true;
  close();
}

void TMainForm::CommitData(bool mayAsk) {
  // Once the close has saved, a session commit writes nothing. Before that, it saves now and
  // leaves closeQueried_ false, so the close saves again.
  if (closeQueried_) return;
  settings_->SaveDataFiles(mayAsk);
  choices_->Save();
}

void TMainForm::FormCloseQuery() {
  settings_->SaveDataFiles(!closingQuietly_);
  choices_->Save();
}

void TMainForm::FormDestroy() {
  // Releases the global keys while the hot keys object still exists, since members are destroyed
  // only after this body.
  hotKeys_->ReleaseHotKeys();
}

void TMainForm::TmTimer() {
  ++SplashTicks;
  // Ticks 1 and 2 keep the splash; the third tick goes on to end start-up.
  if (SplashTicks <= 2) return;
  if (splash_ != nullptr) {
    splash_->hide();
    splash_->deleteLater();
    splash_ = nullptr;
  }
  // This path runs once: the timer stops and is scheduled for deletion, and Tm is nulled so it
  // names no deleted timer.
  Tm->stop();
  Tm->deleteLater();
  Tm = nullptr;
  // With the splash gone a message box is seen whole.
  settings_->TellUnreadFiles();
  // Start-up is over: the word index of the other ways of searching is
  // built on a worker thread from here.
  state_.wordIndex.Start(state_.text);
  MarkEntriesWithoutText();
}

void TMainForm::MarkEntriesWithoutText() {
  if (materialLibrary_ == nullptr) return;
  std::vector<std::string> captions;
  // Each row returned is an index into Materials, and its caption is what the tree greys.
  for (const int row : MaterialsWithoutText(*materialLibrary_)) captions.emplace_back(Materials[row].caption);
  ui.Contents->ShowWithoutText(captions);
}

void TMainForm::ToolButton5Click() {
  close();
}

void TMainForm::RunHotKey(HotKeyAction action) {
  switch (action) {
    case HotKeyAction::kNone:
      return;
    case HotKeyAction::kCloseMainWindow:
      close();
      return;
    case HotKeyAction::kCopyVerse:
      // Refreshes the menu items for the caret first, so N11's enabled state reflects the current
      // place before the copy is tried.
      PopupMenu1Popup();
      if (ui.N11->isEnabled()) N11Click();
      return;
    case HotKeyAction::kMinimiseCommand:
      tray_->MinimiseCommand();
      return;
    case HotKeyAction::kFindClick:
      // Until the find dialog's opener exists, the find window is shown as it is.
      if (search_ != nullptr) {
        search_->FindClick();
      } else if (findForm_ != nullptr) {
        findForm_->show();
        findForm_->raise();
        findForm_->activateWindow();
      }
      return;
    case HotKeyAction::kShowGoto:
      ToolButton11Click();
      return;
  }
}

ReadingsWindow& TMainForm::Readings() {
  // Made on the first call with this as parent, so it is deleted along with the main window.
  if (readings_ == nullptr) readings_ = new ReadingsWindow(state_, *this, this);
  return *readings_;
}

// ---- moving the pane and naming the place ----

void TMainForm::ScrollToPlace(int32_t start, int32_t end) {
  // From the end of the text the pane scrolls up only as far as needed, so
  // the target line comes to the top.
  const int32_t last = std::max(0, ui.r->TextLength() - kEndOffset);
  ui.r->SetSelection(last, last);
  ui.r->ScrollCaret();
  ui.r->SetSelection(start, end);
  ui.r->ScrollCaret();
}

void TMainForm::ShowPlace() {
  // Panels 0 to 2 are always refreshed. Panel 3 is cleared and the parallel list follows the book
  // only when the place is complete.
  const PlaceShown shown = state_.place.ShowPlace(state_.text, *lines_, ui.r->SelStart());
  // Books are numbered from 1, so book 1 reads BookTitles[0].
  const std::string title(BookTitles[static_cast<std::size_t>(shown.book - 1)]);
  ui.Contents->MarkBook(title);
  setWindowTitle(Q(title));
  SetStatusPanel(0, shown.panel0);
  SetStatusPanel(1, shown.panel1);
  SetStatusPanel(2, shown.panel2);
  if (!shown.complete) return;
  SetStatusPanel(3, std::string());
  parallels_->FollowPlace(shown.book);
}

void TMainForm::SetStatusPanel(int index, const std::string& text) {
  // The text is kept in the state as well, because PopupMenu1Popup passes panels 1 and 2 to the
  // caret menu.
  state_.statusPanels[static_cast<std::size_t>(index)] = text;
  ui.SB[static_cast<std::size_t>(index)]->setText(Q(text));
}

void TMainForm::RecordJump() {
  state_.history.HistoryBack = 0;
  state_.history.PushHistory(ui.r->SelStart());
}

void TMainForm::rKeyDown() {
  ShowPlace();
}
void TMainForm::rKeyUp() {
  ShowPlace();
}

void TMainForm::rMouseDown() {
  ShowPlace();
  // The caret has already moved to the click, so its position records where the click was.
  state_.ClickPosition = ui.r->SelStart();
}

// ---- contents tree ----

void TMainForm::TDblClick() {
  const EntryOpening opening = OpenEntry(ui.Contents->SelectedNode(), ui.Contents->SelectedCaption());
  // Nothing to open means no change to the state or the history.
  if (opening.kind == EntryOpening::Kind::Nothing) return;
  // Any exception while opening ends the handler without a message, and whatever part was done
  // stays done.
  try {
    state_.SelectedTitle = opening.selectedTitle;
    if (opening.kind == EntryOpening::Kind::Material) {
      if (materials_ != nullptr) {
        materials_->Open(opening.material, Q(opening.selectedTitle), ui.r->palette().color(QPalette::Base),
                         this);
      }
      // The index of readings brings today's readings with it.
      if (Materials[static_cast<std::size_t>(opening.material)].entry == "_readChteniya")
        Readings().OpenReadings();
      return;
    }
    // A book entry sets its start, moves the pane there and records the jump in the history.
    state_.CurrentBookStart = opening.currentBookStart;
    ReadMat();
    RecordJump();
  } catch (...) {
    // An opening that fails ends silently.
  }
}

void TMainForm::ReadMat() {
  // An entry in an unread group leaves the pane where it is.
  if (IsUnreadGroup(state_.SelectedTitle)) return;
  ScrollToPlace(state_.CurrentBookStart, state_.CurrentBookStart);
  ui.r->setFocus();
  ShowPlace();
  // Lets the pane paint the new place before the handler returns.
  QCoreApplication::processEvents();
}

// ---- history ----

void TMainForm::UndoClick() {
  // An empty result at either end of the history moves nothing. Back and forward do not record a
  // jump, so the history keeps its entries.
  if (const auto p = state_.history.Back()) {
    ScrollToPlace(*p, *p);
    ShowPlace();
  }
}

void TMainForm::RedoClick() {
  if (const auto p = state_.history.Forward()) {
    ScrollToPlace(*p, *p);
    ShowPlace();
  }
}

// ---- chapter steps and the go-to dialog ----

void TMainForm::ToolButton11Click() {
  // Null until AttachWindows, and then the command does nothing.
  if (gotoForm_ == nullptr) return;
  gotoForm_->show();
  gotoForm_->raise();
  gotoForm_->activateWindow();
}

void TMainForm::Goto_Click() {
  ToolButton11Click();
}

void TMainForm::ToolButton4Click() {
  // An empty target leaves the pane where it is. A found one goes through JumpToPlace, which also
  // records the jump.
  if (const auto target = NextChapterTarget(state_.place.PlaceBook, state_.place.PlaceChapter)) {
    JumpToPlace(*target);
  }
}

void TMainForm::ToolButton2Click() {
  if (const auto target = PreviousChapterTarget(state_.place.PlaceBook, state_.place.PlaceChapter)) {
    JumpToPlace(*target);
  }
}

void TMainForm::JumpToPlace(const JumpTarget& target) {
  const auto at = LocateJump(state_.text, target);
  // A target that LocateJump cannot find in the text is ignored.
  if (!at) return;
  // Only the verse line is scrolled to: a scroll to the heading first would
  // never be painted before the second replaces it.
  ScrollToPlace(at->p2, at->p2);
  ShowPlace();
  RecordJump();
}

// ---- context menu and copying ----

void TMainForm::PopupMenu1Popup() {
  // The item's label follows the bookmark strip: it offers to show the strip when hidden and to
  // hide it otherwise.
  ui.HideZakl->setText(ui.Zakl->isHidden() ? QStringLiteral("Показать закладки")
                                           : QStringLiteral("Скрыть закладки"));
  // Reads panels 1 and 2 as the last ShowPlace left them, together with the current place.
  const CaretMenuState menu = state_.caret.Prepare(state_.text, ui.r->SelStart(), state_.statusPanels[1],
                                                   state_.statusPanels[2], state_.place);
  ui.FindWord->setEnabled(menu.findWordEnabled);
  ui.FindWord->setText(Q(menu.findWordCaption));
  ui.N11->setEnabled(menu.copyVerseEnabled);
  ui.N11->setText(Q(menu.copyVerseCaption));
  // The map links get the caret's word only when find-word is enabled, otherwise an empty string.
  if (mapLinks_) mapLinks_->PrepareMenu(menu.findWordEnabled ? state_.caret.CaretWord : std::string());
}

void TMainForm::Copy_Click() {
  ui.r->copy();
}
void TMainForm::ToolButton8Click() {
  Copy_Click();
}

void TMainForm::N11Click() {
  // With no verse copy to take, the clipboard is left as it was.
  if (const auto copy = state_.caret.TakeVerseCopy()) QGuiApplication::clipboard()->setText(Q(*copy));
}

}  // namespace ormenta
