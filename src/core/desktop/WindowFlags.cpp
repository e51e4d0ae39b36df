/*
 * Stores each tool window's visibility on hiding. Hide returns the same list Restore later gives,
 * in kToolWindows order.
 */
#include "core/desktop/WindowFlags.h"

namespace ormenta {

std::vector<ToolWindow> WindowFlags::Hide(const Visibility& visible) {
  flags_ = visible;
  return Restore();
}

std::vector<ToolWindow> WindowFlags::Restore() const {
  std::vector<ToolWindow> shown;
  for (ToolWindow window : kToolWindows) {
    if (WasVisible(window)) shown.push_back(window);
  }
  return shown;
}

}  // namespace ormenta
