#include "ui/desktop/HotKeys.h"

#include "core/desktop/HotKeyTable.h"
#include "platform/GlobalHotKeys.h"
#include "ui/desktop/TrayIcon.h"

namespace ormenta {
namespace {

Qt::KeyboardModifiers QtModifiers(uint16_t bits) {
  Qt::KeyboardModifiers modifiers;
  if (bits & kHotKeyAlt) modifiers |= Qt::AltModifier;
  if (bits & kHotKeyControl) modifiers |= Qt::ControlModifier;
  if (bits & kHotKeyShift) modifiers |= Qt::ShiftModifier;
  if (bits & kHotKeyWin) modifiers |= Qt::MetaModifier;
  return modifiers;
}

uint16_t TableModifiers(Qt::KeyboardModifiers modifiers) {
  uint16_t bits = 0;
  if (modifiers & Qt::AltModifier) bits |= kHotKeyAlt;
  if (modifiers & Qt::ControlModifier) bits |= kHotKeyControl;
  if (modifiers & Qt::ShiftModifier) bits |= kHotKeyShift;
  if (modifiers & Qt::MetaModifier) bits |= kHotKeyWin;
  return bits;
}

}  // namespace

HotKeys::HotKeys(TrayIcon& tray, QObject* parent)
    : QObject(parent), tray_(tray), keys_(new GlobalHotKeys(this)) {
  connect(keys_, &GlobalHotKeys::Activated, this, [this](int key, Qt::KeyboardModifiers modifiers) {
    WMHotKey(TableModifiers(modifiers), static_cast<uint16_t>(key));
  });
}

HotKeys::~HotKeys() = default;

void HotKeys::RegisterHotKeys() {
  // The results are not looked at: a taken combination does nothing here.
  for (const HotKey& hotKey : kHotKeys) keys_->Register(hotKey.key, QtModifiers(hotKey.modifiers));
}

void HotKeys::ReleaseHotKeys() {
  keys_->UnregisterAll();
}

void HotKeys::WMHotKey(uint16_t modifiers, uint16_t key) {
  const HotKeyAction action = HotKeyMessage(modifiers, key, tray_.MainFormShown());
  if (action != HotKeyAction::kNone) emit activated(action);
}

}  // namespace ormenta
