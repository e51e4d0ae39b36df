// Opens the three maps through Gorvat.so as the reader does, checks that a
// second opening raises the window already there and that a wrong name opens
// nothing, follows a word of the text to its map and a click on the place back
// to the reader's call, and takes a picture of each map at its first view and
// zoomed on Jerusalem and on the Sea of Galilee.
//   maps_driver BUILD ARTIFACTS TAG [dark]
#include <dlfcn.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPalette>
#include <QProcess>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "MaterialPlugin.h"

namespace {

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

template <typename Function>
Function Entry(void* library, const char* name) {
  void* symbol = dlsym(library, name);
  Function function = nullptr;
  std::memcpy(&function, &symbol, sizeof(symbol));
  return function;
}

QMainWindow* MapWindow(QWidget& owner, const char* name) {
  for (QMainWindow* w : owner.findChildren<QMainWindow*>()) {
    if (w->objectName() == QLatin1String(name)) return w;
  }
  return nullptr;
}

void Send(QWidget* target, QEvent* event) {
  QApplication::sendEvent(target, event);
}

void Click(QWidget* view, QPoint at) {
  const QPointF local(at), global(view->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  Send(view, &press);
  Send(view, &release);
}

void Key(QWidget* view, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  Send(view, &press);
}

QPalette DarkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
  p.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
  p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  p.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
  p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  p.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
  p.setColor(QPalette::ToolTipBase, QColor(0x40, 0x40, 0x40));
  p.setColor(QPalette::ToolTipText, QColor(0xe0, 0xe0, 0xe0));
  return p;
}

std::vector<std::string> listed;  // what the map asked the reader to list

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 4) return 2;
  const QString build = QString::fromLocal8Bit(argv[1]);
  const QString artifacts = QString::fromLocal8Bit(argv[2]);
  const QString tag = QString::fromLocal8Bit(argv[3]);
  if (argc > 4 && std::strcmp(argv[4], "dark") == 0) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
  }
  const QByteArray path = (build + QStringLiteral("/Gorvat.so")).toLocal8Bit();
  void* library = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "cannot load %s\n", path.constData());
    return 1;
  }
  const auto showMap = Entry<MaterialShowMap>(library, "_ShowMap");
  const auto setHost = Entry<MaterialSetMapHost>(library, "_SetMapHost");
  const auto findPlace = Entry<MaterialFindMapPlace>(library, "_FindMapPlace");
  const auto showPlace = Entry<MaterialShowMapPlace>(library, "_ShowMapPlace");
  if (showMap == nullptr || setHost == nullptr || findPlace == nullptr || showPlace == nullptr) return 1;
  const MapHost host{ORMENTA_MAP_HOST_VERSION, sizeof(MapHost), nullptr,
                     [](void*, const char* name) { listed.emplace_back(name); }};
  setHost(&host);

  QWidget owner;  // stands for the application window
  const auto ownerAddress = reinterpret_cast<uintptr_t>(&owner);
  int failures = 0;
  auto fail = [&failures](const std::string& what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    ++failures;
  };
  auto picture = [&](const char* map, const char* view) {
    QMainWindow* window = MapWindow(owner, map);
    const QString file =
        QStringLiteral("%1/map-%2%3-%4.png").arg(artifacts, QLatin1String(map), QLatin1String(view), tag);
    if (window == nullptr || !window->grab().save(file)) fail("no picture " + file.toStdString());
  };

  // The first view of each map.
  for (const char* name : {"three", "one", "two"}) {
    showMap(name, ownerAddress);
    QMainWindow* window = MapWindow(owner, name);
    if (window == nullptr || !window->isVisible()) {
      fail(std::string("no map window ") + name);
      continue;
    }
    window->setGeometry(10, 30, 1200, 760);
    Wait(800);
    picture(name, "");
  }
  showMap("one", ownerAddress);
  showMap("four", ownerAddress);
  showMap("Палестина времен Нового Завета", ownerAddress);
  Wait(200);
  if (owner.findChildren<QMainWindow*>().size() != 3) fail("a second opening or a wrong name made a window");

  // Zoomed on Jerusalem and on the Sea of Galilee, under its name on each map.
  struct Zoom {
    const char* map;
    const char* galilee;
  };
  for (const Zoom& z : {Zoom{"three", "море Хиннерефское"}, Zoom{"one", "море Хиннерефское"},
                        Zoom{"two", "море Галилейское"}}) {
    showPlace(z.map, "Иерусалим", ownerAddress);
    Wait(500);
    picture(z.map, "-jerusalem");
    Key(MapWindow(owner, z.map)->centralWidget(), Qt::Key_Home);
    showPlace(z.map, z.galilee, ownerAddress);
    Wait(500);
    picture(z.map, "-galilee");
  }

  // From a word of the text to its map, and from a click on the place (or
  // Enter on it) back to the reader.
  const MapPlace* place = findPlace("Назарета");
  if (place == nullptr || std::strcmp(place->map, "two") != 0 || std::strcmp(place->name, "Назарет") != 0) {
    fail("Назарета: no place Назарет on map two");
  } else {
    showPlace(place->map, place->name, ownerAddress);
    Wait(500);
    QWidget* view = MapWindow(owner, "two")->centralWidget();
    Click(view, view->rect().center());
    Wait(100);
    if (listed != std::vector<std::string>{"Назарет"}) fail("a click on Назарет did not ask for its verses");
    Key(view, Qt::Key_Return);  // the clicked place is the chosen one
    Wait(100);
    if (listed.size() != 2 || listed.back() != "Назарет") fail("Enter on Назарет did not ask for its verses");
    picture("two", "-nazareth");
  }
  if (findPlace("хлеба") != nullptr) fail("a common word found a place");
  QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                               QStringLiteral("%1/map-screen-%2.png").arg(artifacts, tag)});
  setHost(nullptr);
  return failures == 0 ? 0 : 1;
}
