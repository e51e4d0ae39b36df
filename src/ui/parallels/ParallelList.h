#pragma once
#include <QObject>

class QListWidget;
class QToolButton;

namespace ormenta {

struct ReaderState;
class Navigator;
class TextPane;

// The list of places parallel to the verse at the caret, under the tree:
// switched on and off by ParalBut, rebuilt at each place display while on,
// and a jump to each place without moving the place it belongs to.
class ParallelList : public QObject {
  Q_OBJECT

 public:
  ParallelList(QListWidget* prl, QToolButton* paralBut, TextPane* pane, ReaderState& state,
               Navigator& navigator);

  // Takes the parallel-passage text from the program's resources.
  void LoadParallText();
  // After a complete place display: rebuilds the list while it is on.
  void FollowPlace(int book);

  // Whether the list is switched on; setting it to the other state is one
  // click of ParalBut (the data files use this at start).
  bool Shown() const { return ParallelsOn; }
  void SetShown(bool on);

  QListWidget* const Prl;
  QToolButton* const ParalBut;
  bool ParallelsOn = false;

 public slots:
  // One click of ParalBut: presses or releases it, which switches the list.
  void ParalButClick();
  void PrlClick();  // a line of Prl chosen: the reader goes to that passage
  void GotoParallel(int index);

 private:
  // The list follows the button's pressed state, however it changed.
  void ParalButToggled(bool on);
  void ShowEntries();

  TextPane* const r_;
  ReaderState& state_;
  Navigator& navigator_;
};

}  // namespace ormenta
