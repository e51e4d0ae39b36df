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
#include <QToolButton>

#include "core/ReaderState.h"
#include "core/materials/MaterialLibrary.h"
#include "core/navigation/ContentsTree.h"
#include "core/text/BookCatalogue.h"
#include "core/text/Cp1251.h"
#include "core/text/EmbeddedTexts.h"
#include "core/text/TextGrammar.h"
#include "platform/Dialogs.h"
#include "platform/RichPane.h"
#include "platform/TabStrip.h"
#include "platform/Utf8.h"
#include "ui/app/ContentsTreeView.h"
#include "ui/app/TSplashScreen.h"
#include "ui/desktop/HotKeys.h"
#include "ui/desktop/TrayIcon.h"
#include "ui/materials/MaterialOpener.h"
#include "ui/materials/TTolkovForm.h"
#include "ui/navigation/ReferenceField.h"
#include "ui/parallels/ParallelList.h"
#include "ui/search/SearchCommands.h"
#include "ui/search/TFindForm.h"
#include "ui/settings/Appearance.h"
#include "ui/settings/BookmarkTabs.h"
#include "ui/settings/SettingsFiles.h"

namespace ormenta {
TMainForm::TMainForm(ReaderState& state, TSplashScreen* splash) : state_(state), splash_(splash) {
  setObjectName(QStringLiteral("MainForm"));
  BuildLayout();
  lines_ = std::make_unique<RichPaneLines>(*r);
  parallels_ = std::make_unique<ParallelList>(Prl, ParalBut, r, state_, *this);
  appearance_ = std::make_unique<Appearance>(r, T, Prl, FontSize, PopupMenu4, this, state_, *this);
  bookmarkTabs_ = std::make_unique<BookmarkTabs>(Zakl, Zakladka, HideZakl, PopupMenu2, ToolButton6, r, this,
                                                 state_, *this);
  settings_ =
      std::make_unique<SettingsFiles>(state_, *this, r, *appearance_, *bookmarkTabs_, *parallels_, this);
  tray_ = std::make_unique<TrayIcon>(*this, *PopupMenu3);
  hotKeys_ = std::make_unique<HotKeys>(*this, *tray_);
  Reference = new ReferenceField(state_, *this, *r);
  TypeReference = new QAction(QStringLiteral("Перейти к месту..."), this);
  TypeReference->setObjectName(QStringLiteral("TypeReference"));
  TypeReference->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  addAction(TypeReference);
  connect(TypeReference, &QAction::triggered, Reference, &ReferenceField::Open);
  Connect();
  connect(tree_, &ContentsTreeView::opened, this, &TMainForm::TDblClick);
  Tm = new QTimer(this);
  Tm->setInterval(1000);
  connect(Tm, &QTimer::timeout, this, &TMainForm::TmTimer);
  Tm->start();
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
  if (auto* find = qobject_cast<TFindForm*>(findForm)) {
    search_ = new SearchCommands(state_, *find, this);
    search_->Connect(Find, FindWord, ToolButton1);
    hotKeys_->FindClick = [this] { search_->FindClick(); };  // Ctrl+F from any program
  }
  if (tolkovForm_ != nullptr) {
    materialLibrary_ = std::make_unique<MaterialLibrary>();
    materials_ = new MaterialOpener(*materialLibrary_, *tolkovForm_, this);
    connect(materials_, &MaterialOpener::cannotLoad, this,
            [this](const QString& message) { Dialogs::ShowMessage(this, message); });
  }
}

// ---- creation, showing, closing ----

void TMainForm::FormCreate() {
  SplashTicks = 0;
  state_.history.Reset();
  QCoreApplication::processEvents();  // let the splash window finish painting
  tray_->ForgetHiddenWindows();
  tree_->HighlightedBookNode = 0;
  Zakl->hide();
  settings_->ResetBookmarkCounter();
  // The book titles and abbreviations are constant tables: nothing to fill.
  settings_->LoadDataFiles();
  state_.text = BibleText(EmbeddedBible());
  r->LoadText(state_.text.Bytes(), state_.text.LineStarts(), Cp1251Table());
  QFont statusFont = statusBar()->font();
  statusFont.setPointSize(10);
  statusFont.setBold(true);
  for (QLabel* panel : SB) panel->setFont(statusFont);
  parallels_->LoadParallText();
  hotKeys_->RegisterHotKeys();
  const int32_t p = settings_->CaretPosition();
  ScrollToPlace(p, p);
  state_.history.SetStartPlace(p);
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TMainForm::FormShow() {
  r->setFocus();
  ShowPlace();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  CloseQueryOnce();
  event->accept();  // the close is never refused
  QCoreApplication::quit();
}

void TMainForm::CloseQueryOnce() {
  if (closeQueried_) return;
  closeQueried_ = true;
  FormCloseQuery();
}

void TMainForm::CloseFromOutside() {
  closingQuietly_ = true;
  close();
}

void TMainForm::CommitData(bool mayAsk) {
  if (!closeQueried_) settings_->SaveDataFiles(mayAsk);
}

void TMainForm::FormCloseQuery() {
  settings_->SaveDataFiles(!closingQuietly_);
}

void TMainForm::FormDestroy() {
  hotKeys_->ReleaseHotKeys();
}

void TMainForm::TmTimer() {
  ++SplashTicks;
  if (SplashTicks <= 2) return;
  if (splash_ != nullptr) {
    splash_->hide();
    splash_->deleteLater();
    splash_ = nullptr;
  }
  Tm->stop();
  Tm->deleteLater();
  Tm = nullptr;
  // With the splash gone a message box is seen whole.
  settings_->TellUnreadFiles();
  // Start-up is over: the word index of the other ways of searching is
  // built on a worker thread from here.
  state_.wordIndex.Start(state_.text);
}

void TMainForm::ToolButton5Click() {
  close();
}

// ---- moving the pane and naming the place ----

void TMainForm::ScrollToPlace(int32_t start, int32_t end) {
  // From the end of the text the pane scrolls up only as far as needed, so
  // the target line comes to the top.
  const int32_t last = std::max(0, r->TextLength() - kEndOffset);
  r->SetSelection(last, last);
  r->ScrollCaret();
  r->SetSelection(start, end);
  r->ScrollCaret();
}

void TMainForm::ShowPlace() {
  const PlaceShown shown = state_.place.ShowPlace(state_.text, *lines_, r->SelStart());
  const std::string title(BookTitles[static_cast<std::size_t>(shown.book - 1)]);
  tree_->MarkBook(title);
  setWindowTitle(Q(title));
  SetStatusPanel(0, shown.panel0);
  SetStatusPanel(1, shown.panel1);
  SetStatusPanel(2, shown.panel2);
  if (!shown.complete) return;
  SetStatusPanel(3, std::string());
  parallels_->FollowPlace(shown.book);
}

void TMainForm::SetStatusPanel(int index, const std::string& text) {
  state_.statusPanels[static_cast<std::size_t>(index)] = text;
  SB[static_cast<std::size_t>(index)]->setText(Q(text));
}

void TMainForm::RecordJump() {
  state_.history.HistoryBack = 0;
  state_.history.PushHistory(r->SelStart());
}

void TMainForm::rKeyDown() {
  ShowPlace();
}
void TMainForm::rKeyUp() {
  ShowPlace();
}

void TMainForm::rMouseDown() {
  ShowPlace();
  state_.ClickPosition = r->SelStart();
}

// ---- contents tree ----

void TMainForm::TDblClick() {
  const EntryOpening opening = OpenEntry(tree_->SelectedNode(), tree_->SelectedCaption());
  if (opening.kind == EntryOpening::Kind::Nothing) return;
  try {
    state_.SelectedTitle = opening.selectedTitle;
    if (opening.kind == EntryOpening::Kind::Material) {
      if (materials_ != nullptr) {
        materials_->Open(opening.material, Q(opening.selectedTitle), r->palette().color(QPalette::Base),
                         this);
      }
      return;
    }
    state_.CurrentBookStart = opening.currentBookStart;
    ReadMat();
    RecordJump();
  } catch (...) {
    // An opening that fails ends silently.
  }
}

void TMainForm::ReadMat() {
  if (IsUnreadGroup(state_.SelectedTitle)) return;
  ScrollToPlace(state_.CurrentBookStart, state_.CurrentBookStart);
  r->setFocus();
  ShowPlace();
  QCoreApplication::processEvents();
}

// ---- history ----

void TMainForm::UndoClick() {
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
  if (gotoForm_ == nullptr) return;
  gotoForm_->show();
  gotoForm_->raise();
  gotoForm_->activateWindow();
}

void TMainForm::Goto_Click() {
  ToolButton11Click();
}

void TMainForm::ToolButton4Click() {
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
  if (!at) return;
  // Only the verse line is scrolled to: a scroll to the heading first would
  // never be painted before the second replaces it.
  ScrollToPlace(at->p2, at->p2);
  ShowPlace();
  RecordJump();
}

// ---- context menu and copying ----

void TMainForm::PopupMenu1Popup() {
  HideZakl->setText(Zakl->isHidden() ? QStringLiteral("Показать закладки")
                                     : QStringLiteral("Скрыть закладки"));
  const CaretMenuState menu = state_.caret.Prepare(state_.text, r->SelStart(), state_.statusPanels[1],
                                                   state_.statusPanels[2], state_.place);
  FindWord->setEnabled(menu.findWordEnabled);
  FindWord->setText(Q(menu.findWordCaption));
  N11->setEnabled(menu.copyVerseEnabled);
  N11->setText(Q(menu.copyVerseCaption));
}

void TMainForm::Copy_Click() {
  r->copy();
}
void TMainForm::ToolButton8Click() {
  Copy_Click();
}

void TMainForm::N11Click() {
  if (const auto copy = state_.caret.TakeVerseCopy()) QGuiApplication::clipboard()->setText(Q(*copy));
}

}  // namespace ormenta
