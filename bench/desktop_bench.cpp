// The minimise command both ways with the main window and two tool windows
// open: time from the command until the X server has every window unmapped
// (to the tray) or mapped and viewable again (back). Medians over N trips,
// in milliseconds, against the goal of 50 ms each way; the window manager
// is given 300 ms between trips. Needs an X display
// with a window manager and a tray host (bench/desktop.sh).
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSystemTrayIcon>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/ReaderState.h"
#include "ui/app/ReaderWindows.h"
#include "ui/app/TMainForm.h"
#include "ui/desktop/TrayIcon.h"
#include "ui/materials/TTolkovForm.h"
#include "ui/search/TFindForm.h"

using namespace ormenta;

namespace {

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

bool AllInState(xcb_connection_t* c, const std::vector<QWidget*>& windows, uint8_t state) {
  for (QWidget* w : windows) {
    const auto id = static_cast<xcb_window_t>(w->winId());
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    const bool same = reply != nullptr && reply->map_state == state;
    std::free(reply);
    if (!same) return false;
  }
  return true;
}

double commandMs = 0;  // the command's own part of the last trip

// Runs the command, then lets the event loop and the window manager work
// until the server reports every window in the wanted state.
double Trip(TrayIcon& tray, xcb_connection_t* c, const std::vector<QWidget*>& windows, uint8_t state) {
  QElapsedTimer timer;
  timer.start();
  tray.MinimiseCommand();
  commandMs = timer.nsecsElapsed() / 1e6;
  while (!AllInState(c, windows, state)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    if (timer.elapsed() > 5000) return -1;
  }
  return timer.nsecsElapsed() / 1e6;
}

// Lets the window manager finish with the last trip, as the pause between
// two clicks would.
void Idle(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  xcb_connection_t* c = Connection();
  if (c == nullptr || !QSystemTrayIcon::isSystemTrayAvailable()) {
    std::puts("needs an X display with a tray host");
    return 1;
  }
  ReaderState state;
  ReaderWindows reader(state);
  TMainForm& form = reader.Main();
  TFindForm& find = reader.Find();
  TTolkovForm& tolkov = reader.Tolkov();
  form.showMaximized();
  find.show();
  tolkov.show();
  const std::vector<QWidget*> windows{&form, &find, &tolkov};
  auto* tray = form.findChild<TrayIcon*>();
  QElapsedTimer settle;
  settle.start();
  while (!AllInState(c, windows, XCB_MAP_STATE_VIEWABLE) || settle.elapsed() < 500) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }

  std::vector<double> hide, show, hideCommand, showCommand;
  for (int i = 0; i < runs; ++i) {
    const double h = Trip(*tray, c, windows, XCB_MAP_STATE_UNMAPPED);
    hideCommand.push_back(commandMs);
    Idle(300);
    const double s = Trip(*tray, c, windows, XCB_MAP_STATE_VIEWABLE);
    showCommand.push_back(commandMs);
    Idle(300);
    if (h < 0 || s < 0) {
      std::printf("trip %d (%s) did not finish within 5 s; map states:", i, h < 0 ? "hide" : "back");
      for (QWidget* w : windows) {
        const auto id = static_cast<xcb_window_t>(w->winId());
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
        std::printf(" %s=%d", qPrintable(w->objectName()), reply != nullptr ? reply->map_state : -1);
        std::free(reply);
      }
      std::puts("");
      return 1;
    }
    hide.push_back(h);
    show.push_back(s);
  }
  const double h = Median(hide), s = Median(show);
  std::printf(
      "hide to the tray (3 windows unmapped): median %.2f ms over %d trips (goal 50 ms, ratio %.3f)\n", h,
      runs, h / 50);
  std::printf(
      "back from the tray (3 windows viewable): median %.2f ms over %d trips (goal 50 ms, ratio %.3f)\n", s,
      runs, s / 50);
  std::printf("of which the command itself: median %.2f ms to the tray, %.2f ms back\n", Median(hideCommand),
              Median(showCommand));
  return 0;
}
