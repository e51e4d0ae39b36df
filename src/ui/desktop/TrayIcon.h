#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <array>

#include "core/desktop/WindowFlags.h"

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QWidget;

namespace ormenta {

// The notification-area icon and the minimise command: the main window goes
// to the tray with the tool windows that were open and comes back with
// them. Where no tray host is running, the command minimises the main
// window to the task bar instead, so that the user is never left without a
// window or an icon.
class TrayIcon : public QObject {
  Q_OBJECT

 public:
  // popupMenu3 is the tray menu with the items N1, N4 and N2. A child of
  // the main window, which deletes it before its own children.
  TrayIcon(QWidget& mainForm, QMenu& popupMenu3);
  ~TrayIcon() override;

  // The windows created after the main window; any may be null.
  void AttachWindows(QWidget* listForm, QWidget* findForm, QWidget* gotoForm, QWidget* tolkovForm);
  QWidget* Window(ToolWindow window) const { return windows_[static_cast<std::size_t>(window)]; }

  // No secondary window is remembered as hidden with the main window.
  void ForgetHiddenWindows() { flags_ = WindowFlags(); }

  // Hides the reader with its open tool windows, or brings them back.
  void MinimiseCommand();
  // Shown: neither in the tray nor minimised.
  bool MainFormShown() const;

  QSystemTrayIcon* RxTrayIcon1() const { return rxTrayIcon1_; }
  const WindowFlags& Flags() const { return flags_; }

  void RxTrayIcon1Click();
  void PopupMenu3Popup();
  void N1Click();
  void N4Click();
  void N2Click();

 protected:
  // The window manager's minimise button and menu lead here.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void HideToTray();
  void BackFromTray();
  void StateSettled();
  // A state asked of the window manager, awaited before its reports count.
  enum class Pending { kNone, kMinimised, kRestored };
  void Await(Pending state);

  QWidget& mainForm_;
  QMenu& popupMenu3_;
  QAction* n1_ = nullptr;
  QSystemTrayIcon* rxTrayIcon1_ = nullptr;
  QTimer* settle_ = nullptr;
  Pending pending_ = Pending::kNone;
  QElapsedTimer pendingClock_;
  Qt::WindowStates restoreState_;      // the main window's state before it went
  std::array<QWidget*, 4> windows_{};  // indexed by ToolWindow
  WindowFlags flags_;
  bool hidden_ = false;  // between the two halves of the minimise command
};

}  // namespace ormenta
