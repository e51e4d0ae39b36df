#pragma once
#include <QGroupBox>
#include <functional>

class QLineEdit;

namespace ormenta {

// A group box whose caption labels the one-line edit field that fills it.
// Callers see one control: a caption, Text, key events and SetFocus.
class TGBEdit : public QGroupBox {
  Q_OBJECT

 public:
  explicit TGBEdit(QWidget* parent = nullptr);

  QString Text() const;
  // Replaces the field's text; the focus stays where it is.
  void SetText(const QString& text);
  // The control first, then its field: the caret ends in the field.
  void SetFocus();
  QLineEdit* Edit() const { return edit_; }

  // Raised for a key-down in the field with the control as sender. Setting
  // key to 0 keeps the field from acting on it; another code makes the field
  // act on that key instead.
  std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
  // Raised for a typed character; 0 keeps it out of the field, another
  // character is typed instead.
  std::function<void(QObject* sender, QChar& key)> OnKeyPress;

 signals:
  // The mouse moves over the frame or caption (the part the field leaves free).
  void mouseMoved();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FilterKey(QKeyEvent* key);

  QLineEdit* edit_;
  bool forwarding_ = false;  // a replacement key is on its way to the field
};

}  // namespace ormenta
