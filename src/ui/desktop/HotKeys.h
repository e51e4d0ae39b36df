#pragma once
#include <QObject>
#include <cstdint>

#include "core/desktop/HotKeyTable.h"

namespace ormenta {

// The status bar's word where the keys act only inside the reader.
inline constexpr const char* kKeysOnlyInsideNote = "Клавиши лишь в Орменте";

class GlobalHotKeys;
class PortalHotKeys;
class TrayIcon;
class WindowHotKeys;

// The reader's system-wide hot keys: taken when the main window is
// created, given back when it is destroyed. A combination that another
// program holds already is simply not ours. What a key asks for is told by
// activated(); the main window runs it. Where the session lets no program
// take keys for the whole desktop (Wayland), the desktop portal is asked
// for them; without it the same combinations act while a window of the
// reader has the focus.
class HotKeys : public QObject {
  Q_OBJECT

 public:
  enum class Reach : uint8_t {
    kDesktop,  // X11 key grabs
    kPortal,   // the desktop portal's global shortcuts
    kWindows,  // only inside the reader's windows
    kNone,     // no keyboard of a user (offscreen, minimal)
  };
  // What the session's windowing platform allows.
  static Reach ReachOfPlatform();

  // tray: whether the main window is shown decides which keys apply.
  HotKeys(TrayIcon& tray, QObject* parent, Reach reach = ReachOfPlatform());
  ~HotKeys() override;

  // True when the keys act only while a window of the reader has the focus.
  bool OnlyInside() const { return windowKeys_ != nullptr; }

  void RegisterHotKeys();
  void ReleaseHotKeys();

  // The hot-key message: modifiers as the table's bits, key as its letter.
  void WMHotKey(uint16_t modifiers, uint16_t key);

 signals:
  // A hot key that applies now was pressed; never kNone.
  void activated(HotKeyAction action);

 private:
  TrayIcon& tray_;
  GlobalHotKeys* keys_ = nullptr;
  WindowHotKeys* windowKeys_ = nullptr;
  PortalHotKeys* portalKeys_ = nullptr;
};

}  // namespace ormenta
