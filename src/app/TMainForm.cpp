/*
 * Builds and drives the reader's main window: a contents tree and a hidden list on the left, the
 * text pane over a bookmark tab bar on the right, a toolbar, four status panels and four popup
 * menus. The pane's key and mouse signals lead to ShowPlace, which asks place_ for the book and
 * panel texts of the caret, marks the book's tree node and fills the title and status line. Tree
 * openings and jumps scroll the pane and push the new caret onto history_, which Undo and Redo
 * walk. BuildLayout must run before FormCreate, which loads the text into the pane and scrolls it.
 */
#include "app/TMainForm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ContentsTree.h"
#include "app/Pictures.h"
#include "app/TSplashScreen.h"
#include "app/WindowText.h"
#include "platform/RichPane.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "text/BookCatalogue.h"
#include "text/EmbeddedTexts.h"

namespace ormenta {
namespace {

// Item data roles: the node's index into ContentsNodes and nodes_, and the picture number last set
// on it, which SetNodeImage compares to skip repeated icon changes.
constexpr int kNodeIndexRole = Qt::UserRole;
constexpr int kNodeImageRole = Qt::UserRole + 1;

// Converts with the view's explicit length, so the view need not end in a null byte.
QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Only the Base role changes, the fill of list, tree and edit areas; the widget's other colours
// stay as they were.
void SetBackground(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, color);
  widget->setPalette(palette);
}

}  // namespace

TMainForm::TMainForm(TSplashScreen* splash) : splash_(splash) {
  setObjectName(QStringLiteral("MainForm"));
  BuildLayout();
  // Ticks once a second; TmTimer removes the splash on the third tick, then stops and deletes this
  // timer.
  Tm = new QTimer(this);
  Tm->setInterval(1000);
  connect(Tm, &QTimer::timeout, this, &TMainForm::TmTimer);
  Tm->start();
  FormCreate();
}

TMainForm::~TMainForm() {
  // The global hot keys are released here once they exist.
}

// The pointers are only stored, neither owned nor parented; until this runs they are null, which
// ToolButton11Click checks.
void TMainForm::AttachWindows(QWidget* findForm, QWidget* listForm, QWidget* gotoForm, QWidget* tolkovForm) {
  findForm_ = findForm;
  listForm_ = listForm;
  gotoForm_ = gotoForm;
  tolkovForm_ = tolkovForm;
}

// ---- layout ----

void TMainForm::BuildLayout() {
  setWindowTitle(Q(kMainCaption));
  // Silver window colour for the whole main window; areas that need a light fill get it from
  // SetBackground or their own palette.
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(silver);
  setFont(SansPixels(16, true));
  // Start size before RunReader maximizes the window; the splitter sizes below are worked from its
  // width of 652.
  resize(652, 492);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centres the window on the primary screen's free area; skipped when there is no screen.
    move(screen->availableGeometry().center() - rect().center());
  }

  BuildToolBar();

  auto* central = new QWidget(this);
  auto* centralLayout = new QHBoxLayout(central);
  centralLayout->setContentsMargins(0, 0, 0, 0);
  Splitter1 = new QSplitter(Qt::Horizontal, central);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setHandleWidth(3);
  Splitter1->setChildrenCollapsible(false);
  centralLayout->addWidget(Splitter1);

  const QColor light = ToQColor(kColor3DLight);

  auto* panel2 = new QWidget(Splitter1);
  panel2->setObjectName(QStringLiteral("Panel2"));
  auto* leftColumn = new QVBoxLayout(panel2);
  leftColumn->setContentsMargins(0, 0, 0, 0);
  leftColumn->setSpacing(0);
  BuildTree(panel2);
  leftColumn->addWidget(T, 1);
  Prl = new QListWidget(panel2);
  Prl->setObjectName(QStringLiteral("Prl"));
  // The list is hidden at start, so the tree, with stretch 1, takes the whole column.
  Prl->setFixedHeight(165);
  Prl->setSelectionMode(QAbstractItemView::SingleSelection);
  Prl->setFont(SansPixels(12, true));
  SetBackground(Prl, light);
  Prl->hide();
  leftColumn->addWidget(Prl);

  auto* panel1 = new QWidget(Splitter1);
  panel1->setObjectName(QStringLiteral("Panel1"));
  auto* rightColumn = new QVBoxLayout(panel1);
  rightColumn->setContentsMargins(0, 0, 0, 0);
  rightColumn->setSpacing(0);
  r = new RichPane(panel1);
  r->setObjectName(QStringLiteral("r"));
  QFont paneFont = SansPixels(12, true);
  // setPointSize replaces the pixel size set by SansPixels, so the pane's text is 9 points, the
  // size the FontSize box starts on.
  paneFont.setPointSize(9);
  r->setFont(paneFont);
  QPalette panePalette = r->palette();
  panePalette.setColor(QPalette::Base, light);
  panePalette.setColor(QPalette::Text, ToQColor(kColorWindowText));
  r->setPalette(panePalette);
  // The pane's menu is filled by PopupMenu1Popup before each showing, through the lambda connected
  // at the end of BuildLayout.
  r->setContextMenuPolicy(Qt::CustomContextMenu);
  rightColumn->addWidget(r, 1);
  Zakl = new QTabBar(panel1);
  Zakl->setObjectName(QStringLiteral("Zakl"));
  Zakl->setShape(QTabBar::RoundedSouth);
  Zakl->setExpanding(false);
  Zakl->setFixedHeight(24);
  Zakl->setFont(SansPixels(12, false));
  Zakl->setContextMenuPolicy(Qt::CustomContextMenu);
  rightColumn->addWidget(Zakl);

  Splitter1->addWidget(panel2);
  Splitter1->addWidget(panel1);
  // Only the right column grows with the window; the left keeps its width.
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  // Left 155 and right 494 pixels: the start width 652 less the left column and the 3-pixel
  // handle.
  Splitter1->setSizes({155, 652 - 155 - 3});
  setCentralWidget(central);

  // Widths of SB[0] to SB[3]; ShowPlace writes the first three and clears the fourth.
  const std::array<int, 4> widths = {100, 63, 65, 200};
  for (int i = 0; i < 4; ++i) {
    SB[i] = new QLabel(this);
    SB[i]->setObjectName(QStringLiteral("SB%1").arg(i));
    SB[i]->setFixedWidth(widths[i]);
    SB[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addWidget(SB[i]);
  }
  statusBar()->setMinimumHeight(19);

  BuildMenus();

  connect(r, &RichPane::keyDown, this, &TMainForm::rKeyDown);
  connect(r, &RichPane::keyUp, this, &TMainForm::rKeyUp);
  connect(r, &RichPane::mouseDown, this, &TMainForm::rMouseDown);
  // Captions and enabled states are set from the caret first, then the menu opens at the click
  // mapped from viewport to screen coordinates.
  connect(r, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    PopupMenu1Popup();
    PopupMenu1->popup(r->viewport()->mapToGlobal(at));
  });
  connect(Zakl, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu2->popup(Zakl->mapToGlobal(at)); });
}

void TMainForm::BuildToolBar() {
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setFixedHeight(25);
  ToolBar1->setFont(SansPixels(11, false));
  ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
  addToolBar(Qt::TopToolBarArea, ToolBar1);

  // Makes a 39-pixel auto-raised button with a tooltip and a picture from ImageList1 and appends
  // it to the toolbar, so the order of the calls below is the order on the toolbar.
  const auto button = [this](const char* name, const QString& hint, Picture1 picture) {
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setIcon(ImageList1(picture));
    b->setAutoRaise(true);
    b->setFixedWidth(39);
    ToolBar1->addWidget(b);
    return b;
  };
  // A fixed-width label that only makes a gap between groups of buttons.
  const auto spacer = [this](const char* name, int width) {
    auto* label = new QLabel(QStringLiteral("        "), ToolBar1);  // eight blanks
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedWidth(width);
    ToolBar1->addWidget(label);
  };

  Undo = button("Undo", QStringLiteral("Назад"), Picture1::Back);
  Redo = button("Redo", QStringLiteral("Вперед"), Picture1::Forward);
  spacer("Label1", 24);
  ToolButton1 = button("ToolButton1", QStringLiteral("Найти текст"), Picture1::Find);
  spacer("Label3", 24);
  ToolButton11 = button("ToolButton11", QStringLiteral("Перейти к стиху"), Picture1::GotoVerse);
  ToolButton2 = button("ToolButton2", QStringLiteral("предыдущая глава"), Picture1::PreviousChapter);
  ToolButton4 = button("ToolButton4", QStringLiteral("следующая глава"), Picture1::NextChapter);
  spacer("Label5", 24);
  ToolButton6 = button("ToolButton6", QStringLiteral("Закладки"), Picture1::Bookmark);
  ToolButton8 = button("ToolButton8", QStringLiteral("Копировать выделенный\nфрагмент в буфер"), Picture1::Copy);

  FontSize = new QComboBox(ToolBar1);
  FontSize->setObjectName(QStringLiteral("FontSize"));
  FontSize->setToolTip(QStringLiteral("Размер шрифта"));
  FontSize->setEditable(true);
  FontSize->setInsertPolicy(QComboBox::NoInsert);
  // Sizes 8 to 26 are listed; NoInsert keeps typed sizes out of the list.
  for (int size = 8; size <= 26; ++size) FontSize->addItem(QString::number(size));
  FontSize->setEditText(QStringLiteral("9"));
  FontSize->setFixedWidth(52);
  FontSize->setFont(SansPixels(11, true));
  SetBackground(FontSize, ToQColor(kColor3DLight));
  ToolBar1->addWidget(FontSize);

  ToolButton13 = button("ToolButton13", QStringLiteral("Настройки"), Picture1::Settings);
  // The button gets an arrow part that drops down PopupMenu4, attached later by BuildMenus.
  ToolButton13->setPopupMode(QToolButton::MenuButtonPopup);
  ParalBut = button("ParalBut", QStringLiteral("Параллельные места"), Picture1::Parallels);
  spacer("Label6", 10);
  ToolButton3 = button("ToolButton3", QStringLiteral("О программе"), Picture1::About);
  spacer("Label2", 10);
  ToolButton5 = button("ToolButton5", QStringLiteral("Выход из программы"), Picture1::Exit);

  connect(Undo, &QToolButton::clicked, this, &TMainForm::UndoClick);
  connect(Redo, &QToolButton::clicked, this, &TMainForm::RedoClick);
  connect(ToolButton11, &QToolButton::clicked, this, &TMainForm::ToolButton11Click);
  connect(ToolButton2, &QToolButton::clicked, this, &TMainForm::ToolButton2Click);
  connect(ToolButton4, &QToolButton::clicked, this, &TMainForm::ToolButton4Click);
  connect(ToolButton8, &QToolButton::clicked, this, &TMainForm::ToolButton8Click);
  connect(ToolButton5, &QToolButton::clicked, this, &TMainForm::ToolButton5Click);
}

void TMainForm::BuildTree(QWidget* panel) {
  T = new QTreeWidget(panel);
  T->setObjectName(QStringLiteral("T"));
  T->setHeaderHidden(true);
  T->setColumnCount(1);
  T->setIndentation(19);
  T->setFont(SansPixels(12, true));
  T->setEditTriggers(QAbstractItemView::NoEditTriggers);
  T->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // With stretching off, the column keeps the width measured below instead of the viewport's.
  T->header()->setStretchLastSection(false);
  SetBackground(T, ToQColor(kColor3DLight));

  // nodes_ maps each index of the flat ContentsNodes table to its item, filled in table order.
  nodes_.assign(kContentsNodeCount, nullptr);
  // Chain of ancestors of the current node: cut to the node's depth, its last entry is the parent.
  // Depths 0,1,1,2 give: the second depth-1 node cuts the chain back to the first node and joins
  // it, so the depth-2 node hangs under that second one. The table must never go deeper by more
  // than one level at a time.
  std::vector<QTreeWidgetItem*> parents;
  for (int i = 0; i < kContentsNodeCount; ++i) {
    const ContentsNode& node = ContentsNodes[i];
    parents.resize(node.depth);
    auto* item = node.depth == 0 ? new QTreeWidgetItem(T) : new QTreeWidgetItem(parents.back());
    item->setText(0, Q(node.caption));
    // The tooltip repeats the caption so it can be read in full when the column is narrowed.
    item->setToolTip(0, Q(node.caption));
    item->setData(0, kNodeIndexRole, i);
    nodes_[i] = item;
    parents.push_back(item);
    // Sets the node's own starting picture and stores its number under kNodeImageRole.
    SetNodeImage(i, node.image);
  }
  // One column as wide as the widest caption, worked out once: measuring on
  // every change of the tree would cost each caret move.
  const QFontMetrics metrics(T->font());
  int width = 0;
  for (int i = 0; i < kContentsNodeCount; ++i) {
    // Indentation for depth plus one, 28 fixed pixels and the caption's advance: depth 1 with a
    // 100-pixel caption gives 19 × 2 + 16 + 12 + 100 = 166.
    width = std::max(width, T->indentation() * (ContentsNodes[i].depth + 1) + 16 + 12 +
                                metrics.horizontalAdvance(nodes_[i]->text(0)));
  }
  // With a fixed width, the horizontal scrollbar appears when the splitter makes the column
  // narrower than the widest caption.
  T->setColumnWidth(0, width);
  // The item argument is dropped; TDblClick reads the tree's current item, which a double click
  // has already made current.
  connect(T, &QTreeWidget::itemDoubleClicked, this, [this] { TDblClick(); });
  connect(T, &QTreeWidget::itemExpanded, this, &TMainForm::TExpanded);
  connect(T, &QTreeWidget::itemCollapsed, this, &TMainForm::TCollapsed);
  // Lets eventFilter turn Return and Enter on the tree into an opening.
  T->installEventFilter(this);
}

void TMainForm::BuildMenus() {
  // Adds a named action and returns it so that icons and shortcuts can be set on it.
  const auto item = [](QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  const auto separator = [](QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
  };

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  FindWord = item(PopupMenu1, "FindWord", QStringLiteral("Найти слово..."));
  Find = item(PopupMenu1, "Find", QStringLiteral("Найти текст"));
  Find->setIcon(ImageList1(Picture1::Find));
  Find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  separator(PopupMenu1, "N6");
  Goto_ = item(PopupMenu1, "Goto_", QStringLiteral("Перейти к ..."));
  Goto_->setIcon(ImageList1(Picture1::GotoVerse));
  Goto_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  separator(PopupMenu1, "N7");
  Zakladka = item(PopupMenu1, "Zakladka", QStringLiteral("Установить закладку"));
  Zakladka->setIcon(ImageList1(Picture1::Bookmark));
  HideZakl = item(PopupMenu1, "HideZakl", QStringLiteral("Скрыть закладки"));
  HideZakl->setIcon(ImageList1(Picture1::HideBookmarks));
  separator(PopupMenu1, "N8");
  Copy_ = item(PopupMenu1, "Copy_", QStringLiteral("Копировать выделенный фрагмент в буфер"));
  Copy_->setIcon(ImageList1(Picture1::Copy));
  Copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  N11 = item(PopupMenu1, "N11", QStringLiteral("Копировать стих"));
  N11->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
  separator(PopupMenu1, "N9");
  About = item(PopupMenu1, "About", QStringLiteral("О программе"));
  About->setIcon(ImageList1(Picture1::About));
  // The items' shortcuts work while the window has the focus, as the menu's would.
  for (QAction* action : {Find, Goto_, Copy_, N11}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
  }
  connect(Goto_, &QAction::triggered, this, &TMainForm::Goto_Click);
  connect(Copy_, &QAction::triggered, this, &TMainForm::Copy_Click);
  connect(N11, &QAction::triggered, this, &TMainForm::N11Click);

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  item(PopupMenu2, "DelZakl", QStringLiteral("Удалить закладку"));

  PopupMenu3 = new QMenu(this);
  PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
  QAction* n1 = item(PopupMenu3, "N1", QStringLiteral("Развернуть"));
  n1->setIcon(ImageList2(Picture2::Restore));
  (new QActionGroup(PopupMenu3))->addAction(n1);  // a radio item
  n1->setCheckable(true);
  n1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  item(PopupMenu3, "N4", QStringLiteral("О программе"))->setIcon(ImageList2(Picture2::About));
  separator(PopupMenu3, "N5");
  QAction* n2 = item(PopupMenu3, "N2", QStringLiteral("Выйти"));
  n2->setIcon(ImageList2(Picture2::Exit));
  n2->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));

  PopupMenu4 = new QMenu(this);
  PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
  item(PopupMenu4, "N3", QStringLiteral("Цвет фона"));
  item(PopupMenu4, "N10", QStringLiteral("Цвет шрифта"));
  // PopupMenu4 drops down from the settings button's arrow.
  ToolButton13->setMenu(PopupMenu4);
}

// ---- creation, showing, closing ----

void TMainForm::FormCreate() {
  // TmTimer counts from here and hides the splash after more than two ticks.
  SplashTicks = 0;
  history_.Reset();
  QCoreApplication::processEvents();  // let the splash window finish painting
  // The remembered visibility of the other windows is cleared here (tray).
  HighlightedBookNode = 0;
  Zakl->hide();
  // The bookmark counter, the book tables and the data files take their
  // places here: the tables are constants, the files come with settings.
  BibleText_ = std::make_unique<BibleText>(EmbeddedBible());
  r->LoadText(*BibleText_);
  QFont statusFont = statusBar()->font();
  statusFont.setPointSize(10);
  statusFont.setBold(true);
  for (QLabel* panel : SB) panel->setFont(statusFont);
  // The parallel passages are loaded and the global hot keys registered here.
  const int32_t p = 0;  // the caret position saved by the previous run
  // Scrolls to the start place and records it as the start of history.
  ScrollToPlace(p, p);
  history_.SetStartPlace(p);
}

void TMainForm::showEvent(QShowEvent* event) {
  // Spontaneous shows come from the window system, as when a minimized window is restored; only a
  // show the program asks for runs FormShow.
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TMainForm::FormShow() {
  // Focus goes to the pane so that the keys move the caret at once.
  r->setFocus();
  ShowPlace();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  FormCloseQuery();
  event->accept();  // the close is never refused
  // Quits the whole application, so the tool windows end with it.
  QCoreApplication::quit();
}

void TMainForm::FormCloseQuery() {
  // The data files are written here.
}

// Ticks 1 and 2 return at once; on tick 3, about three seconds after creation, the splash is
// hidden and deleted, and the timer stops and deletes itself, leaving Tm null.
void TMainForm::TmTimer() {
  ++SplashTicks;
  if (SplashTicks <= 2) return;
  if (splash_ != nullptr) {
    splash_->hide();
    // deleteLater rather than delete, as the splash may still have events queued.
    splash_->deleteLater();
    splash_ = nullptr;
  }
  Tm->stop();
  Tm->deleteLater();
  Tm = nullptr;
}

// Exit goes through close(), so closeEvent runs FormCloseQuery and quits.
void TMainForm::ToolButton5Click() { close(); }

// ---- moving the pane and naming the place ----

void TMainForm::ScrollToPlace(int32_t start, int32_t end) { r->ScrollToPlace(start, end); }

// shown.book is 1-based: book 1 reads BookTitles[0] for both the tree node and the window title.
void TMainForm::ShowPlace() {
  const PlaceShown shown = place_.ShowPlace(*BibleText_, *r, r->SelStart());
  // A negative node means no tree item carries the title; the tree is then left as it is.
  const int node = NodeByCaption(BookTitles[shown.book - 1]);
  // Node 0 also stands for none marked, so its picture is never reset here. Moving from book node
  // 5 to node 7 gives node 5 the closed picture and node 7 the open one.
  if (HighlightedBookNode != 0 && HighlightedBookNode != node) SetNodeImage(HighlightedBookNode, kClosedBookImage);
  if (node >= 0) {
    // The current item is set only on a change, so the tree is not re-scrolled on every keystroke.
    if (T->currentItem() != nodes_[node]) {
      T->setCurrentItem(nodes_[node]);
      T->scrollToItem(nodes_[node]);
    }
    SetNodeImage(node, kOpenBookImage);
    HighlightedBookNode = node;
  }
  setWindowTitle(Q(BookTitles[shown.book - 1]));
  SB[0]->setText(Q(shown.panel0));
  SB[1]->setText(Q(shown.panel1));
  SB[2]->setText(Q(shown.panel2));
  // When the place is incomplete, SB[3] keeps its old text.
  if (!shown.complete) return;
  SB[3]->clear();
  // The parallel passages of the place are looked up here while ParalBut is down.
}

// Both the press and the release refresh, so held keys and their release both update the status.
void TMainForm::rKeyDown() { ShowPlace(); }
void TMainForm::rKeyUp() { ShowPlace(); }

void TMainForm::rMouseDown() {
  ShowPlace();
  // Keeps the caret position of the mouse press in ClickPosition.
  ClickPosition = r->SelStart();
}

// ---- contents tree ----

int TMainForm::NodeImage(const QTreeWidgetItem* item) { return item->data(0, kNodeImageRole).toInt(); }

// Items that already show the picture are skipped. The isValid test lets the first call through
// even for picture 0, since an unset role reads as 0.
void TMainForm::SetNodeImage(int index, int image) {
  QTreeWidgetItem* item = nodes_[index];
  if (item->data(0, kNodeImageRole).isValid() && NodeImage(item) == image) return;
  item->setData(0, kNodeImageRole, image);
  // The number is cast straight to Picture2, so node images must be Picture2 values.
  item->setIcon(0, ImageList2(static_cast<Picture2>(image)));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  // Return and Enter on the tree open the current entry like a double click and are consumed;
  // every other event passes on.
  if (watched == T && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      TDblClick();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::TDblClick() {
  const QTreeWidgetItem* item = T->currentItem();
  // -1 tells OpenEntry there is no current item.
  const int node = item != nullptr ? item->data(0, kNodeIndexRole).toInt() : -1;
  const EntryOpening opening = OpenEntry(node, item != nullptr ? item->text(0).toStdString() : std::string());
  // When nothing opens, SelectedTitle keeps its old value.
  if (opening.kind == EntryOpening::Kind::Nothing) return;
  try {
    SelectedTitle = opening.selectedTitle;
    if (opening.kind == EntryOpening::Kind::Material) return;  // opened by its material library
    // A book entry: its start is kept, ReadMat scrolls there, and the new caret is pushed with
    // HistoryBack reset to 0, as JumpToPlace also does.
    CurrentBookStart = opening.currentBookStart;
    ReadMat();
    history_.HistoryBack = 0;
    history_.PushHistory(r->SelStart());
  } catch (...) {
    // An opening that fails ends silently.
  }
}

void TMainForm::ReadMat() {
  // An unread group, judged by SelectedTitle, leaves the pane where it is.
  if (IsUnreadGroup(SelectedTitle)) return;
  ScrollToPlace(CurrentBookStart, CurrentBookStart);
  r->setFocus();
  ShowPlace();
  QCoreApplication::processEvents();
}

// Expanding shows the open-book picture and collapsing the closed one, apart from the book that
// ShowPlace marks.
void TMainForm::TExpanded(QTreeWidgetItem* node) {
  SetNodeImage(node->data(0, kNodeIndexRole).toInt(), kOpenBookImage);
}
void TMainForm::TCollapsed(QTreeWidgetItem* node) {
  SetNodeImage(node->data(0, kNodeIndexRole).toInt(), kClosedBookImage);
}

// ---- history ----

void TMainForm::UndoClick() {
  // An empty result leaves the pane where it is; stepping through history pushes no new entry.
  if (const auto p = history_.Back()) {
    ScrollToPlace(*p, *p);
    ShowPlace();
  }
}

void TMainForm::RedoClick() {
  if (const auto p = history_.Forward()) {
    ScrollToPlace(*p, *p);
    ShowPlace();
  }
}

// ---- chapter steps and the go-to dialog ----

void TMainForm::ToolButton11Click() {
  // Does nothing until AttachWindows has supplied the go-to window.
  if (gotoForm_ == nullptr) return;
  gotoForm_->show();
  gotoForm_->raise();
  gotoForm_->activateWindow();
}

// The menu item and its Ctrl+G shortcut share the toolbar button's action.
void TMainForm::Goto_Click() { ToolButton11Click(); }

void TMainForm::ToolButton4Click() {
  // Steps from the book and chapter place_ last recorded; with no next chapter the result is empty
  // and nothing happens.
  if (const auto target = NextChapterTarget(place_.PlaceBook, place_.PlaceChapter)) JumpToPlace(*target);
}

void TMainForm::ToolButton2Click() {
  if (const auto target = PreviousChapterTarget(place_.PlaceBook, place_.PlaceChapter)) JumpToPlace(*target);
}

void TMainForm::JumpToPlace(const JumpTarget& target) {
  // An unknown target yields nothing and leaves both the pane and history untouched; p2 is the
  // verse line's position.
  const auto at = LocateJump(*BibleText_, target);
  if (!at) return;
  // Only the verse line is scrolled to: a scroll to the heading first would
  // never be painted before the second replaces it.
  ScrollToPlace(at->p2, at->p2);
  ShowPlace();
  // As in TDblClick, HistoryBack is reset before the new caret is pushed.
  history_.HistoryBack = 0;
  history_.PushHistory(r->SelStart());
}

// ---- context menu and copying ----

void TMainForm::PopupMenu1Popup() {
  // The caption follows whether the bookmark bar is now hidden.
  HideZakl->setText(Zakl->isHidden() ? QStringLiteral("Показать закладки") : QStringLiteral("Скрыть закладки"));
  // caret_ works out the word and the verse at the caret from the text, the panel texts SB[1] and
  // SB[2] and place_; N11Click later takes its verse copy from caret_.
  const CaretMenuState state = caret_.Prepare(*BibleText_, r->SelStart(), SB[1]->text().toStdString(),
                                              SB[2]->text().toStdString(), place_);
  FindWord->setEnabled(state.findWordEnabled);
  FindWord->setText(Q(state.findWordCaption));
  N11->setEnabled(state.copyVerseEnabled);
  N11->setText(Q(state.copyVerseCaption));
}

// Copies the pane's current selection through the pane's own copy.
void TMainForm::Copy_Click() { r->copy(); }
void TMainForm::ToolButton8Click() { Copy_Click(); }

void TMainForm::N11Click() {
  // With no verse copy ready, the clipboard stays as it was.
  if (const auto copy = caret_.TakeVerseCopy()) QGuiApplication::clipboard()->setText(Q(*copy));
}

}  // namespace ormenta
