// The main window's layout: where each component stands and how it looks.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "platform/TabStrip.h"
#include "platform/TextPane.h"
#include "platform/Utf8.h"
#include "ui/app/ContentsTreeView.h"
#include "ui/app/Pictures.h"
#include "ui/app/TMainFormUi.h"
#include "ui/app/WindowText.h"

namespace ormenta {
namespace {

// Changes only the Base role, which item views and editable fields fill their background with; the
// widget's other colours stay as its palette had them.
void SetBackground(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, color);
  widget->setPalette(palette);
}

// Declared ahead so SetupUi can call them before their definitions below; each fills the matching
// members of ui and parents its widgets to form.
void BuildToolBar(TMainFormUi& ui, QMainWindow& form);
void BuildStatusBar(TMainFormUi& ui, QMainWindow& form);
void BuildMenus(TMainFormUi& ui, QMainWindow& form);

}  // namespace

// Builds from top to bottom: the tool bar, then the splitter with the contents column and the
// reading column, then the status bar and the menus. Every widget is parented to form, directly or
// through a layout, so all are deleted with it.
void TMainFormUi::SetupUi(QMainWindow& form) {
  form.setWindowTitle(Q(kMainCaption));
  // Silver is the window colour of a light desktop; a dark one keeps its own.
  QPalette silver = form.palette();
  if (!DarkScheme()) silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  form.setPalette(silver);
  form.setFont(SansPixels(16, true));
  form.resize(652, 492);
  // The resize comes first because the centring uses form.rect(); with no primary screen the
  // window stays where the system puts it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    form.move(screen->availableGeometry().center() - form.rect().center());
  }

  BuildToolBar(*this, form);

  auto* central = new QWidget(&form);
  auto* centralLayout = new QHBoxLayout(central);
  centralLayout->setContentsMargins(0, 0, 0, 0);
  Splitter1 = new QSplitter(Qt::Horizontal, central);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setHandleWidth(3);
  // Neither column can be dragged down to nothing; the handle stops at each side's minimum size.
  Splitter1->setChildrenCollapsible(false);
  centralLayout->addWidget(Splitter1);

  // The light face colour is shared by the parallel list and the reading pane.
  const QColor light = ToQColor(kColor3DLight);

  auto* panel2 = new QWidget(Splitter1);
  panel2->setObjectName(QStringLiteral("Panel2"));
  auto* leftColumn = new QVBoxLayout(panel2);
  leftColumn->setContentsMargins(0, 0, 0, 0);
  leftColumn->setSpacing(0);
  Contents = new ContentsTreeView(panel2);
  T = Contents->T;
  // Stretch 1 gives the tree all the height the list leaves over.
  leftColumn->addWidget(T, 1);
  Prl = new QListWidget(panel2);
  Prl->setObjectName(QStringLiteral("Prl"));
  // When shown, the list takes a fixed 165 pixels from the bottom of the column and the tree
  // shrinks by as much; it starts hidden, so the tree fills the column.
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
  r = new TextPane(panel1);
  r->setObjectName(QStringLiteral("r"));
  QFont paneFont = SansPixels(12, true);
  // A point size set after the pixel size replaces it, so the pane starts at 9 points, the value
  // FontSize shows.
  paneFont.setPointSize(9);
  r->setFont(paneFont);
  QPalette panePalette = r->palette();
  panePalette.setColor(QPalette::Base, light);
  panePalette.setColor(QPalette::Text, ToQColor(kColorWindowText));
  r->setPalette(panePalette);
  // Right clicks emit customContextMenuRequested instead of opening Qt's own menu, so the owner
  // can show its menu; the tab strip below does the same.
  r->setContextMenuPolicy(Qt::CustomContextMenu);
  rightColumn->addWidget(r, 1);
  Zakl = new TabStrip(panel1);
  Zakl->setObjectName(QStringLiteral("Zakl"));
  Zakl->setFixedHeight(24);
  Zakl->setFont(SansPixels(12, false));
  Zakl->setContextMenuPolicy(Qt::CustomContextMenu);
  rightColumn->addWidget(Zakl);

  // The panels became the splitter's children when created; adding them again fixes their order,
  // with the left column at index 0 and the pane at index 1, which the lines below index by.
  Splitter1->addWidget(panel2);
  Splitter1->addWidget(panel1);
  // When the window is resized, the extra width goes to the pane and the tree keeps its width.
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  const int treeWidth = Contents->DefaultWidth();
  // The pane gets the 652-pixel window width less the tree and the 3-pixel handle: a tree 200
  // pixels wide leaves 449.
  Splitter1->setSizes({treeWidth, 652 - treeWidth - 3});
  form.setCentralWidget(central);

  BuildStatusBar(*this, form);
  BuildMenus(*this, form);
}

namespace {

void BuildToolBar(TMainFormUi& ui, QMainWindow& form) {
  // A reference, so the assignment below fills ui.ToolBar1; the lambdas then copy the pointer it
  // holds.
  QToolBar*& ToolBar1 = ui.ToolBar1;
  ToolBar1 = new QToolBar(&form);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setFixedHeight(25);
  ToolBar1->setFont(SansPixels(11, false));
  // A right click on the bar opens no menu, neither its own nor the main window's.
  ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
  form.addToolBar(Qt::TopToolBarArea, ToolBar1);

  // Each call appends to the bar, so the order of calls below is the order from left to right;
  // each button is 39 pixels wide and flat until the pointer is over it.
  const auto button = [ToolBar1](const char* name, const QString& hint, Picture1 picture) {
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setIcon(ImageList1(picture));
    b->setAutoRaise(true);
    b->setFixedWidth(39);
    ToolBar1->addWidget(b);
    return b;
  };
  // A fixed-width label fills the gap between groups of buttons; the width, not the blanks, sets
  // the gap.
  const auto spacer = [ToolBar1](const char* name, int width) {
    auto* label = new QLabel(QStringLiteral("        "), ToolBar1);  // eight blanks
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedWidth(width);
    ToolBar1->addWidget(label);
  };

  ui.Undo = button("Undo", QStringLiteral("Назад"), Picture1::Back);
  ui.Redo = button("Redo", QStringLiteral("Вперед"), Picture1::Forward);
  spacer("Label1", 24);
  ui.ToolButton1 = button("ToolButton1", QStringLiteral("Найти текст"), Picture1::Find);
  spacer("Label3", 24);
  ui.ToolButton11 = button("ToolButton11", QStringLiteral("Перейти к стиху"), Picture1::GotoVerse);
  ui.ToolButton2 = button("ToolButton2", QStringLiteral("Предыдущая глава"), Picture1::PreviousChapter);
  ui.ToolButton4 = button("ToolButton4", QStringLiteral("Следующая глава"), Picture1::NextChapter);
  spacer("Label5", 24);
  ui.ToolButton6 = button("ToolButton6", QStringLiteral("Закладки"), Picture1::Bookmark);
  ui.ToolButton8 =
      button("ToolButton8", QStringLiteral("Копировать выделенный\nфрагмент в буфер"), Picture1::Copy);

  // Editable so any size can be typed; NoInsert keeps typed values out of the list, which holds
  // the nineteen sizes 8 to 26.
  ui.FontSize = new QComboBox(ToolBar1);
  ui.FontSize->setObjectName(QStringLiteral("FontSize"));
  ui.FontSize->setToolTip(QStringLiteral("Размер шрифта"));
  ui.FontSize->setEditable(true);
  ui.FontSize->setInsertPolicy(QComboBox::NoInsert);
  for (int size = 8; size <= 26; ++size) ui.FontSize->addItem(QString::number(size));
  // 9 matches the point size the reading pane starts with.
  ui.FontSize->setEditText(QStringLiteral("9"));
  ui.FontSize->setFixedWidth(52);
  ui.FontSize->setFont(SansPixels(11, true));
  SetBackground(ui.FontSize, ToQColor(kColor3DLight));
  ToolBar1->addWidget(ui.FontSize);

  ui.ToolButton13 = button("ToolButton13", QStringLiteral("Настройки"), Picture1::Settings);
  // The button's arrow opens its menu, while a click on the rest of it triggers the button.
  ui.ToolButton13->setPopupMode(QToolButton::MenuButtonPopup);
  ui.ParalBut = button("ParalBut", QStringLiteral("Параллельные места"), Picture1::Parallels);
  spacer("Label6", 10);
  ui.ToolButton3 = button("ToolButton3", QStringLiteral("Справка (F1)"), Picture1::About);
  spacer("Label2", 10);
  ui.ToolButton5 = button("ToolButton5", QStringLiteral("Выход из программы"), Picture1::Exit);
}

void BuildMenus(TMainFormUi& ui, QMainWindow& form) {
  // Each item is appended to the menu, so the calls below give the menu's order from top to
  // bottom.
  const auto item = [](QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  const auto separator = [](QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
  };

  ui.PopupMenu1 = new QMenu(&form);
  ui.PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  ui.FindWord = item(ui.PopupMenu1, "FindWord", QStringLiteral("Найти слово..."));
  ui.Find = item(ui.PopupMenu1, "Find", QStringLiteral("Найти текст"));
  ui.Find->setIcon(ImageList1(Picture1::Find));
  ui.Find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  separator(ui.PopupMenu1, "N6");
  ui.Goto_ = item(ui.PopupMenu1, "Goto_", QStringLiteral("Перейти к ..."));
  ui.Goto_->setIcon(ImageList1(Picture1::GotoVerse));
  ui.Goto_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  separator(ui.PopupMenu1, "N7");
  ui.Zakladka = item(ui.PopupMenu1, "Zakladka", QStringLiteral("Установить закладку"));
  ui.Zakladka->setIcon(ImageList1(Picture1::Bookmark));
  ui.HideZakl = item(ui.PopupMenu1, "HideZakl", QStringLiteral("Скрыть закладки"));
  ui.HideZakl->setIcon(ImageList1(Picture1::HideBookmarks));
  separator(ui.PopupMenu1, "N8");
  ui.Copy_ = item(ui.PopupMenu1, "Copy_", QStringLiteral("Копировать выделенный фрагмент в буфер"));
  ui.Copy_->setIcon(ImageList1(Picture1::Copy));
  ui.Copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  ui.N11 = item(ui.PopupMenu1, "N11", QStringLiteral("Копировать стих"));
  ui.N11->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
  separator(ui.PopupMenu1, "N9");
  ui.About = item(ui.PopupMenu1, "About", QStringLiteral("О программе"));
  ui.About->setIcon(ImageList1(Picture1::About));
  separator(ui.PopupMenu1, "ReadingsSeparator");
  ui.DayReadings = item(ui.PopupMenu1, "DayReadings", QStringLiteral("Чтения дня"));
  ui.DayReadings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  // The items' shortcuts work while the window has the focus, as the menu's would.
  for (QAction* action : {ui.Find, ui.Goto_, ui.Copy_, ui.N11, ui.DayReadings}) {
    // These five are the menu's items that have shortcuts; actions of a hidden menu fire no
    // shortcuts, so each is added to the form as well.
    action->setShortcutContext(Qt::WindowShortcut);
    form.addAction(action);
  }
  // F1 from any of the reader's windows.
  ui.HelpKey = new QAction(QStringLiteral("Справка"), &form);
  ui.HelpKey->setObjectName(QStringLiteral("HelpKey"));
  ui.HelpKey->setShortcut(QKeySequence(Qt::Key_F1));
  ui.HelpKey->setShortcutContext(Qt::ApplicationShortcut);
  form.addAction(ui.HelpKey);
  // This action belongs to no menu, so its shortcut works only through the form, in the default
  // window context.
  ui.TypeReference = new QAction(QStringLiteral("Перейти к месту..."), &form);
  ui.TypeReference->setObjectName(QStringLiteral("TypeReference"));
  ui.TypeReference->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  form.addAction(ui.TypeReference);
}

void BuildStatusBar(TMainFormUi& ui, QMainWindow& form) {
  // Fixed widths of the four panes, 428 pixels in all, from SB0 on the left to SB3.
  const std::array<int, 4> widths = {100, 63, 65, 200};
  for (int i = 0; i < 4; ++i) {
    ui.SB[i] = new QLabel(&form);
    ui.SB[i]->setObjectName(QStringLiteral("SB%1").arg(i));
    ui.SB[i]->setFixedWidth(widths[i]);
    ui.SB[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // statusBar() creates the bar on its first call; each label is appended after the one before.
    form.statusBar()->addWidget(ui.SB[i]);
  }
  form.statusBar()->setMinimumHeight(19);
}

}  // namespace

}  // namespace ormenta
