#pragma once
#include <QObject>
#include <cstdint>
#include <functional>

namespace ormenta {

class GlobalHotKeys;
class TMainForm;
class TrayIcon;

// The reader's system-wide hot keys: taken when the main window is
// created, given back when it is destroyed. A combination that another
// program holds already is simply not ours.
class HotKeys : public QObject {
  Q_OBJECT

 public:
  HotKeys(TMainForm& mainForm, TrayIcon& tray);
  ~HotKeys() override;

  // What Ctrl+F runs: the find dialog's opener. Until one is set, the find
  // window is shown as it is.
  std::function<void()> FindClick;

  void RegisterHotKeys();
  void ReleaseHotKeys();

  // The hot-key message: modifiers as the table's bits, key as its letter.
  void WMHotKey(uint16_t modifiers, uint16_t key);

 private:
  TMainForm& mainForm_;
  TrayIcon& tray_;
  GlobalHotKeys* keys_;
};

}  // namespace ormenta
