#pragma once
#include <array>
#include <cstdint>

namespace ormenta {

// What a global hot key does; kNone when the combination does not apply.
enum class HotKeyAction : uint8_t {
  kNone,
  kCloseMainWindow,  // Ctrl+Alt+X, only while the main window is shown
  kCopyVerse,  // Ctrl+Alt+C: PopupMenu1Popup, then N11Click if "Копировать стих" is enabled
  kMinimiseCommand,  // Ctrl+O, shown or hidden
  kFindClick,        // Ctrl+F
  kShowGoto,         // Ctrl+G
};

// Modifier bits as the hot-key message reports them.
inline constexpr uint16_t kHotKeyAlt = 1;
inline constexpr uint16_t kHotKeyControl = 2;
inline constexpr uint16_t kHotKeyShift = 4;
inline constexpr uint16_t kHotKeyWin = 8;

// A combination registered at start, in registration order. Letter keys are
// their upper-case ASCII code (also Qt's key code for them).
struct HotKey {
  const char* atomName;
  uint16_t modifiers;
  uint16_t key;
};
inline constexpr std::array<HotKey, 5> kHotKeys{{
    {"hotkey", kHotKeyControl, 'O'},
    {"hotkey2", kHotKeyControl | kHotKeyAlt, 'X'},
    {"hotkey3", kHotKeyControl, 'F'},
    {"hotkey4", kHotKeyControl, 'G'},
    {"hotkey5", kHotKeyControl | kHotKeyAlt, 'C'},
}};

// The hot-key message's five tests in order; the modifiers must match
// exactly, and while the main window is hidden only Ctrl+O acts.
HotKeyAction HotKeyMessage(uint16_t modifiers, uint16_t key, bool mainWindowVisible);

}  // namespace ormenta
