// The material libraries in real windows (offscreen): the largest text from
// its library to the painted commentary window; a map from _ShowMap to its
// first paint, labels placed; a pan and a zoom step repainted at 1600 × 1000,
// at scale 1 and 2; the placement of the labels alone in the densest views.
// Medians over N runs, in milliseconds, with their share of the budget.
#include <dlfcn.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "MapData.h"
#include "MapView.h"
#include "MaterialPlugin.h"
#include "MedianTime.h"
#include "core/materials/MaterialLibrary.h"
#include "ui/materials/TTolkovForm.h"

using namespace ormenta;

namespace {

using bench::MedianMillis;

void Report(const char* what, double millis, double budget) {
  std::printf("%-52s median %8.3f ms  (%.2f of the %g ms budget)\n", what, millis, millis / budget, budget);
}

// Paints the widget as the screen would get it, whether or not the window
// system has exposed it yet, at a device pixel ratio of 1 or 2.
void Paint(QWidget* widget, int ratio = 1) {
  static QPixmap canvas;
  if (canvas.size() != widget->size() * ratio) {
    canvas = QPixmap(widget->size() * ratio);
    canvas.setDevicePixelRatio(ratio);
  }
  widget->render(&canvas);
}

void Key(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
  const std::string build = ORMENTA_BUILD_DIR;

  // The largest text: the index of readings, from the library to the paint.
  MaterialLibrary library(build);
  TTolkovForm form;
  form.ReadTolk(QStringLiteral("—"), "<p>warm-up</p>", Qt::white);
  const double text = MedianMillis(
      runs, [] {},
      [&] {
        const MaterialOpening opening = library.LoadMaterial("Ravesk.so", "_readChteniya");
        form.ReadTolk(QStringLiteral("Указатель"), opening.bytes, Qt::white);
        Paint(&form);
      });
  Report("largest text: library to painted window", text, 100);

  void* gorvat = dlopen((build + "/Gorvat.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  void* symbol = gorvat ? dlsym(gorvat, "_ShowMap") : nullptr;
  if (symbol == nullptr) {
    std::fprintf(stderr, "cannot load Gorvat.so from %s\n", build.c_str());
    return 1;
  }
  MaterialShowMap showMap = nullptr;
  std::memcpy(&showMap, &symbol, sizeof(symbol));
  QWidget owner;
  const auto ownerAddress = reinterpret_cast<uintptr_t>(&owner);
  auto mapWindow = [&owner](const char* name) -> QMainWindow* {
    for (QMainWindow* w : owner.findChildren<QMainWindow*>()) {
      if (w->objectName() == QLatin1String(name)) return w;
    }
    return nullptr;
  };

  for (const char* name : {"three", "one", "two"}) {
    // The first opening parses the data; later ones build the window anew.
    QElapsedTimer first;
    first.start();
    showMap(name, ownerAddress);
    Paint(mapWindow(name));
    std::printf("map %-5s first opening to first paint (parses data)  %8.3f ms\n", name,
                first.nsecsElapsed() / 1e6);
    const double open = MedianMillis(
        runs, [&] { delete mapWindow(name); },
        [&] {
          showMap(name, ownerAddress);
          Paint(mapWindow(name));
        });
    Report(qPrintable(QStringLiteral("map %1: opening to first paint").arg(QLatin1String(name))), open, 300);

    QMainWindow* window = mapWindow(name);
    QWidget* view = window->centralWidget();
    window->resize(1600, 1000 + (window->height() - view->height()));
    Paint(view);
    int step = 0;
    const double pan = MedianMillis(
        runs, [&] { Key(view, (step++ % 2) ? Qt::Key_Left : Qt::Key_Right); }, [&] { Paint(view); });
    Report(qPrintable(QStringLiteral("map %1: pan step repaint 1600x1000").arg(QLatin1String(name))), pan,
           16);
    const double zoom = MedianMillis(
        runs, [&] { Key(view, (step++ % 2) ? Qt::Key_Minus : Qt::Key_Plus, QStringLiteral("+")); },
        [&] { Paint(view); });
    Report(qPrintable(QStringLiteral("map %1: zoom step repaint 1600x1000").arg(QLatin1String(name))), zoom,
           16);
    const double pan2 = MedianMillis(
        runs, [&] { Key(view, (step++ % 2) ? Qt::Key_Left : Qt::Key_Right); }, [&] { Paint(view, 2); });
    Report(qPrintable(QStringLiteral("map %1: pan step repaint 1600x1000 at 2x").arg(QLatin1String(name))),
           pan2, 25);
    const double zoom2 = MedianMillis(
        runs, [&] { Key(view, (step++ % 2) ? Qt::Key_Minus : Qt::Key_Plus, QStringLiteral("+")); },
        [&] { Paint(view, 2); });
    Report(qPrintable(QStringLiteral("map %1: zoom step repaint 1600x1000 at 2x").arg(QLatin1String(name))),
           zoom2, 25);
    Key(view, Qt::Key_Plus);
    Key(view, Qt::Key_Plus);
    Key(view, Qt::Key_Plus);
    const double deep = MedianMillis(
        runs, [&] { Key(view, (step++ % 2) ? Qt::Key_Left : Qt::Key_Right); }, [&] { Paint(view); });
    Report(qPrintable(QStringLiteral("map %1: pan step repaint, zoomed in").arg(QLatin1String(name))), deep,
           16);
  }

  // The placement alone, in each map's first view and zoomed in about its
  // middle: the densest view is the one that takes longest.
  double densest = 0;
  QString where;
  for (const maps::MapSpec* spec : maps::AllMaps()) {
    maps::MapView view(maps::BuildLayers(*spec));
    view.resize(1600, 1000);
    view.show();
    Paint(&view);
    for (int zoom = 0; zoom < 4; ++zoom) {
      std::vector<double> times;
      for (int i = 0; i < runs; ++i) {
        Paint(&view);
        times.push_back(view.LastPlacementMillis());
      }
      std::sort(times.begin(), times.end());
      if (times[times.size() / 2] > densest) {
        densest = times[times.size() / 2];
        where = QStringLiteral("%1, zoom %2, %3 labels")
                    .arg(QLatin1String(spec->name))
                    .arg(zoom)
                    .arg(view.ShownLabels().size());
      }
      view.ZoomAt(2, QPointF(800, 500));
    }
  }
  Report(qPrintable(QStringLiteral("label placement, densest view (%1)").arg(where)), densest, 5);
  return 0;
}
