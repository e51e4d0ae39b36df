/*
 * Hands the table's hot keys to one source of key presses, chosen from the windowing platform, and
 * turns each press back into a table action. The constructor creates only one source: the
 * in-window one for kWindows, the portal one for kPortal, and the global one for any other reach.
 * Every source's Activated signal goes through WMHotKey. WMHotKey converts Qt modifiers to the
 * table's bits and asks HotKeyMessage what the press means, given whether the main window is
 * shown.
 */
#include "ui/desktop/HotKeys.h"

#include <QGuiApplication>

#include "core/desktop/HotKeyTable.h"
#include "platform/GlobalHotKeys.h"
#include "platform/PortalHotKeys.h"
#include "platform/WindowHotKeys.h"
#include "ui/desktop/TrayIcon.h"

namespace ormenta {
namespace {

// Turns the table's four modifier bits into Qt flags; TableModifiers undoes it, so Control plus
// Shift comes back unchanged, while any other Qt modifier is dropped.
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

// Any platform besides the three named, such as wayland, gets the portal when one answers and
// otherwise keys that act only inside the reader.
HotKeys::Reach HotKeys::ReachOfPlatform() {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb")) return Reach::kDesktop;
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return Reach::kNone;
  return PortalHotKeys::IsAvailable() ? Reach::kPortal : Reach::kWindows;
}

HotKeys::HotKeys(TrayIcon& tray, QObject* parent, Reach reach) : QObject(parent), tray_(tray) {
  // Each source reports Qt modifiers and a key; this turns them into the table's bits before they
  // reach WMHotKey.
  const auto run = [this](int key, Qt::KeyboardModifiers modifiers) {
    WMHotKey(TableModifiers(modifiers), static_cast<uint16_t>(key));
  };
  if (reach == Reach::kWindows) {
    windowKeys_ = new WindowHotKeys(this);
    connect(windowKeys_, &WindowHotKeys::Activated, this, run);
  } else if (reach == Reach::kPortal) {
    portalKeys_ = new PortalHotKeys(this);
    connect(portalKeys_, &PortalHotKeys::Activated, this, run);
  } else {
    keys_ = new GlobalHotKeys(this);
    connect(keys_, &GlobalHotKeys::Activated, this, run);
  }
}

HotKeys::~HotKeys() = default;

// Exactly one of the three source pointers is set, so each table entry goes to that one source.
void HotKeys::RegisterHotKeys() {
  // The results are not looked at: a taken combination does nothing here.
  for (const HotKey& hotKey : kHotKeys) {
    if (windowKeys_ != nullptr) {
      windowKeys_->Register(hotKey.key, QtModifiers(hotKey.modifiers));
    } else if (portalKeys_ != nullptr) {
      portalKeys_->Register(QString::fromLatin1(hotKey.atomName), hotKey.key, QtModifiers(hotKey.modifiers));
    } else {
      keys_->Register(hotKey.key, QtModifiers(hotKey.modifiers));
    }
  }
  // The portal is bound once, after every entry has been registered by name.
  if (portalKeys_ != nullptr) portalKeys_->Bind();
}

void HotKeys::ReleaseHotKeys() {
  if (windowKeys_ != nullptr) {
    windowKeys_->UnregisterAll();
  } else if (portalKeys_ != nullptr) {
    portalKeys_->UnregisterAll();
  } else {
    keys_->UnregisterAll();
  }
}

void HotKeys::WMHotKey(uint16_t modifiers, uint16_t key) {
  const HotKeyAction action = HotKeyMessage(modifiers, key, tray_.MainFormShown());
  // kNone is filtered here, so activated never carries it.
  if (action != HotKeyAction::kNone) emit activated(action);
}

}  // namespace ormenta
