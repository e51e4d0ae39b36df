#include "ui/desktop/HotKeys.h"

#include <QAction>
#include <QWidget>

#include "core/desktop/HotKeyTable.h"
#include "platform/GlobalHotKeys.h"
#include "ui/app/TMainForm.h"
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

HotKeys::HotKeys(TMainForm& mainForm, TrayIcon& tray)
    : QObject(&mainForm), mainForm_(mainForm), tray_(tray), keys_(new GlobalHotKeys(this)) {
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
  switch (HotKeyMessage(modifiers, key, tray_.MainFormShown())) {
    case HotKeyAction::kNone:
      return;
    case HotKeyAction::kCloseMainWindow:
      mainForm_.close();
      return;
    case HotKeyAction::kCopyVerse:
      mainForm_.PopupMenu1Popup();
      if (mainForm_.N11->isEnabled()) mainForm_.N11Click();
      return;
    case HotKeyAction::kMinimiseCommand:
      tray_.MinimiseCommand();
      return;
    case HotKeyAction::kFindClick:
      if (FindClick) {
        FindClick();
      } else if (QWidget* find = tray_.Window(ToolWindow::kFind)) {
        find->show();
        find->raise();
        find->activateWindow();
      }
      return;
    case HotKeyAction::kShowGoto:
      mainForm_.ToolButton11Click();
      return;
  }
}

}  // namespace ormenta
