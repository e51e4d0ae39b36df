#include "platform/WindowHotKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <array>
#include <string_view>

namespace ormenta {
namespace {

constexpr Qt::KeyboardModifiers kMatched =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The letter whose key stands at an evdev key code, plus the 8 that X and
// Wayland keymaps add: a Cyrillic layout sends Cyrillic keys, and Ctrl+F
// must still be Ctrl+F there.
int LetterAtScanCode(quint32 scanCode) {
  constexpr std::array<std::string_view, 3> kRows{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  constexpr std::array<quint32, 3> kFirst{24, 38, 52};
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    if (scanCode >= kFirst[row] && scanCode < kFirst[row] + kRows[row].size())
      return kRows[row][scanCode - kFirst[row]];
  }
  return 0;
}

}  // namespace

WindowHotKeys::WindowHotKeys(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

WindowHotKeys::~WindowHotKeys() {
  QCoreApplication::instance()->removeEventFilter(this);
}

void WindowHotKeys::Register(int key, Qt::KeyboardModifiers modifiers) {
  modifiers &= kMatched;
  for (const Combination& c : combinations_) {
    if (c.key == key && c.modifiers == modifiers) return;
  }
  combinations_.push_back({key, modifiers});
}

void WindowHotKeys::UnregisterAll() {
  combinations_.clear();
}

const WindowHotKeys::Combination* WindowHotKeys::Match(const QEvent* event) const {
  const auto* keyEvent = static_cast<const QKeyEvent*>(event);
  const Qt::KeyboardModifiers modifiers = keyEvent->modifiers() & kMatched;
  const int key = keyEvent->key();
  const bool latin = key >= Qt::Key_A && key <= Qt::Key_Z;
  for (const Combination& c : combinations_) {
    if (c.modifiers != modifiers) continue;
    if (c.key == key) return &c;
    if (!latin && c.key >= Qt::Key_A && c.key <= Qt::Key_Z &&
        c.key == LetterAtScanCode(keyEvent->nativeScanCode()))
      return &c;
  }
  return nullptr;
}

bool WindowHotKeys::eventFilter(QObject* watched, QEvent* event) {
  // Only what is typed into a window: the application object and windows
  // see the same key event again on its way.
  if (!watched->isWidgetType()) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    // Claimed before the shortcut map is asked, so that a window's own
    // shortcut on the same keys does not make the combination ambiguous.
    if (Match(event) == nullptr) return false;
    event->accept();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const Combination* found = Match(event);
  if (found == nullptr) return false;
  if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
    // From the event loop, as the desktop-wide keys come: the receiver may
    // open windows or end the program.
    QMetaObject::invokeMethod(
        this, [this, key = found->key, modifiers = found->modifiers] { emit Activated(key, modifiers); },
        Qt::QueuedConnection);
  }
  return true;
}

}  // namespace ormenta
