/*
 * Wraps a standard style picture in a QIcon engine. The engine asks QApplication::style() for the
 * real icon on the first paint or pixmap request and reuses it for every later request.
 */
#include "platform/DeferredIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

namespace ormenta {
namespace {

class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(QStyle::StandardPixmap which) : which_(which) {}

  // A clone starts unasked and fetches its own icon when it is first drawn.
  QIconEngine* clone() const override { return new DeferredIconEngine(which_); }
  QString key() const override { return QStringLiteral("ormenta.deferred"); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }

 private:
  const QIcon& Icon() {
    // The fetch is marked by asked_, not by icon_.isNull(), so a style that has no picture for
    // which is asked only once.
    if (!asked_) {
      asked_ = true;
      icon_ = QApplication::style()->standardIcon(which_);
    }
    return icon_;
  }

  QStyle::StandardPixmap which_;
  bool asked_ = false;
  QIcon icon_;
};

}  // namespace

QIcon DeferredStandardIcon(QStyle::StandardPixmap which) {
  return QIcon(new DeferredIconEngine(which));
}

}  // namespace ormenta
