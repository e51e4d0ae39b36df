#pragma once
#include <optional>
#include <string_view>

namespace ormenta {

// Switches the keyboard to the Russian layout through XKB: the keyboard
// group whose layout is "ru" is locked. Nothing happens when the keymap has
// no such group or the session is not X11.
class KeyboardLayout {
 public:
  // True when a Russian group was found and locked.
  static bool ActivateRussian();

  // The locked keyboard group (0 to 3), or nothing without X11.
  static std::optional<int> LockedGroup();

  // The group (from 0) that a keymap's symbols name, as XKB reports it
  // ("pc+us+ru:2+inet(evdev)"), gives to `layout`; nothing when it has none.
  static std::optional<int> GroupOfLayout(std::string_view symbols, std::string_view layout);
};

}  // namespace ormenta
