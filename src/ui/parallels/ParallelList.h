#pragma once

class QListWidget;
class QToolButton;

namespace ormenta {

struct ReaderState;
class Navigator;

// The list of places parallel to the verse at the caret, under the tree.
class ParallelList {
 public:
  ParallelList(QListWidget* prl, QToolButton* paralBut, ReaderState& state, Navigator& navigator)
      : Prl(prl), ParalBut(paralBut), state_(state), navigator_(navigator) {}

  // Takes the parallel-passage text from the program's resources.
  void LoadParallText() {}
  // After a complete place display: rebuilds the list while it is switched on.
  void FollowPlace(int /*book*/) {}

  QListWidget* Prl;
  QToolButton* ParalBut;

 private:
  [[maybe_unused]] ReaderState& state_;
  [[maybe_unused]] Navigator& navigator_;
};

}  // namespace ormenta
