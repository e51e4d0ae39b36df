#pragma once

namespace ormenta {

// The reader's system-wide hot keys: taken when the main window is
// created, given back when it is destroyed.
class HotKeys {
 public:
  void RegisterHotKeys() {}
  void ReleaseHotKeys() {}
};

}  // namespace ormenta
