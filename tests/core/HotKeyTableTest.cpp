#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/desktop/HotKeyTable.h"

namespace ormenta {
namespace {

constexpr uint16_t kCtrl = kHotKeyControl;
constexpr uint16_t kAlt = kHotKeyAlt;
constexpr uint16_t kShift = kHotKeyShift;
constexpr uint16_t kWin = kHotKeyWin;

struct Press {
  uint16_t modifiers;
  char key;
  bool visible;
  HotKeyAction action;
};

TEST(HotKeyTable, DecisionTable) {
  const Press presses[] = {
      // The five while the main window is shown.
      {kCtrl, 'O', true, HotKeyAction::kMinimiseCommand},
      {kCtrl | kAlt, 'X', true, HotKeyAction::kCloseMainWindow},
      {kCtrl, 'F', true, HotKeyAction::kFindClick},
      {kCtrl, 'G', true, HotKeyAction::kShowGoto},
      {kCtrl | kAlt, 'C', true, HotKeyAction::kCopyVerse},
      // Hidden in the tray: only Ctrl+O acts, the rest are swallowed.
      {kCtrl, 'O', false, HotKeyAction::kMinimiseCommand},
      {kCtrl | kAlt, 'X', false, HotKeyAction::kNone},
      {kCtrl, 'F', false, HotKeyAction::kNone},
      {kCtrl, 'G', false, HotKeyAction::kNone},
      {kCtrl | kAlt, 'C', false, HotKeyAction::kNone},
      // Modifiers must match exactly.
      {kCtrl | kShift, 'F', true, HotKeyAction::kNone},
      {kCtrl | kAlt, 'F', true, HotKeyAction::kNone},
      {kCtrl | kWin, 'O', true, HotKeyAction::kNone},
      {kCtrl | kAlt, 'O', false, HotKeyAction::kNone},
      {kCtrl | kAlt | kShift, 'X', true, HotKeyAction::kNone},
      {kCtrl, 'X', true, HotKeyAction::kNone},
      {kCtrl, 'C', true, HotKeyAction::kNone},
      {kAlt, 'C', true, HotKeyAction::kNone},
      {0, 'O', true, HotKeyAction::kNone},
      {kAlt, 'O', false, HotKeyAction::kNone},
      // Other keys with the hot keys' modifiers.
      {kCtrl, 'H', true, HotKeyAction::kNone},
      {kCtrl | kAlt, 'G', true, HotKeyAction::kNone},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(testing::Message() << "modifiers " << p.modifiers << " key " << p.key << " visible "
                                    << p.visible);
    EXPECT_EQ(HotKeyMessage(p.modifiers, static_cast<uint16_t>(p.key), p.visible), p.action);
  }
}

// Whatever is registered must be what the handler acts on, and nothing else
// of the letter keys under any modifiers does anything.
TEST(HotKeyTable, OnlyTheRegisteredCombinationsAct) {
  std::set<std::pair<uint16_t, uint16_t>> registered;
  for (const HotKey& hotKey : kHotKeys) registered.insert({hotKey.modifiers, hotKey.key});
  ASSERT_EQ(registered.size(), kHotKeys.size());
  for (uint16_t modifiers = 0; modifiers < 16; ++modifiers) {
    for (uint16_t key = 0x30; key <= 0x5A; ++key) {
      const bool isHotKey = registered.count({modifiers, key}) != 0;
      EXPECT_EQ(HotKeyMessage(modifiers, key, true) != HotKeyAction::kNone, isHotKey)
          << "modifiers " << modifiers << " key " << key;
    }
  }
}

}  // namespace
}  // namespace ormenta
