#include "ui/desktop/TrayIcon.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include "ui/app/Pictures.h"

namespace ormenta {
namespace {

// How long the window manager's state changes are let settle.
constexpr int kSettleMs = 150;
// How long a minimise or restore of our own is waited for.
constexpr qint64 kPendingMs = 2000;

// A closed book with a gold cross on its cover, drawn at the sizes trays ask
// for.
QPixmap DrawTrayPicture(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);
  p.setPen(QPen(QColor(40, 20, 10), 1.5));
  p.setBrush(QColor(250, 246, 230));
  p.drawRoundedRect(QRectF(6.5, 4.5, 21, 25), 2, 2);  // the pages
  p.setBrush(QColor(130, 30, 25));
  p.drawRoundedRect(QRectF(4.5, 2.5, 21, 25), 2, 2);  // the cover
  p.setPen(QPen(QColor(90, 15, 10), 2));
  p.drawLine(QPointF(7.5, 3.5), QPointF(7.5, 26.5));  // the spine's edge
  p.setPen(QPen(QColor(235, 195, 80), 2.6, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(16.5, 7), QPointF(16.5, 23));  // the cross
  p.drawLine(QPointF(11.5, 12), QPointF(21.5, 12));
  return pixmap;
}

QIcon TrayPicture() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64}) icon.addPixmap(DrawTrayPicture(size));
  return icon;
}

QAction* Item(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

}  // namespace

TrayIcon::TrayIcon(QWidget& mainForm) : QObject(&mainForm), mainForm_(mainForm) {
  // A child of the main window, which finds it by its name.
  popupMenu3_ = new QMenu(&mainForm_);
  popupMenu3_->setObjectName(QStringLiteral("PopupMenu3"));
  n1_ = Item(popupMenu3_, "N1", QStringLiteral("Развернуть"));
  n1_->setIcon(ImageList2(Picture2::Restore));
  (new QActionGroup(popupMenu3_))->addAction(n1_);  // a radio item
  n1_->setCheckable(true);
  n1_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  QAction* n4 = Item(popupMenu3_, "N4", QStringLiteral("О программе"));
  n4->setIcon(ImageList2(Picture2::About));
  // Above the separator, so that "Выйти" stays the last item.
  globalKeys_ = Item(popupMenu3_, "GlobalKeys", QStringLiteral("Глобальные клавиши"));
  globalKeys_->setCheckable(true);
  globalKeys_->setChecked(true);
  connect(globalKeys_, &QAction::toggled, this, &TrayIcon::globalKeysToggled);
  popupMenu3_->addSeparator()->setObjectName(QStringLiteral("N5"));
  QAction* n2 = Item(popupMenu3_, "N2", QStringLiteral("Выйти"));
  n2->setIcon(ImageList2(Picture2::Exit));
  n2->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
  connect(n1_, &QAction::triggered, this, &TrayIcon::N1Click);
  connect(n4, &QAction::triggered, this, &TrayIcon::N4Click);
  connect(n2, &QAction::triggered, this, &TrayIcon::N2Click);
  connect(popupMenu3_, &QMenu::aboutToShow, this, &TrayIcon::PopupMenu3Popup);

  rxTrayIcon1_ = new QSystemTrayIcon(TrayPicture(), this);
  rxTrayIcon1_->setToolTip(QStringLiteral("Ормента 1.4"));
  rxTrayIcon1_->setContextMenu(popupMenu3_);
  connect(rxTrayIcon1_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    // The first press of a double click has come as a click already: a
    // double click acts as one click. A right click only opens the menu.
    if (reason == QSystemTrayIcon::Trigger) RxTrayIcon1Click();
  });
  rxTrayIcon1_->show();
  settle_ = new QTimer(this);
  settle_->setSingleShot(true);
  settle_->setInterval(kSettleMs);
  connect(settle_, &QTimer::timeout, this, &TrayIcon::StateSettled);
  mainForm_.installEventFilter(this);
}

TrayIcon::~TrayIcon() {
  mainForm_.removeEventFilter(this);
}

void TrayIcon::AttachWindows(QWidget* listForm, QWidget* findForm, QWidget* gotoForm, QWidget* tolkovForm) {
  windows_ = {listForm, findForm, gotoForm, tolkovForm};
}

bool TrayIcon::MainFormShown() const {
  return mainForm_.isVisible() && !mainForm_.isMinimized();
}

void TrayIcon::MinimiseCommand() {
  if (MainFormShown()) {
    HideToTray();
  } else {
    BackFromTray();
  }
}

void TrayIcon::HideToTray() {
  restoreState_ = mainForm_.windowState() & ~Qt::WindowActive;
  WindowFlags::Visibility visible{};
  for (ToolWindow window : kToolWindows) {
    const QWidget* w = Window(window);
    visible[static_cast<std::size_t>(window)] = w != nullptr && w->isVisible();
  }
  for (ToolWindow window : flags_.Hide(visible)) Window(window)->hide();
  hidden_ = true;
  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    // Hidden first, so that clearing a minimised state never shows it.
    mainForm_.hide();
    if (mainForm_.isMinimized()) mainForm_.setWindowState(mainForm_.windowState() & ~Qt::WindowMinimized);
  } else if (!mainForm_.isMinimized()) {
    // No tray to come back from: the task bar keeps the way back. The state
    // asked for is minimised alone: some window managers take a maximised
    // state in the same request as one to show the window.
    mainForm_.setWindowState(Qt::WindowMinimized);
    Await(Pending::kMinimised);
  }
}

void TrayIcon::Await(Pending state) {
  pending_ = state;
  pendingClock_.start();
  settle_->start();
}

void TrayIcon::BackFromTray() {
  hidden_ = false;
  if (mainForm_.isMinimized()) {
    mainForm_.setWindowState(restoreState_ & ~Qt::WindowMinimized);
    Await(Pending::kRestored);
  }
  mainForm_.show();
  mainForm_.raise();
  // Above other programs' windows from now on. Changing a window's flags
  // recreates it hidden, so only hidden windows are changed; the flag stays,
  // later trips change nothing.
  for (QWidget* w : windows_) {
    if (w != nullptr && w->isHidden() && !(w->windowFlags() & Qt::WindowStaysOnTopHint)) {
      w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
  }
  for (ToolWindow window : flags_.Restore()) {
    if (QWidget* w = Window(window)) w->show();
  }
  // The tool windows come back where they were, and the reader keeps the
  // keyboard.
  mainForm_.activateWindow();
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
  // The window manager reports a minimise or a restore in steps (its state
  // properties change one after the other): act on the state once it has
  // settled.
  if (watched == &mainForm_ && event->type() == QEvent::WindowStateChange) settle_->start();
  return QObject::eventFilter(watched, event);
}

void TrayIcon::StateSettled() {
  const bool minimised = mainForm_.isMinimized();
  if (pending_ != Pending::kNone) {
    // Until the window manager has done what the command asked, the states
    // it reports on the way are not the user's doing.
    const bool reached = (pending_ == Pending::kMinimised) == minimised;
    if (!reached && pendingClock_.elapsed() < kPendingMs) {
      settle_->start();
      return;
    }
    pending_ = Pending::kNone;
    if (reached) return;
  }
  if (!hidden_ && minimised) {
    HideToTray();  // the title bar's minimise button or the window menu
  } else if (hidden_ && mainForm_.isVisible() && !minimised) {
    BackFromTray();  // back from the task bar, where a session without a tray keeps it
  }
}

void TrayIcon::RxTrayIcon1Click() {
  MinimiseCommand();
}

void TrayIcon::PopupMenu3Popup() {
  n1_->setText(MainFormShown() ? QStringLiteral("Свернуть") : QStringLiteral("Развернуть"));
}

void TrayIcon::N1Click() {
  MinimiseCommand();
}

void TrayIcon::N4Click() {
  emit aboutRequested();
}

void TrayIcon::N2Click() {
  emit quitRequested();
}

}  // namespace ormenta
