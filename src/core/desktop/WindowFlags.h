#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace ormenta {

// The tool windows that go to the tray with the main window, in the order
// the minimise command walks them.
enum class ToolWindow : std::size_t { kList, kFind, kGoto, kTolkov };
inline constexpr std::array<ToolWindow, 4> kToolWindows{ToolWindow::kList, ToolWindow::kFind,
                                                        ToolWindow::kGoto, ToolWindow::kTolkov};

// Which tool windows were open when the main window last went to the tray.
// All clear at start; bringing the windows back does not clear them, the
// next hiding sets them anew.
class WindowFlags {
 public:
  using Visibility = std::array<bool, 4>;  // indexed by ToolWindow

  // Going to the tray: remembers each window's visibility. The result is the
  // windows to hide, in walking order.
  std::vector<ToolWindow> Hide(const Visibility& visible);

  // Back from the tray: the windows to show again, in the order they are
  // shown (the list, then the find, go-to and commentary windows).
  std::vector<ToolWindow> Restore() const;

  bool WasVisible(ToolWindow window) const { return flags_[static_cast<std::size_t>(window)]; }

 private:
  Visibility flags_{};
};

}  // namespace ormenta
