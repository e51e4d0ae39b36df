// The map library's one entry.
#include <QApplication>
#include <QPointer>
#include <array>

#include "MapData.h"
#include "MapWindow.h"
#include "MaterialPlugin.h"

// The entry's name is fixed by the program that loads it.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" ORMENTA_MATERIAL_EXPORT void _ShowMap(const char* name, uintptr_t owner) {
  using ormenta::maps::MapWindow;
  // Windows live as long as their owner; a second opening raises the first.
  static std::array<QPointer<MapWindow>, 3> windows;
  const ormenta::maps::MapSpec* spec = ormenta::maps::MapByName(name);
  if (spec == nullptr || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  try {
    QPointer<MapWindow>& window = windows[static_cast<size_t>(spec->kind)];
    // The owner crosses the C boundary as an address.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (window.isNull()) window = new MapWindow(*spec, reinterpret_cast<QWidget*>(owner));
    window->show();
    window->raise();
    window->activateWindow();
  } catch (...) {
    // Nothing may cross back into the program.
  }
}
