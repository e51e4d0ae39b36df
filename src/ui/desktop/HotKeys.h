#pragma once
#include <QObject>
#include <cstdint>

#include "core/desktop/HotKeyTable.h"

namespace ormenta {

class GlobalHotKeys;
class TrayIcon;

// The reader's system-wide hot keys: taken when the main window is
// created, given back when it is destroyed. A combination that another
// program holds already is simply not ours. What a key asks for is told by
// activated(); the main window runs it.
class HotKeys : public QObject {
  Q_OBJECT

 public:
  // tray: whether the main window is shown decides which keys apply.
  HotKeys(TrayIcon& tray, QObject* parent);
  ~HotKeys() override;

  void RegisterHotKeys();
  void ReleaseHotKeys();

  // The hot-key message: modifiers as the table's bits, key as its letter.
  void WMHotKey(uint16_t modifiers, uint16_t key);

 signals:
  // A hot key that applies now was pressed; never kNone.
  void activated(HotKeyAction action);

 private:
  TrayIcon& tray_;
  GlobalHotKeys* keys_;
};

}  // namespace ormenta
