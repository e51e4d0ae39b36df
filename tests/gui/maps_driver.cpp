// Opens the three maps through Gorvat.so as the reader does, checks that a
// second opening raises the window already there and that a wrong name opens
// nothing, and takes a screenshot of the screen after each map is painted.
#include <dlfcn.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "MaterialPlugin.h"

namespace {

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void Screenshot(const QString& file) {
  QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
}

QList<QMainWindow*> MapWindows(QWidget& owner) {
  return owner.findChildren<QMainWindow*>();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  const QString build = QString::fromLocal8Bit(argv[1]);
  const QString artifacts = QString::fromLocal8Bit(argv[2]);
  const QByteArray path = (build + QStringLiteral("/Gorvat.so")).toLocal8Bit();
  void* library = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "cannot load %s\n", path.constData());
    return 1;
  }
  void* symbol = dlsym(library, "_ShowMap");
  MaterialShowMap showMap = nullptr;
  std::memcpy(&showMap, &symbol, sizeof(symbol));
  if (showMap == nullptr) return 1;

  QWidget owner;  // stands for the application window
  const auto ownerAddress = reinterpret_cast<uintptr_t>(&owner);
  int failures = 0;
  auto fail = [&failures](const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    ++failures;
  };

  for (const char* name : {"three", "one", "two"}) {
    showMap(name, ownerAddress);
    QMainWindow* window = nullptr;
    for (QMainWindow* w : MapWindows(owner)) {
      if (w->objectName() == QLatin1String(name)) window = w;
    }
    if (window == nullptr || !window->isVisible()) {
      fail("no map window");
      continue;
    }
    window->setGeometry(10, 30, 1240, 740);
    Wait(1500);
    Screenshot(artifacts + QStringLiteral("/map-%1.png").arg(QLatin1String(name)));
  }

  showMap("one", ownerAddress);
  showMap("four", ownerAddress);
  showMap("Палестина времен Нового Завета", ownerAddress);
  Wait(300);
  if (MapWindows(owner).size() != 3) fail("a second opening or a wrong name made a window");

  // Zoomed in on map "two" around Galilee and Judea: more labels appear.
  showMap("two", ownerAddress);
  Wait(300);
  for (QMainWindow* w : MapWindows(owner)) {
    if (w->objectName() != QLatin1String("two")) continue;
    QWidget* view = w->centralWidget();
    for (int i = 0; i < 2; ++i) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
      QApplication::sendEvent(view, &press);
    }
  }
  Wait(800);
  Screenshot(artifacts + QStringLiteral("/map-two-zoomed.png"));
  return failures == 0 ? 0 : 1;
}
