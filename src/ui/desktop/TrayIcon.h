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
// window or an icon. It builds and owns the tray menu PopupMenu3 and tells
// the main window by signals what else the user asked for.
class TrayIcon : public QObject {
  Q_OBJECT

 public:
  // mainForm: the window sent to the tray and brought back; it deletes
  // this before its own children.
  explicit TrayIcon(QWidget& mainForm);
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
  // The tray menu: N1 "Развернуть"/"Свернуть", N4 "О программе", the
  // checkable "Глобальные клавиши", N2 "Выйти".
  QMenu* PopupMenu3() const { return popupMenu3_; }
  QAction* GlobalKeysItem() const { return globalKeys_; }
  const WindowFlags& Flags() const { return flags_; }

  void RxTrayIcon1Click();  // a click on the icon: the minimise command
  void PopupMenu3Popup();   // the tray menu opens: N1 says which way it goes
  void N1Click();           // "Развернуть"/"Свернуть": the minimise command
  void N4Click();           // "О программе": aboutRequested
  void N2Click();           // "Выйти": quitRequested

 signals:
  // The help window is asked for.
  void aboutRequested();
  // The program is to end as its close does.
  void quitRequested();
  // "Глобальные клавиши" checked or cleared: the system-wide keys on or off.
  void globalKeysToggled(bool on);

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
  QMenu* popupMenu3_ = nullptr;
  QAction* n1_ = nullptr;
  QAction* globalKeys_ = nullptr;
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
