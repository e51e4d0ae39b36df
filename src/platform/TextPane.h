#pragma once
#include <QAbstractScrollArea>
#include <QColor>
#include <QElapsedTimer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/PositionSpan.h"

class QMimeData;
class QTextLayout;

namespace ormenta {

class PaneLayouts;

// A read-only text pane over an 8-bit text whose lines end in CR LF. It
// speaks text positions: byte offsets into that text, a line end counting
// two. The text stays the caller's bytes; a line is decoded and laid out
// only when it is shown or asked about, and the heights of the others are
// estimated until then, so that loading costs nothing whatever the size.
class TextPane : public QAbstractScrollArea {
  Q_OBJECT

 public:
  using CodePage = std::array<char16_t, 256>;
  explicit TextPane(QWidget* parent = nullptr);
  ~TextPane() override;

  // Shows the bytes, decoded by the code page; the bytes must outlive the
  // pane. lineStarts: the start of every line of the bytes (each line ends in
  // LF), then their length.
  void LoadText(std::string_view bytes, std::span<const int32_t> lineStarts, const CodePage& codePage);
  int32_t TextLength() const { return static_cast<int32_t>(bytes_.size()); }

  // Positions as shown, in which a line end counts one (what a screen
  // reader counts), both ways. A text position on a line's CR or LF is the
  // end of that line.
  int DocumentPosition(int32_t pos) const;
  int32_t TextPosition(int documentPosition) const;
  int DocumentLength() const;

  // Selection: start and end; setting places the caret at end.
  int32_t SelStart() const;
  int32_t SelEnd() const;
  void SetSelection(int32_t start, int32_t end);
  // Puts a selection back as it was, its caret at either end, without
  // scrolling.
  void KeepSelection(int32_t anchor, int32_t caret);
  int32_t CaretPosition() const { return caret_; }
  int32_t AnchorPosition() const { return anchor_; }
  // Scrolls as little as needed to show the caret.
  void ScrollCaret();

  // The line as the pane wraps it that holds pos; a text line's CR and LF
  // belong to its last piece.
  PositionSpan LineOf(int32_t pos) const;
  // The text's own line that holds pos, unwrapped: its start and its end
  // before the CR LF.
  PositionSpan TextLineOf(int32_t pos) const;
  // Start of the first line shown at the top of the pane.
  int32_t TopLineStart() const;

  // Forward, case-sensitive search in [start, start + length): the position
  // of the first match that lies wholly inside, or -1.
  int32_t FindText(std::string_view pattern, int32_t start, int32_t length) const;

  // The text of [start, end) as shown: decoded, each line end one '\n'.
  QString Text(int32_t start, int32_t end) const;
  QString SelectedText() const;
  // The position nearest to a point of the viewport, and the caret-wide
  // rectangle of a position in viewport coordinates (outside the viewport
  // when the position is not shown).
  int32_t PositionAt(QPoint viewportPoint) const;
  QRect PositionRect(int32_t pos) const;
  QRect CaretRect() const { return PositionRect(caret_); }

  // The whole pane's look: one font size in points, one text colour and one
  // background, none of them stored in the text itself. A range marked with
  // a colour of its own goes back to TextColor() when unmarked.
  void SetFontPointSize(int points);
  void SetTextColor(const QColor& color);
  QColor TextColor() const;
  void SetBackgroundColor(const QColor& color);
  QColor BackgroundColor() const;

  // A colour of its own and an underline on [start, end), on top of the
  // pane's look.
  void MarkRange(int32_t start, int32_t end, const QColor& color);
  // Takes the marks off [start, end): the range looks again exactly like the
  // text around it.
  void UnmarkRange(int32_t start, int32_t end);
  void UnmarkAll();
  // The colour of the mark over pos, if any.
  std::optional<QColor> MarkAt(int32_t pos) const;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 public slots:
  // Copies the selection as UTF-8 plain text and as HTML.
  void copy();
  void selectAll();

 signals:
  // Before the pane acts on a key, after it, and after a mouse press.
  void keyDown();
  void keyUp();
  void mouseDown();
  // The caret or the selection moved.
  void selectionMoved();
  // A screen reader placed the caret or the selection (after selectionMoved).
  void caretPlaced();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Mark {
    int32_t start;
    int32_t end;
    QColor color;
  };

  int32_t LineNumberOf(int32_t pos) const;
  int32_t LineEnd(int32_t line) const;
  // The line with its line end: where the next line starts.
  int32_t LineEndWithBreak(int32_t line) const;
  int32_t LineCount() const { return static_cast<int32_t>(lineStarts_.size()) - 1; }
  QString LineText(int32_t line) const;
  QTextLayout& Layout(int32_t line) const;
  int32_t Normalized(int32_t pos) const;
  const std::vector<int>& DocumentLineStarts() const;
  int64_t LineTop(int32_t line) const;  // in the content, margin included
  int64_t ScrollY() const;
  int64_t MaxScrollY() const;
  int LineWidth() const;
  // Estimated heights for every line from the font's advances; drops the
  // layouts. Keeps the line at the top.
  void Relayout();
  void UpdateScrollBar() const;
  void ScrollTo(int64_t y);
  // Moves the caret (and with keepAnchor the selection's far end) and shows it.
  void MoveCaret(int32_t pos, bool keepAnchor);
  // The position a visual line up (-1) or down (+1), at the column x.
  int32_t LineStep(int32_t pos, int step, qreal x) const;
  qreal CaretX() const;
  void PageStep(int step, bool keepAnchor);
  int32_t NextPosition(int32_t pos, bool word) const;
  int32_t PreviousPosition(int32_t pos, bool word) const;
  PositionSpan WordAt(int32_t pos) const;
  void RestartBlink();
  void AutoScroll();
  // Lays out the screenfuls above and below the one shown, while the reader
  // reads, so that the next page needs only painting.
  void LayOutAround();
  // Lays out the lines from line on, downward (step 1) or upward (-1),
  // until they cover pixels or the text ends; the pixels they cover.
  int64_t LayOutLines(int32_t line, int step, int64_t pixels) const;
  void UpdateSelectionAt(QPoint viewportPoint);

  std::string_view bytes_;
  std::vector<int32_t> lineStarts_{0, 0};        // text position of each line, then the length
  mutable std::vector<int> documentLineStarts_;  // document position of each line, once asked
  CodePage codePage_{};
  std::unique_ptr<PaneLayouts> layouts_;
  std::vector<Mark> marks_;

  int32_t caret_ = 0;
  int32_t anchor_ = 0;
  std::optional<qreal> caretX_;  // the column kept over Up, Down and pages
  int32_t topLine_ = 0;          // the text line at the top, and how far of it is above
  int64_t topOffset_ = 0;
  bool caretShown_ = true;
  int blinkTimer_ = 0;
  int scrollTimer_ = 0;
  bool layOutAroundPending_ = false;
  bool dragging_ = false;
  bool selectingWords_ = false;
  PositionSpan wordAnchor_;  // the word a double click selected
  bool selectingLines_ = false;
  PositionSpan lineAnchor_;         // the line a triple click selected, its line end included
  QElapsedTimer sinceDoubleClick_;  // a press soon after a double click, near it, is a triple click
  QPoint doubleClickPoint_;
  QPoint dragPoint_;
};

}  // namespace ormenta
