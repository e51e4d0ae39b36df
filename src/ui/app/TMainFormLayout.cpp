// The main window's layout: where each component stands and how it looks.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/Fonts.h"
#include "platform/RichPane.h"
#include "platform/SystemColors.h"
#include "platform/TabStrip.h"
#include "platform/Utf8.h"
#include "ui/app/ContentsTreeView.h"
#include "ui/app/Pictures.h"
#include "ui/app/TMainForm.h"
#include "ui/app/WindowText.h"
#include "ui/desktop/ShowHelp.h"

namespace ormenta {
namespace {

void SetBackground(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, color);
  widget->setPalette(palette);
}

}  // namespace

void TMainForm::BuildLayout() {
  setWindowTitle(Q(kMainCaption));
  // Silver is the window colour of a light desktop; a dark one keeps its own.
  QPalette silver = palette();
  if (!DarkScheme()) silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(silver);
  setFont(SansPixels(16, true));
  resize(652, 492);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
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
  tree_ = new ContentsTreeView(panel2);
  T = tree_->T;
  leftColumn->addWidget(T, 1);
  Prl = new QListWidget(panel2);
  Prl->setObjectName(QStringLiteral("Prl"));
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
  paneFont.setPointSize(9);
  r->setFont(paneFont);
  QPalette panePalette = r->palette();
  panePalette.setColor(QPalette::Base, light);
  panePalette.setColor(QPalette::Text, ToQColor(kColorWindowText));
  r->setPalette(panePalette);
  r->setContextMenuPolicy(Qt::CustomContextMenu);
  rightColumn->addWidget(r, 1);
  Zakl = new TabStrip(panel1);
  Zakl->setObjectName(QStringLiteral("Zakl"));
  Zakl->setFixedHeight(24);
  Zakl->setFont(SansPixels(12, false));
  Zakl->setContextMenuPolicy(Qt::CustomContextMenu);
  rightColumn->addWidget(Zakl);

  Splitter1->addWidget(panel2);
  Splitter1->addWidget(panel1);
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({155, 652 - 155 - 3});
  setCentralWidget(central);

  BuildStatusBar();
  BuildMenus();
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
  ToolButton8 =
      button("ToolButton8", QStringLiteral("Копировать выделенный\nфрагмент в буфер"), Picture1::Copy);

  FontSize = new QComboBox(ToolBar1);
  FontSize->setObjectName(QStringLiteral("FontSize"));
  FontSize->setToolTip(QStringLiteral("Размер шрифта"));
  FontSize->setEditable(true);
  FontSize->setInsertPolicy(QComboBox::NoInsert);
  for (int size = 8; size <= 26; ++size) FontSize->addItem(QString::number(size));
  FontSize->setEditText(QStringLiteral("9"));
  FontSize->setFixedWidth(52);
  FontSize->setFont(SansPixels(11, true));
  SetBackground(FontSize, ToQColor(kColor3DLight));
  ToolBar1->addWidget(FontSize);

  ToolButton13 = button("ToolButton13", QStringLiteral("Настройки"), Picture1::Settings);
  ToolButton13->setPopupMode(QToolButton::MenuButtonPopup);
  ParalBut = button("ParalBut", QStringLiteral("Параллельные места"), Picture1::Parallels);
  spacer("Label6", 10);
  ToolButton3 = button("ToolButton3", QStringLiteral("О программе"), Picture1::About);
  spacer("Label2", 10);
  ToolButton5 = button("ToolButton5", QStringLiteral("Выход из программы"), Picture1::Exit);
}

void TMainForm::BuildMenus() {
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
  ToolButton13->setMenu(PopupMenu4);
}

void TMainForm::BuildStatusBar() {
  const std::array<int, 4> widths = {100, 63, 65, 200};
  for (int i = 0; i < 4; ++i) {
    SB[i] = new QLabel(this);
    SB[i]->setObjectName(QStringLiteral("SB%1").arg(i));
    SB[i]->setFixedWidth(widths[i]);
    SB[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addWidget(SB[i]);
  }
  statusBar()->setMinimumHeight(19);
}

// Which handler each component's events go to.
void TMainForm::Connect() {
  connect(r, &RichPane::keyDown, this, &TMainForm::rKeyDown);
  connect(r, &RichPane::keyUp, this, &TMainForm::rKeyUp);
  connect(r, &RichPane::mouseDown, this, &TMainForm::rMouseDown);
  connect(r, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    PopupMenu1Popup();
    PopupMenu1->popup(r->viewport()->mapToGlobal(at));
  });
  connect(Zakl, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu2->popup(Zakl->mapToGlobal(at)); });
  connect(Undo, &QToolButton::clicked, this, &TMainForm::UndoClick);
  connect(Redo, &QToolButton::clicked, this, &TMainForm::RedoClick);
  connect(ToolButton11, &QToolButton::clicked, this, &TMainForm::ToolButton11Click);
  connect(ToolButton2, &QToolButton::clicked, this, &TMainForm::ToolButton2Click);
  connect(ToolButton4, &QToolButton::clicked, this, &TMainForm::ToolButton4Click);
  connect(ToolButton8, &QToolButton::clicked, this, &TMainForm::ToolButton8Click);
  connect(ToolButton5, &QToolButton::clicked, this, &TMainForm::ToolButton5Click);
  connect(ToolButton3, &QToolButton::clicked, this, [this] { ShowHelp(this); });  // ToolButton3Click
  connect(About, &QAction::triggered, this, [this] { ShowHelp(this); });          // AboutClick
  connect(Goto_, &QAction::triggered, this, &TMainForm::Goto_Click);
  connect(Copy_, &QAction::triggered, this, &TMainForm::Copy_Click);
  connect(N11, &QAction::triggered, this, &TMainForm::N11Click);
}

}  // namespace ormenta
