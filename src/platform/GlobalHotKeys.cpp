#include "platform/GlobalHotKeys.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace ormenta {
namespace {

constexpr uint32_t kXkNumLock = 0xff7f;
constexpr uint32_t kXkAltL = 0xffe9;
constexpr uint32_t kXkAltR = 0xffea;
constexpr uint32_t kXkMetaL = 0xffe7;
constexpr uint32_t kXkSuperL = 0xffeb;
constexpr uint32_t kXkSuperR = 0xffec;
constexpr uint32_t kXkF1 = 0xffbe;

// The modifier bits a combination is matched on; the lock bits, the
// keyboard group and the mouse buttons are left out.
constexpr uint16_t kModifierBits = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 |
                                   XCB_MOD_MASK_2 | XCB_MOD_MASK_3 | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Wrap(T* reply) {
  return Reply<T>(reply, &std::free);
}

// The X key symbol of a Qt key code: Qt's codes of the Latin-1 keys are
// their symbols, with letters in upper case where X names the lower case.
uint32_t KeySymOf(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<uint32_t>(key - Qt::Key_A + 'a');
  if (key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis) return static_cast<uint32_t>(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return kXkF1 + static_cast<uint32_t>(key - Qt::Key_F1);
  return 0;
}

// A keymap without a Latin layout has no letter symbols; the letter keys
// then stand where an evdev keyboard has them.
uint8_t EvdevKeycodeOfLetter(int key) {
  constexpr std::array<std::string_view, 3> kRows{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  constexpr std::array<uint8_t, 3> kFirst{24, 38, 52};
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    const std::size_t at = kRows[row].find(static_cast<char>(key));
    if (at != std::string_view::npos) return static_cast<uint8_t>(kFirst[row] + at);
  }
  return 0;
}

uint16_t LowestBit(uint16_t bits) {
  return static_cast<uint16_t>(bits & (~bits + 1u));
}

xcb_connection_t* QtConnection() {
  auto* app = qGuiApp;
  if (app == nullptr) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

GlobalHotKeys::GlobalHotKeys(QObject* parent) : QObject(parent), connection_(QtConnection()) {
  if (connection_ == nullptr) return;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection_)); it.rem != 0; xcb_screen_next(&it)) {
    roots_.push_back(it.data->root);
  }
  ReadModifierMasks();
  QCoreApplication::instance()->installNativeEventFilter(this);
}

GlobalHotKeys::~GlobalHotKeys() {
  if (connection_ == nullptr) return;
  QCoreApplication::instance()->removeNativeEventFilter(this);
  UnregisterAll();
}

// Which of Mod1-Mod5 carry Alt, Meta (the Super keys) and Num Lock.
void GlobalHotKeys::ReadModifierMasks() {
  altMask_ = XCB_MOD_MASK_1;
  metaMask_ = XCB_MOD_MASK_4;
  numLockMask_ = XCB_MOD_MASK_2;
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  const uint8_t first = setup->min_keycode;
  const uint8_t count = static_cast<uint8_t>(setup->max_keycode - first + 1);
  auto keyboard = Wrap(xcb_get_keyboard_mapping_reply(
      connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr));
  auto modifiers =
      Wrap(xcb_get_modifier_mapping_reply(connection_, xcb_get_modifier_mapping(connection_), nullptr));
  if (!keyboard || !modifiers) return;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(keyboard.get());
  const int perKey = keyboard->keysyms_per_keycode;
  const auto hasSym = [&](xcb_keycode_t keycode, std::initializer_list<uint32_t> wanted) {
    if (keycode < first || keycode - first >= count) return false;
    for (int i = 0; i < perKey; ++i) {
      const uint32_t sym = syms[(keycode - first) * perKey + i];
      if (std::find(wanted.begin(), wanted.end(), sym) != wanted.end()) return true;
    }
    return false;
  };
  const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(modifiers.get());
  const int perModifier = modifiers->keycodes_per_modifier;
  uint16_t alt = 0, meta = 0, numLock = 0;
  for (int modifier = 3; modifier < 8; ++modifier) {  // Mod1 to Mod5
    const auto bit = static_cast<uint16_t>(1u << modifier);
    for (int i = 0; i < perModifier; ++i) {
      const xcb_keycode_t keycode = codes[modifier * perModifier + i];
      if (keycode == 0) continue;
      if (hasSym(keycode, {kXkAltL, kXkAltR})) alt |= bit;
      if (hasSym(keycode, {kXkSuperL, kXkSuperR, kXkMetaL})) meta |= bit;
      if (hasSym(keycode, {kXkNumLock})) numLock |= bit;
    }
  }
  // One bit each; keymaps put Meta_L on Alt's modifier too, Meta is the other.
  if (alt != 0) altMask_ = LowestBit(alt);
  meta &= static_cast<uint16_t>(~altMask_);
  if (meta != 0) metaMask_ = LowestBit(meta);
  if (numLock != 0) numLockMask_ = LowestBit(numLock);
}

std::vector<uint8_t> GlobalHotKeys::KeycodesOf(int key) const {
  std::vector<uint8_t> keycodes;
  const uint32_t wanted = KeySymOf(key);
  if (wanted == 0) return keycodes;
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  const uint8_t first = setup->min_keycode;
  const uint8_t count = static_cast<uint8_t>(setup->max_keycode - first + 1);
  auto keyboard = Wrap(xcb_get_keyboard_mapping_reply(
      connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr));
  if (keyboard) {
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(keyboard.get());
    const int perKey = keyboard->keysyms_per_keycode;
    for (int k = 0; k < count; ++k) {
      for (int i = 0; i < perKey; ++i) {
        if (syms[k * perKey + i] == wanted) {
          keycodes.push_back(static_cast<uint8_t>(first + k));
          break;
        }
      }
    }
  }
  if (keycodes.empty() && key >= Qt::Key_A && key <= Qt::Key_Z) keycodes.push_back(EvdevKeycodeOfLetter(key));
  return keycodes;
}

uint16_t GlobalHotKeys::MaskOf(Qt::KeyboardModifiers modifiers) const {
  uint16_t mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= XCB_MOD_MASK_SHIFT;
  if (modifiers & Qt::ControlModifier) mask |= XCB_MOD_MASK_CONTROL;
  if (modifiers & Qt::AltModifier) mask |= altMask_;
  if (modifiers & Qt::MetaModifier) mask |= metaMask_;
  return mask;
}

bool GlobalHotKeys::Register(int key, Qt::KeyboardModifiers modifiers) {
  if (connection_ == nullptr) return false;
  modifiers &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  const uint16_t mask = MaskOf(modifiers);
  bool grabbed = false;
  for (uint8_t keycode : KeycodesOf(key)) {
    const auto same = [&](const Grab& g) { return g.keycode == keycode && g.mask == mask; };
    if (std::any_of(grabs_.begin(), grabs_.end(), same)) {
      grabbed = true;
      continue;
    }
    // The combination as it is, and with Caps Lock, Num Lock or both on.
    const std::array<uint16_t, 4> variants{0, XCB_MOD_MASK_LOCK, numLockMask_,
                                           static_cast<uint16_t>(XCB_MOD_MASK_LOCK | numLockMask_)};
    std::vector<xcb_void_cookie_t> cookies;
    for (uint32_t root : roots_) {
      for (uint16_t lock : variants) {
        cookies.push_back(xcb_grab_key_checked(connection_, 0, root, static_cast<uint16_t>(mask | lock),
                                               keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
      }
    }
    // A combination another client holds fails with BadAccess: checked
    // here, so that it never reaches Qt's error log.
    bool all = true;
    for (xcb_void_cookie_t cookie : cookies) {
      if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
        all = false;
        std::free(error);
      }
    }
    Grab grab{key, modifiers, keycode, mask};
    if (!all) {
      Ungrab(grab);
      continue;
    }
    grabs_.push_back(grab);
    grabbed = true;
  }
  return grabbed;
}

void GlobalHotKeys::Ungrab(const Grab& grab) const {
  // Releasing a grab that another client holds leaves that grab alone.
  const std::array<uint16_t, 4> variants{0, XCB_MOD_MASK_LOCK, numLockMask_,
                                         static_cast<uint16_t>(XCB_MOD_MASK_LOCK | numLockMask_)};
  for (uint32_t root : roots_) {
    for (uint16_t lock : variants) {
      xcb_ungrab_key(connection_, grab.keycode, root, static_cast<uint16_t>(grab.mask | lock));
    }
  }
}

// A round trip: the releases are done when this returns, so that another
// client may take the combinations at once.
void GlobalHotKeys::Sync() const {
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void GlobalHotKeys::Unregister(int key, Qt::KeyboardModifiers modifiers) {
  if (connection_ == nullptr) return;
  modifiers &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  const auto match = [&](const Grab& g) { return g.key == key && g.modifiers == modifiers; };
  for (const Grab& grab : grabs_) {
    if (match(grab)) Ungrab(grab);
  }
  grabs_.erase(std::remove_if(grabs_.begin(), grabs_.end(), match), grabs_.end());
  Sync();
}

void GlobalHotKeys::UnregisterAll() {
  if (connection_ == nullptr) return;
  for (const Grab& grab : grabs_) Ungrab(grab);
  grabs_.clear();
  Sync();
}

bool GlobalHotKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (connection_ == nullptr || eventType != QByteArrayView("xcb_generic_event_t")) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_KEY_PRESS) return false;
  const auto* press = static_cast<const xcb_key_press_event_t*>(message);
  if (std::find(roots_.begin(), roots_.end(), press->event) == roots_.end()) return false;
  const uint16_t state = press->state & kModifierBits & static_cast<uint16_t>(~numLockMask_);
  for (const Grab& grab : grabs_) {
    if (grab.keycode == press->detail && grab.mask == state) {
      // Delivered from the event loop, as a window message would be: the
      // receiver may open windows or end the program.
      QMetaObject::invokeMethod(
          this, [this, key = grab.key, modifiers = grab.modifiers] { emit Activated(key, modifiers); },
          Qt::QueuedConnection);
      return true;
    }
  }
  return false;
}

}  // namespace ormenta
