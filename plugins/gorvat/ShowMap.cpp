// The map library's entries.
#include <QApplication>
#include <QPointer>
#include <array>
#include <string>

#include "MapData.h"
#include "MapView.h"
#include "MapWindow.h"
#include "MaterialPlugin.h"

namespace {

using ormenta::maps::MapSpec;
using ormenta::maps::MapWindow;

const MapHost* host = nullptr;

// Windows live as long as their owner; a second opening raises the first.
MapWindow* OpenWindow(const MapSpec& spec, uintptr_t owner) {
  static std::array<QPointer<MapWindow>, 3> windows;
  QPointer<MapWindow>& window = windows[static_cast<size_t>(spec.kind)];
  if (window.isNull()) {
    // The owner crosses the C boundary as an address.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    window = new MapWindow(spec, reinterpret_cast<QWidget*>(owner));
    QObject::connect(window->View(), &ormenta::maps::MapView::placeChosen, window, [](const QString& name) {
      // The host is asked at the time of the click: it may have changed since.
      if (host == nullptr || host->version != ORMENTA_MAP_HOST_VERSION ||
          host->structSize < sizeof(MapHost) || host->listPlace == nullptr) {
        return;
      }
      host->listPlace(host->context, name.toUtf8().constData());
    });
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

bool HasApplication() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

// The entries' names are fixed by the program that loads them.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" ORMENTA_MATERIAL_EXPORT void _ShowMap(const char* name, uintptr_t owner) {
  const MapSpec* spec = ormenta::maps::MapByName(name);
  if (spec == nullptr || !HasApplication()) return;
  try {
    OpenWindow(*spec, owner);
  } catch (...) {
    // Nothing may cross back into the program.
  }
}

extern "C" ORMENTA_MATERIAL_EXPORT void _SetMapHost(const MapHost* mapHost) {
  host = mapHost;
}

extern "C" ORMENTA_MATERIAL_EXPORT const MapPlace* _FindMapPlace(const char* word) {
  static MapPlace found;
  static std::string name;
  if (word == nullptr) return nullptr;
  try {
    const auto place = ormenta::maps::PlaceOfWord(QString::fromUtf8(word));
    if (!place) return nullptr;
    name = place->name.toStdString();
    found = MapPlace{ORMENTA_MAP_HOST_VERSION, sizeof(MapPlace), place->map->name, name.c_str()};
    return &found;
  } catch (...) {
    return nullptr;
  }
}

extern "C" ORMENTA_MATERIAL_EXPORT void _ShowMapPlace(const char* map, const char* name, uintptr_t owner) {
  const MapSpec* spec = ormenta::maps::MapByName(map);
  if (spec == nullptr || name == nullptr || !HasApplication()) return;
  try {
    const QString wanted = QString::fromUtf8(name);
    const auto place = ormenta::maps::PlaceNamed(*spec, wanted);
    MapWindow* window = OpenWindow(*spec, owner);
    ormenta::maps::MapView* view = window->View();
    // The point of the label that bears the name (a lake's stands mid-lake),
    // else the place's own.
    if (const ormenta::maps::MapLabel* label = view->LabelNamed(wanted)) {
      view->ShowPoint(label->point);
    } else if (place) {
      view->ShowPoint(ormenta::maps::Project(*spec, place->lonLat));
    }
  } catch (...) {
  }
}
// NOLINTEND(bugprone-reserved-identifier)
