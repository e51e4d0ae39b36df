#pragma once

namespace ormenta {

// The notification-area icon and the hiding and restoring of the reader's
// windows with it.
class TrayIcon {
 public:
  // No secondary window is remembered as hidden with the main window.
  void ForgetHiddenWindows() {}
};

}  // namespace ormenta
