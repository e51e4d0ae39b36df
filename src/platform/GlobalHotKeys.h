#pragma once
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace ormenta {

// System-wide key combinations through passive key grabs on the X root
// window: a registered combination reaches this program whichever window
// has the focus, also with Num Lock or Caps Lock on. Without X11 (offscreen,
// Wayland without XWayland) nothing is grabbed and nothing is reported.
class GlobalHotKeys : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit GlobalHotKeys(QObject* parent = nullptr);
  ~GlobalHotKeys() override;

  bool IsAvailable() const { return connection_ != nullptr; }

  // `key` is a Qt key code (letters, digits, F1-F35, Latin-1 keys);
  // `modifiers` any of Shift, Control, Alt and Meta, matched exactly. False
  // when the combination could not be grabbed: no X11, a key the keyboard
  // does not have, or another client holds it already (not an error: the
  // combination is simply not ours).
  bool Register(int key, Qt::KeyboardModifiers modifiers);
  void Unregister(int key, Qt::KeyboardModifiers modifiers);
  void UnregisterAll();

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 signals:
  // A registered combination was pressed; key and modifiers as registered.
  void Activated(int key, Qt::KeyboardModifiers modifiers);

 private:
  struct Grab {
    int key;
    Qt::KeyboardModifiers modifiers;
    uint8_t keycode;
    uint16_t mask;
  };

  void ReadModifierMasks();
  std::vector<uint8_t> KeycodesOf(int key) const;
  uint16_t MaskOf(Qt::KeyboardModifiers modifiers) const;
  void Ungrab(const Grab& grab) const;
  void Sync() const;

  xcb_connection_t* connection_ = nullptr;
  std::vector<uint32_t> roots_;
  uint16_t altMask_ = 0;
  uint16_t metaMask_ = 0;
  uint16_t numLockMask_ = 0;
  std::vector<Grab> grabs_;
};

}  // namespace ormenta
