/*
 * Turns a hot-key message into an action by testing combinations in a fixed order; modifiers must
 * match exactly, so Ctrl+Shift+O (6, not 2) gives kNone.
 */
#include "core/desktop/HotKeyTable.h"

namespace ormenta {

HotKeyAction HotKeyMessage(uint16_t modifiers, uint16_t key, bool mainWindowVisible) {
  constexpr uint16_t kCtrlAlt = kHotKeyControl | kHotKeyAlt;
  if (modifiers == kCtrlAlt && key == 'X' && mainWindowVisible) return HotKeyAction::kCloseMainWindow;
  if (modifiers == kCtrlAlt && key == 'C' && mainWindowVisible) return HotKeyAction::kCopyVerse;
  // No visibility test here, so Ctrl+O acts while the main window is hidden.
  if (modifiers == kHotKeyControl && key == 'O') return HotKeyAction::kMinimiseCommand;
  if (modifiers == kHotKeyControl && key == 'F' && mainWindowVisible) return HotKeyAction::kFindClick;
  if (modifiers == kHotKeyControl && key == 'G' && mainWindowVisible) return HotKeyAction::kShowGoto;
  return HotKeyAction::kNone;
}

}  // namespace ormenta
