#pragma once
#include <QImage>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <vector>

#include "core/search/BookDistribution.h"

namespace ormenta {

// A bar chart of the matches of one search per book: 77 bars in book order,
// the Old Testament and the New in colours of their own, the non-canonical
// books hatched and paler, the book abbreviations under the bars and a count
// scale at the left. A tooltip names a bar's book and count; a click on a bar
// with matches (or Enter on the current bar) chooses its book.
class BookChart : public QWidget {
  Q_OBJECT

 public:
  explicit BookChart(QWidget* parent = nullptr);

  // Replaces what the chart shows; title is the line drawn above the bars.
  void SetDistribution(const BookDistribution& d, const QString& title);
  const BookDistribution& Distribution() const { return d_; }
  const QString& Title() const { return title_; }

  // The book (1..77) whose column holds the point (the bar, the room above it
  // and its label), 0 for none.
  int BookAt(QPoint point) const;
  // The bar drawn for a book: its height is the book's count on the scale; a
  // book without matches gets an empty rectangle on the base line.
  QRect BarRect(int book) const;
  // The column of a book: the bar, the room above it and its label.
  QRect ColumnRect(int book) const;
  // "Евангелие от Иоанна: 12".
  static QString ToolTipText(int book, int count);
  // The count the scale's top line stands for (a round number >= largest).
  int ScaleTop() const;
  // The book Enter chooses, marked on the chart; 0 for none.
  int CurrentBook() const { return current_; }

  QSize minimumSizeHint() const override { return {720, 320}; }
  QSize sizeHint() const override { return {980, 420}; }

 signals:
  void bookChosen(int book);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Layout;
  Layout Geometry() const;
  QFont LabelFont(double slot) const;
  QRect BarRect(const Layout& g, int book) const;
  QRect ColumnRect(const Layout& g, int book) const;
  void PaintLabels(QPainter& p, const Layout& g);
  void SetHovered(int book);
  // The next book with matches from book in the direction step; book when none.
  int NextWithMatches(int book, int step) const;

  BookDistribution d_{};
  QString title_;
  int hovered_ = 0;
  int pressed_ = 0;
  int current_ = 0;
  // The rotated book labels, drawn once per size, font and palette.
  QImage labels_;
  bool labelsValid_ = false;
  std::vector<QStaticText> labelTexts_;
  int labelTextsPixels_ = 0;
  // The longest label's width for the label font of this pixel size.
  mutable int labelExtentPixels_ = 0;
  mutable int labelExtent_ = 0;
};

}  // namespace ormenta
