/*
 * Runs a callback once, after a widget is first painted. A watcher object, parented to the widget,
 * filters its events. On the first Paint event it removes itself, queues the callback and
 * schedules its own deletion.
 */
#include "platform/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ormenta {
namespace {

class FirstPaintWatch : public QObject {
 public:
  // As the widget's child, the watcher dies with a widget destroyed before its first paint, and
  // work then never runs.
  FirstPaintWatch(QWidget& widget, std::function<void()> work) : QObject(&widget), work_(std::move(work)) {
    widget.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // After the paint has been flushed to the screen.
      QTimer::singleShot(0, watched, std::move(work_));
      // Uses deleteLater because the object is still inside its own eventFilter call.
      deleteLater();
    }
    // Returning false lets the paint reach the widget.
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> work) {
  new FirstPaintWatch(widget, std::move(work));
}

}  // namespace ormenta
