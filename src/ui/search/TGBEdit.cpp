/*
 * Puts a line edit inside a group box so that caption and field act as one control: the box keeps
 * its own height, stretches the field to its width and hands the focus to it. Key presses in the
 * field pass first through the optional OnKeyDown and OnKeyPress callbacks, which may swallow a
 * key or swap it for another. A swapped key is sent to the field again while a guard flag lets it
 * pass the filter.
 */
#include "ui/search/TGBEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace ormenta {
namespace {

constexpr int kMinWidth = 70;
constexpr int kHeight = 42;
constexpr int kEditLeft = 5;
constexpr int kEditTop = 13;

}  // namespace

TGBEdit::TGBEdit(QWidget* parent) : QGroupBox(parent) {
  setMinimumWidth(kMinWidth);
  setFixedHeight(kHeight);
  // Starting width 121; the field is inset 5 pixels on each side, so it starts 111 wide.
  resize(121, kHeight);
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("Edit"));
  edit_->move(kEditLeft, kEditTop);
  edit_->resize(width() - 2 * kEditLeft, edit_->sizeHint().height());
  edit_->installEventFilter(this);
  // Tabbing to the control, or focusing it, lands in the field.
  setFocusPolicy(Qt::TabFocus);
  setFocusProxy(edit_);
  // Lets mouseMoved fire on plain movement, not only while a button is down.
  setMouseTracking(true);
}

QString TGBEdit::Text() const {
  return edit_->text();
}

void TGBEdit::SetText(const QString& text) {
  edit_->setText(text);
}

void TGBEdit::SetFocus() {
  setFocus(Qt::OtherFocusReason);
  edit_->setFocus(Qt::OtherFocusReason);
}

void TGBEdit::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  const int w = std::max(width(), kMinWidth);
  // Holds the height at 42 and the width at no less than 70; the resize raises this event again,
  // but then both checks pass and nothing more happens.
  if (w != width() || height() != kHeight) resize(w, kHeight);
  // The field follows: a box 253 wide gives a field 243 wide.
  edit_->resize(w - 2 * kEditLeft, edit_->height());
}

void TGBEdit::mouseMoveEvent(QMouseEvent* event) {
  QGroupBox::mouseMoveEvent(event);
  emit mouseMoved();
}

bool TGBEdit::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses in the field are filtered; the replacement FilterKey sends passes straight
  // through while forwarding_ is set.
  if (watched == edit_ && event->type() == QEvent::KeyPress && !forwarding_) {
    return FilterKey(static_cast<QKeyEvent*>(event));
  }
  return QGroupBox::eventFilter(watched, event);
}

// True when the event is used up here: swallowed, or replaced by another.
bool TGBEdit::FilterKey(QKeyEvent* key) {
  int code = key->key();
  if (OnKeyDown) {
    OnKeyDown(this, code, key->modifiers());
    // A code zeroed by the callback swallows the key, and OnKeyPress is not raised.
    if (code == 0) return true;
  }
  QString text = key->text();
  // Only a single printable character goes to OnKeyPress; Enter or Backspace, whose text is empty
  // or a control character, skip it.
  if (OnKeyPress && text.size() == 1 && text.at(0).isPrint()) {
    QChar c = text.at(0);
    OnKeyPress(this, c);
    // A null character leaves the key without text, so the field types nothing.
    if (c.isNull())
      text.clear();
    else
      text = QString(c);
  }
  // Code and text unchanged: the original event reaches the field untouched.
  if (code == key->key() && text == key->text()) return false;
  QKeyEvent replaced(QEvent::KeyPress, code, key->modifiers(), text, key->isAutoRepeat(),
                     static_cast<ushort>(key->count()));
  // The flag keeps eventFilter from running the callbacks again on the replacement.
  forwarding_ = true;
  QCoreApplication::sendEvent(edit_, &replaced);
  forwarding_ = false;
  // The original is used up once its replacement has been sent.
  return true;
}

}  // namespace ormenta
