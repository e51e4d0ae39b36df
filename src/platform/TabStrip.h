#pragma once
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

class QToolButton;

namespace ormenta {

// A row of tabs hanging from the top edge, drawn below it, whose current tab
// may be none (-1), also while it has tabs. Each tab is as wide as its whole
// caption; the tab under the mouse is highlighted. When the tabs do not fit,
// two arrow buttons scroll them. Thousands of tabs cost no more to show,
// paint or hit than a few: only the tabs in sight are measured (once per
// font) and drawn.
class TabStrip : public QWidget {
  Q_OBJECT

 public:
  explicit TabStrip(QWidget* parent = nullptr);

  int Count() const { return static_cast<int>(captions_.size()); }
  QString Caption(int index) const { return captions_.value(index); }
  // Adds a tab at the right end; returns its index. The current tab stays.
  int AddTab(const QString& caption);
  // Replaces every tab at once; afterwards no tab is current.
  void SetTabs(const QStringList& captions);
  // Removes a tab; afterwards no tab is current.
  void RemoveTab(int index);
  void Clear();

  int CurrentIndex() const { return current_; }
  // Set from the program: -1 for none. Emits no currentChanged.
  void SetCurrentIndex(int index);

  // The tab under the mouse, -1 when none.
  int HotIndex() const { return hot_; }
  // The tab at a point of the strip, -1 for its empty part.
  int TabAt(const QPoint& at) const;
  QRect TabRect(int index) const;
  // The tab the latest context menu was opened on with the mouse; -1 when it
  // was opened on the empty part or from the keyboard.
  int MenuTab() const { return menuTab_; }

  int TabHeight() const { return kTabHeight; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The user made another tab current (a press or an arrow key); never for
  // the program's own changes nor for a press on the current tab.
  void currentChanged(int index);
  // A mouse press anywhere on the strip, after any change it made.
  void pressed(Qt::MouseButton button, const QPoint& at);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  static constexpr int kTabHeight = 17;
  static constexpr int kPadding = 6;  // each side of a caption

  // A tab's width, measured the first time it is needed for the font in
  // use: a caption far out of sight is never measured.
  int TabWidth(int index) const;
  // The width of the tabs from `from` up to `to` (excluded), or the first
  // sum of them that passes `enough`.
  int64_t Span(int from, int to, int64_t enough = INT64_MAX) const;
  // The right end of the room for tabs, left of the arrows when they show.
  int Limit() const;
  // The last tab that starts left of that end, -1 when none does.
  int LastShown() const;
  void SetHot(int index);
  void UserSelect(int index);
  void Scroll(int step);
  void UpdateScrollers();

  QStringList captions_;
  int current_ = -1;
  int hot_ = -1;
  int first_ = 0;  // the first tab shown when they are scrolled
  int menuTab_ = -1;
  mutable std::vector<int> widths_;  // 0: not measured yet
  QToolButton* left_ = nullptr;
  QToolButton* right_ = nullptr;
};

}  // namespace ormenta
