#include "platform/KeyboardLayout.h"

#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>
#include <memory>
#include <string>

// Xlib's macros (None, Bool, Status...) clash with Qt's names: last.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace ormenta {
namespace {

// Qt's own display when the application runs on X11; another platform
// plugin (offscreen, Wayland) gives none.
Display* QtDisplay() {
  auto* app = qGuiApp;
  if (app == nullptr) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->display() : nullptr;
}

bool HasXkb(Display* display) {
  int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  return XkbQueryExtension(display, &opcode, &event, &error, &major, &minor) != 0;
}

std::string AtomName(Display* display, Atom atom) {
  if (atom == None) return {};
  char* name = XGetAtomName(display, atom);
  if (name == nullptr) return {};
  std::string text(name);
  XFree(name);
  return text;
}

std::optional<int> RussianGroup(Display* display) {
  XkbDescPtr keyboard = XkbAllocKeyboard();
  if (keyboard == nullptr) return std::nullopt;
  std::unique_ptr<XkbDescRec, void (*)(XkbDescPtr)> owner(keyboard,
                                                          [](XkbDescPtr k) { XkbFreeKeyboard(k, 0, True); });
  if (XkbGetNames(display, XkbSymbolsNameMask | XkbGroupNamesMask, keyboard) != Success) return std::nullopt;
  if (auto group = KeyboardLayout::GroupOfLayout(AtomName(display, keyboard->names->symbols), "ru"))
    return group;
  // A keymap compiled without a layout list still names its groups.
  for (int group = 0; group < XkbNumKbdGroups; ++group) {
    if (AtomName(display, keyboard->names->groups[group]).starts_with("Russian")) return group;
  }
  return std::nullopt;
}

}  // namespace

bool KeyboardLayout::ActivateRussian() {
  Display* display = QtDisplay();
  if (display == nullptr || !HasXkb(display)) return false;
  const std::optional<int> group = RussianGroup(display);
  if (!group) return false;
  XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(*group));
  XFlush(display);
  return true;
}

std::optional<int> KeyboardLayout::LockedGroup() {
  Display* display = QtDisplay();
  if (display == nullptr || !HasXkb(display)) return std::nullopt;
  XkbStateRec state{};
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return std::nullopt;
  return state.locked_group;
}

std::optional<int> KeyboardLayout::GroupOfLayout(std::string_view symbols, std::string_view layout) {
  // Parts are joined by '+' (override) or '|' (augment); a layout part is
  // "name", "name(variant)" or either with ":group", the group counted
  // from 1 and 1 when not given.
  while (!symbols.empty()) {
    const std::size_t end = symbols.find_first_of("+|");
    std::string_view part = symbols.substr(0, end);
    symbols = end == std::string_view::npos ? std::string_view() : symbols.substr(end + 1);

    int group = 1;
    if (const std::size_t colon = part.find(':'); colon != std::string_view::npos) {
      const std::string_view number = part.substr(colon + 1);
      if (number.size() != 1 || number[0] < '1' || number[0] > '4') continue;
      group = number[0] - '0';
      part = part.substr(0, colon);
    }
    if (part.substr(0, part.find('(')) == layout) return group - 1;
  }
  return std::nullopt;
}

}  // namespace ormenta
