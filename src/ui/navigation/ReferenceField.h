#pragma once
#include <QFrame>

class QCompleter;
class QLabel;
class QLineEdit;
class QStringListModel;

namespace ormenta {

struct ReaderState;
class Navigator;

// A one-line field over the top of the reading pane for a typed reference
// ("Ин 3:16", "1 Кор 13:4-7", "Пс 22", "John 3:16"). Book names complete as
// they are typed; Enter jumps there as the go-to dialog does, a stretch of
// verses selected; a place the book lacks is named in the field and nothing
// moves. Escape, or leaving the field, closes it.
class ReferenceField : public QFrame {
  Q_OBJECT

 public:
  // pane: the reading pane, over which the field floats.
  ReferenceField(ReaderState& state, Navigator& navigator, QWidget& pane);

  // Shows the field with its text selected, the caret in it.
  void Open();
  // Hides it and gives the pane back its focus.
  void Close();
  // Reads the field: jumps and closes, or says why not. True on a jump.
  bool Go();

  QLineEdit* Field = nullptr;
  QLabel* Message = nullptr;
  QCompleter* Completer = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Complete(const QString& typed);
  void ShowMessage(const QString& text);
  void Place();

  ReaderState& state_;
  Navigator& navigator_;
  QWidget& pane_;
  QStringListModel* names_ = nullptr;
};

}  // namespace ormenta
