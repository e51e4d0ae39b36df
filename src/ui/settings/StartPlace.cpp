#include "ui/settings/StartPlace.h"

#include <QEvent>
#include <QScrollBar>
#include <QTimer>
#include <utility>

#include "platform/TextPane.h"
#include "ui/app/Navigator.h"

namespace ormenta {

StartPlace::StartPlace(TextPane* r, Navigator& navigator) : r_(r), navigator_(navigator) {
  r_->installEventFilter(this);
  r_->viewport()->installEventFilter(this);
  // A scroll by the reader ends the keeping; scrolls by the program do not
  // trigger actions.
  connect(r_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, &StartPlace::Stop);
}

void StartPlace::Keep(int32_t position, std::function<void()> afterFirstShow) {
  position_ = position;
  keeping_ = true;
  afterFirstShow_ = std::move(afterFirstShow);
}

bool StartPlace::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      if (watched == r_ && !shown_ && r_->window()->isVisible()) {
        shown_ = true;
        // After the window's own show handling and the layout it causes.
        QTimer::singleShot(0, this, [this] {
          Align();
          if (afterFirstShow_) std::exchange(afterFirstShow_, nullptr)();
        });
      }
      break;
    case QEvent::Resize:
      // Once the pane has laid out its lines at the new size.
      if (watched == r_ && shown_ && keeping_) QTimer::singleShot(0, this, &StartPlace::Align);
      break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      Stop();
      break;
    default:
      break;
  }
  return false;
}

void StartPlace::Align() {
  if (!keeping_) return;
  // Whatever moved the caret since (a bookmark, a jump, a size change) wins.
  if (r_->SelStart() != position_ || r_->SelEnd() != position_) {
    Stop();
    return;
  }
  if (r_->TopLineStart() != r_->LineOf(position_).start) navigator_.ScrollToPlace(position_, position_);
}

void StartPlace::Stop() {
  keeping_ = false;
}

}  // namespace ormenta
