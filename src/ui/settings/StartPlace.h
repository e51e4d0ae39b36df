#pragma once
#include <QObject>
#include <cstdint>
#include <functional>

namespace ormenta {

class Navigator;
class TextPane;

// Keeps the line of the place the previous run ended at at the top of the
// pane once the window is on the screen. The window is created at one size
// and maximised afterwards, sometimes only when the window manager gets to
// it, so the place is brought to the top again after the first show and at
// each resize, until the reader moves or scrolls.
class StartPlace : public QObject {
  Q_OBJECT

 public:
  StartPlace(TextPane* r, Navigator& navigator);

  // The place to keep; afterFirstShow runs once, after the window's first show.
  void Keep(int32_t position, std::function<void()> afterFirstShow);
  bool Keeping() const { return keeping_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Align();
  void Stop();

  TextPane* const r_;
  Navigator& navigator_;
  int32_t position_ = 0;
  bool keeping_ = false;
  bool shown_ = false;
  std::function<void()> afterFirstShow_;
};

}  // namespace ormenta
